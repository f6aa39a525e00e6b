// SdlKeyMap translates SDL's physical key and game-controller codes into the input module's
// names. Keys are matched by position (scancode), so WASD stays WASD on any layout.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input/Key.h"
#include "engine/input/PointerAndPad.h"

namespace engine {

std::optional<Key> KeyOfScancode(SDL_Scancode scancode);
std::optional<GamepadButton> PadButtonOfSdl(SDL_GameControllerButton button);

}  // namespace engine
