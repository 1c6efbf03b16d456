# A stand-in for the CMake interface that an installed ROOT exports
# (ROOTConfig.cmake, RootMacros.cmake and ROOTConfig-targets.cmake), for
# checking the project's -DWITH_ROOT=ON build where ROOT cannot be
# installed: the ROOT:: targets are INTERFACE IMPORTED, with rootlite's
# headers as ROOT's include directory and no libraries, and
# ROOT_GENERATE_DICTIONARY runs rootlite's generator. Components are
# checked as ROOT checks them.
get_filename_component(_thisdir "${CMAKE_CURRENT_LIST_FILE}" PATH)
get_filename_component(_rootlite "${_thisdir}/../../../rootlite" ABSOLUTE)

include("${_rootlite}/cmake/RootMacros.cmake")

# ROOT's one include directory: rootlite's headers but those ROOT does not
# have, so that a program including one of them fails here as on ROOT.
set(_rootlite_only TAtomicFile.h TGtkCanvas.h TGtkX.h TPadRedrawAxis.h)
set(_include "${CMAKE_BINARY_DIR}/root-standin/include")
file(REMOVE_RECURSE "${_include}")
file(MAKE_DIRECTORY "${_include}")
file(GLOB _headers "${_rootlite}/*/*.h")
foreach(_header ${_headers})
  get_filename_component(_name "${_header}" NAME)
  if(NOT _name IN_LIST _rootlite_only)
    file(CREATE_LINK "${_header}" "${_include}/${_name}" SYMBOLIC)
  endif()
endforeach()
set(ROOT_INCLUDE_DIRS "${_include}")
# rootlite's matrix headers are built on Eigen (found here, not by the
# project, whose ROOT build must not need it).
find_path(ROOT_STANDIN_EIGEN_DIR signature_of_eigen3_matrix_library PATH_SUFFIXES eigen3 REQUIRED)
list(APPEND ROOT_INCLUDE_DIRS ${ROOT_STANDIN_EIGEN_DIR})
set(ROOT_DEFINITIONS)
set(ROOT_LIBRARIES)

# The libraries of a ROOT 6 install that rootlite stands for.
set(_root_libraries Core RIO Hist HistPainter Graf Gpad Gui Tree Matrix MathCore Postscript)
foreach(_lib ${_root_libraries})
  if(NOT TARGET ROOT::${_lib})
    add_library(ROOT::${_lib} INTERFACE IMPORTED)
    set_target_properties(ROOT::${_lib} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ROOT_INCLUDE_DIRS}")
  endif()
endforeach()

foreach(_cpt ${ROOT_FIND_COMPONENTS})
  list(FIND _root_libraries ${_cpt} _at)
  if(_at EQUAL -1)
    if(ROOT_FIND_REQUIRED_${_cpt})
      message(FATAL_ERROR "ROOT component ${_cpt} not found")
    elseif(NOT ROOT_FIND_QUIETLY)
      message(WARNING " ROOT component ${_cpt} not found")
    endif()
  endif()
endforeach()
set(ROOT_USE_FILE "${_thisdir}/ROOTUseFile.cmake")
