# Configures the project with -DWITH_ROOT=ON against the stand-in ROOT
# interface (standin/), then builds what builds without ROOT's libraries:
# the programs' libraries and object files with their dictionary, and the
# tools. Run as
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DMAKE=... -P CheckRootBuild.cmake
file(REMOVE_RECURSE ${BINARY_DIR})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -DWITH_ROOT=ON
    -DROOT_DIR=${CMAKE_CURRENT_LIST_DIR}/standin -DCMAKE_BUILD_TYPE=Debug)
message(STATUS "${output}")
if(EXISTS ${BINARY_DIR}/rootlite OR EXISTS ${BINARY_DIR}/bench)
  message(FATAL_ERROR "the ROOT build configured rootlite or the benchmarks")
endif()
file(STRINGS ${BINARY_DIR}/CMakeCache.txt eigen REGEX "^Eigen3_DIR:")
if(eigen)
  message(FATAL_ERROR "the ROOT build looked for Eigen itself: ${eigen}")
endif()

run(${CMAKE_COMMAND} --build ${BINARY_DIR} -j 4 --target doseplan_lib casechart_display profilegen wormdb)
run(${MAKE} -C ${BINARY_DIR}/doseplan main.cxx.o G__doseplan.cxx.o)
run(${MAKE} -C ${BINARY_DIR}/casechart main.cxx.o)
message(STATUS "WITH_ROOT build configured and compiled against the ROOT interface")
