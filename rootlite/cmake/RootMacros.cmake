# ROOT_GENERATE_DICTIONARY(<dictionary> <header>... [MODULE <target>] LINKDEF <LinkDef.h>)
# with the signature of ROOT's macro (cmake/modules/RootMacros.cmake), so
# that a program's CMakeLists reads the same with ROOT and with rootlite.
# The headers are named as included and found in the current source
# directory (or given absolute); the LinkDef.h lists the classes with
# "#pragma link C++ class NAME+;". The generator (rootcling.cmake) writes
# <dictionary>.cxx, which makes each listed class and its public slots
# without arguments known to TQObject::Connect by name; a listed class
# without ClassDef stops the build. With MODULE, the dictionary is compiled
# into that target, as ROOT does; without, the caller adds <dictionary>.cxx.
function(ROOT_GENERATE_DICTIONARY dictionary)
  set(ROOTLITE_ROOTCLING ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/rootcling.cmake)
  cmake_parse_arguments(ARG "STAGE1;MULTIDICT;NOINSTALL;NO_CXXMODULE" "MODULE;LINKDEF"
                        "NODEPHEADERS;OPTIONS;DEPENDENCIES;EXTRA_DEPENDENCIES;BUILTINS" ${ARGN})
  if(NOT ARG_LINKDEF)
    message(FATAL_ERROR "ROOT_GENERATE_DICTIONARY(${dictionary}): no LINKDEF given")
  endif()
  set(includes)
  set(paths)
  foreach(header IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(IS_ABSOLUTE ${header})
      set(path ${header})
    else()
      set(path ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endif()
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "Cannot find header ${header} to generate dictionary ${dictionary} for.")
    endif()
    list(APPEND includes ${header})
    list(APPEND paths ${path})
  endforeach()
  if(IS_ABSOLUTE ${ARG_LINKDEF})
    set(linkdef ${ARG_LINKDEF})
  else()
    set(linkdef ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_LINKDEF})
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${dictionary}.cxx)
  string(REPLACE ";" "|" includes_arg "${includes}")
  string(REPLACE ";" "|" paths_arg "${paths}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DLINKDEF=${linkdef}" "-DINCLUDES=${includes_arg}"
            "-DHEADERS=${paths_arg}" -P ${ROOTLITE_ROOTCLING}
    DEPENDS ${paths} ${linkdef} ${ROOTLITE_ROOTCLING}
    COMMENT "Generating dictionary ${dictionary}"
    VERBATIM)
  if(TARGET "${ARG_MODULE}" AND NOT "${ARG_MODULE}" STREQUAL "${dictionary}")
    target_sources(${ARG_MODULE} PRIVATE ${output})
  else()
    add_custom_target(${dictionary} DEPENDS ${output})
  endif()
endfunction()
