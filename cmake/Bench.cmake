# The `bench` target: every program that links Google Benchmark is built and
# run by scripts/bench, which prints each figure beside its baseline and
# writes them all to bench.json in the build folder.

function(kv_coleta_benchs pasta saida)
  set(achados "")
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo STREQUAL "EXECUTABLE")
      get_target_property(libs ${alvo} LINK_LIBRARIES)
      if("benchmark::benchmark" IN_LIST libs)
        list(APPEND achados ${alvo})
      endif()
    endif()
  endforeach()
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    kv_coleta_benchs(${sub} da_sub)
    list(APPEND achados ${da_sub})
  endforeach()
  set(${saida} ${achados} PARENT_SCOPE)
endfunction()

function(kv_alvo_bench)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  kv_coleta_benchs(${PROJECT_SOURCE_DIR} benchs)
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
