#pragma once

// Keyboard keys by what they mean, independent of the platform's codes, with their names as
// scene files and the input configuration write them ("Space", "E", "LeftShift", "UpArrow").

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  CapsLock,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Backslash,
  Semicolon,
  Quote,
  BackQuote,
  Comma,
  Period,
  Slash,
  Count  // number of keys, not a key
};

// The key's name, e.g. "LeftShift".
std::string_view KeyName(Key key);
// The key of a name as KeyName writes it (exact case); "Return" is also accepted for Enter.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
