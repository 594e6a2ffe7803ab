# The `bench` target: every program that links Google Benchmark is built and
# run by scripts/bench, which prints each figure beside its baseline and
# writes them all to bench.json in the build folder. The benchmark programs
# are built by that target only: `make build` and `make test` leave them out.
include(${CMAKE_CURRENT_LIST_DIR}/Alvos.cmake)

function(kv_alvo_bench)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  kv_alvos_pasta(${PROJECT_SOURCE_DIR} alvos)
  set(benchs "")
  foreach(alvo IN LISTS alvos)
    get_target_property(libs ${alvo} LINK_LIBRARIES)
    if("benchmark::benchmark" IN_LIST libs)
      list(APPEND benchs ${alvo})
    endif()
  endforeach()
  set_target_properties(${benchs} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  set(programas "")
  foreach(b IN LISTS benchs)
    list(APPEND programas $<TARGET_FILE:${b}>)
  endforeach()
  add_custom_target(bench
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/bench
            ${CMAKE_BINARY_DIR}/bench.json ${programas}
    DEPENDS ${benchs}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    USES_TERMINAL
    VERBATIM)
endfunction()
