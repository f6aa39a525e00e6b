# game_add_test(NAME SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
# Tests run from the source tree root so they find content/ and tests/data/. The cases of one
# executable share its data folder and scratch files, so they never run at the same time as each
# other; different executables run in parallel, each with a scratch folder of its own as TMPDIR.
function(game_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  game_precompile(${name})
  set(scratch ${CMAKE_BINARY_DIR}/test-tmp/${name})
  file(MAKE_DIRECTORY ${scratch})
  # The settings go in front of the test command (and of the folder's own emulator, such as the
  # display wrapper of the render tests): a list given as the ENVIRONMENT property reaches the
  # discovered tests as separate properties, and only its first item was set.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;ALSOFT_DRIVERS=null;GAME_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name};TMPDIR=${scratch};${CMAKE_CROSSCOMPILING_EMULATOR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES RESOURCE_LOCK ${name}
                       DISCOVERY_TIMEOUT 60)
endfunction()
