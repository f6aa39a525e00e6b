// BrowserFrameLoop hands the frame loop to the browser (the browser build only): a page may not
// loop by itself, so each animation frame the browser calls back for one frame, until a frame
// returns false. The call does not return; the caller's stack stays as it is, so whatever it
// holds lives on while the page runs.
#pragma once

#include <functional>

namespace engine {

[[noreturn]] void RunInBrowserFrames(std::function<bool()> frame);

}  // namespace engine
