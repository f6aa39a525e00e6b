# Every third-party library comes from a Debian package; nothing is downloaded.
find_package(PkgConfig REQUIRED)
if(EMSCRIPTEN)
  # The browser build takes the header-only libraries from the include folder tools/web-deps
  # links to their Debian headers, so that nothing else of the host's /usr/include is seen.
  foreach(library nlohmann_json::nlohmann_json spdlog::spdlog glm::glm CLI11::CLI11)
    add_library(${library} INTERFACE IMPORTED)
    target_include_directories(${library} SYSTEM INTERFACE ${GAME_WEB_DEPS_PREFIX}/include)
  endforeach()
  target_compile_definitions(spdlog::spdlog INTERFACE FMT_HEADER_ONLY)
  # The precompiled headers include JSON and GLM in every target, linked to them or not.
  include_directories(SYSTEM ${GAME_WEB_DEPS_PREFIX}/include)
  return()
endif()
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG QUIET)
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
endif()
