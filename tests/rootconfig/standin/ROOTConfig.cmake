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

set(ROOT_INCLUDE_DIRS)
foreach(_dir core matrix hist graf gpad io painter tree gui)
  list(APPEND ROOT_INCLUDE_DIRS "${_rootlite}/${_dir}")
endforeach()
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
