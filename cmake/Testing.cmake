# game_add_test(NAME SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
# Tests run from the source tree root so they find content/ and tests/data/.
function(game_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  game_precompile(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;GAME_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name}"
                       DISCOVERY_TIMEOUT 60)
endfunction()
