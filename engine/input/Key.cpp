/*
 * Converts between Key values and their text names through one array whose index is the
 * enumerator's value. Both directions read that array, so a name from KeyName leads KeyFromName
 * back to the same key.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// Entries must follow the order of the Key enum. A swapped pair still compiles but names the wrong
// keys in both directions.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "Space",
    "Enter",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "CapsLock",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "BackQuote",
    "Comma",
    "Period",
    "Slash",
};

}  // namespace

std::string_view KeyName(Key key) {
  // at() throws std::out_of_range for Key::Count, which has no entry.
  return kNames.at(static_cast<std::size_t>(key));
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Reading only: KeyName gives "Enter" for this key.
  if (name == "Return") return Key::Enter;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The position is the key: "C" matches at i = 2, which is Key::C.
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
