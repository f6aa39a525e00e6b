// BrowserFrameLoop hands the frame loop to the browser (the browser build only): a page may not
// loop by itself, so each animation frame the browser calls back for one frame, until a frame
// returns false. The call does not return, and the caller's stack is not kept: what the frames
// use must live on the heap (or in statics), not in the caller's locals.
#pragma once

#include <functional>

namespace engine {

[[noreturn]] void RunInBrowserFrames(std::function<bool()> frame);

}  // namespace engine
