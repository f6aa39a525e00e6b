# The browser build's toolchain: Debian's emscripten, with the libraries that tools/web-deps
# built from Debian's source packages. Its prefix is GAME_WEB_DEPS_PREFIX, by default the prefix
# folder of $GAME_WEB_DEPS_DIR or of ~/.cache/game-web-deps, as tools/web-deps chooses.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT GAME_WEB_DEPS_PREFIX)
  if(DEFINED ENV{GAME_WEB_DEPS_DIR})
    set(GAME_WEB_DEPS_PREFIX "$ENV{GAME_WEB_DEPS_DIR}/prefix")
  else()
    set(GAME_WEB_DEPS_PREFIX "$ENV{HOME}/.cache/game-web-deps/prefix")
  endif()
endif()
set(GAME_WEB_DEPS_PREFIX "${GAME_WEB_DEPS_PREFIX}" CACHE PATH "Libraries built by tools/web-deps")
if(NOT EXISTS "${GAME_WEB_DEPS_PREFIX}/.built-libsdl2")
  message(FATAL_ERROR "no browser libraries in ${GAME_WEB_DEPS_PREFIX}: run tools/web-deps first")
endif()

# Searched before emscripten's sysroot, whose SDL2 package is the port that downloads.
list(PREPEND CMAKE_FIND_ROOT_PATH "${GAME_WEB_DEPS_PREFIX}")
set(SDL2_DIR "${GAME_WEB_DEPS_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${GAME_WEB_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Emscripten's own OpenAL (over Web Audio) has a header in its sysroot and no library file.
set(OPENAL_INCLUDE_DIR "${EMSCRIPTEN_SYSROOT}/include" CACHE PATH "")
set(OPENAL_LIBRARY openal CACHE STRING "")
