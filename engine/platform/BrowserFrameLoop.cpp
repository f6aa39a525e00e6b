#include "engine/platform/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace engine {
namespace {

void RunOne(void* loop) {
  auto& frame = *static_cast<std::function<bool()>*>(loop);
  if (!frame()) emscripten_cancel_main_loop();
}

}  // namespace

void RunInBrowserFrames(std::function<bool()> frame) {
  // Kept for the page's lifetime: the browser calls back into it every frame.
  static std::function<bool()> loop;
  loop = std::move(frame);
  // 0 frames per second: at the browser's animation-frame rate. The last argument makes the call
  // leave through the browser; the stack below it is reused by the frames that follow.
  emscripten_set_main_loop_arg(RunOne, &loop, 0, 1);
  __builtin_unreachable();
}

}  // namespace engine
