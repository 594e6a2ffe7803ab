# kv_teste(<name> LABEL <area> SOURCES <files...> LIBS <targets...>)
# One test program per folder of tests, run by CTest as one test and labelled
# with the top-level area of the code it tests (ctest -L <area>).
find_package(GTest REQUIRED)

function(kv_teste nome)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    message(FATAL_ERROR "kv_teste(${nome}): LABEL is required")
  endif()
  add_executable(${nome} ${T_SOURCES})
  target_link_libraries(${nome} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  add_test(NAME ${nome} COMMAND ${nome})
  target_compile_definitions(${nome} PRIVATE
    KV_PASTA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set_tests_properties(${nome} PROPERTIES LABELS ${T_LABEL})
endfunction()
