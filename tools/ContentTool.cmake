# add_content_tool(NAME TEST FILE COMMENT TEXT SOURCES ...): a content generator of tools/NAME:
# the library NAME_core of its SOURCES, the command NAME (main.cpp), the target NAME_content
# that rewrites content/ with it, and its test FILE (given NAME_CONTENT_DIR, the content folder).
# The test is built in the repository's test build, and with the tool configured on its own
# when GoogleTest is installed.
function(add_content_tool name)
  cmake_parse_arguments(ARG "" "TEST;COMMENT" "SOURCES" ${ARGN})
  get_filename_component(repo_root ${CMAKE_CURRENT_SOURCE_DIR}/../.. ABSOLUTE)
  string(TOUPPER ${name} upper)

  add_library(${name}_core STATIC ${ARG_SOURCES})
  target_include_directories(${name}_core PUBLIC ${repo_root})
  target_compile_features(${name}_core PUBLIC cxx_std_20)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)

  # Then commit the changed files.
  add_custom_target(${name}_content
    COMMAND ${name} ${repo_root}/content
    DEPENDS ${name}
    COMMENT "${ARG_COMMENT}")

  if(COMMAND game_add_test)
    game_add_test(${name}_tests SOURCES ${ARG_TEST} LIBS ${name}_core)
  elseif(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    find_package(GTest)
    if(NOT GTest_FOUND)
      return()
    endif()
    enable_testing()
    include(GoogleTest)
    add_executable(${name}_tests ${ARG_TEST})
    target_link_libraries(${name}_tests PRIVATE ${name}_core GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name}_tests)
  else()
    return()
  endif()
  target_compile_definitions(${name}_tests PRIVATE ${upper}_CONTENT_DIR="${repo_root}/content")
endfunction()

# The settings of a tool configured on its own (cmake -S tools/NAME -B build/NAME-tool).
macro(content_tool_standalone_settings)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endmacro()
