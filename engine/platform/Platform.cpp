/*
 * Repeats frames until one reports a quit or a positive limit is reached.
 */
#include "engine/platform/Platform.h"

namespace engine {

void Platform::Run(long frames) {
  for (long frame = 0; frames <= 0 || frame < frames; ++frame)
    if (!RunOneFrame()) return;
}

}  // namespace engine
