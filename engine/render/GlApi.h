// The OpenGL entry points the renderer draws with: OpenGL 3.3 core through libepoxy on the
// desktop, OpenGL ES 3.0 (WebGL 2) in the browser. GAME_GLES is 1 in the browser, where a few
// desktop-only calls are left out (see GlRenderer.cpp).
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define GAME_GLES 1
#else
#include <epoxy/gl.h>
#define GAME_GLES 0
#endif
