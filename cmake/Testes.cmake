# kv_teste(<name> LABEL <area> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>]
#          [TIMEOUT <seconds>] [OTIMIZADO] [SOZINHO])
# One test program per folder of tests, labelled with the top-level area of
# the code it tests (ctest -L <area>). Each case is a CTest test of its own
# (<name>.<suite>.<case>), run in a process of its own so that the cases run
# in parallel from a folder of its own (cmake/EmPastaPropria.cpp); CTest lists
# a program's cases when it runs them, not the build.
find_package(GTest REQUIRED)
include(GoogleTest)

# What runs each case in its folder, built once beside the build's top.
add_executable(kv_em_pasta_propria ${CMAKE_CURRENT_LIST_DIR}/EmPastaPropria.cpp)
set_target_properties(kv_em_pasta_propria PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# SOZINHO (kv_teste): each case runs while no other test runs (RUN_SERIAL),
# for a case that drives other programs' windows and waits on them.
# OTIMIZADO (kv_apoio_teste, kv_teste): compiled with the build type's
# optimisation, for a test timed against its limit. The library templates
# that the code tested calls out of line (std::string's) are linked from the
# first object that has them, so -O0 test code would slow the code it times.
#
# kv_apoio_teste(<name> [OTIMIZADO] <files...>): a static library of helpers
# that several test programs share, compiled once, as the tests' own code is.
function(kv_apoio_teste nome)
  cmake_parse_arguments(T "OTIMIZADO" "" "" ${ARGN})
  add_library(${nome} STATIC ${T_UNPARSED_ARGUMENTS})
  if(NOT T_OTIMIZADO)
    target_compile_options(${nome} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0 -g0>)
  endif()
  target_compile_definitions(${nome} PRIVATE
    KV_PASTA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

function(kv_teste nome)
  cmake_parse_arguments(T "OTIMIZADO;SOZINHO" "LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_LABEL)
    message(FATAL_ERROR "kv_teste(${nome}): LABEL is required")
  endif()
  add_executable(${nome} ${T_SOURCES})
  # The tests' own code is compiled quickly and without debug information;
  # the libraries they test keep the build type's optimisation.
  if(NOT T_OTIMIZADO)
    target_compile_options(${nome} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0 -g0>)
  endif()
  target_link_libraries(${nome} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${nome} PRIVATE
    KV_PASTA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set_target_properties(${nome} PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/kv_em_pasta_propria")
  add_dependencies(${nome} kv_em_pasta_propria)
  # A case that hangs fails after 5 minutes, or the program's own limit,
  # instead of holding the whole run: the longest cases take under a minute
  # on a loaded machine.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(Propriedades LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT})
  if(T_ENVIRONMENT)
    list(APPEND Propriedades ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  if(T_SOZINHO)
    list(APPEND Propriedades RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${nome} TEST_PREFIX "${nome}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ${Propriedades})
endfunction()
