/*
 * Checks that KeyName gives each key a nonempty name that KeyFromName turns back into the same
 * key, and that unknown names give nullopt.
 */
#include <gtest/gtest.h>

#include "engine/input/Key.h"

namespace engine {
namespace {

TEST(Key, EveryKeyHasANameThatParsesBack) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto key = static_cast<Key>(i);
    ASSERT_FALSE(KeyName(key).empty()) << i;
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
}

// Return and Enter both parse to Key::Enter. Case matters, so "space" isn't Space.
TEST(Key, ParsesNames) {
  const std::pair<const char*, std::optional<Key>> cases[] = {
      {"Space", Key::Space},     {"E", Key::E},           {"LeftShift", Key::LeftShift},
      {"UpArrow", Key::UpArrow}, {"Alpha1", Key::Alpha1}, {"F12", Key::F12},
      {"Return", Key::Enter},    {"Enter", Key::Enter},   {"space", std::nullopt},
      {"", std::nullopt},        {"F13", std::nullopt},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

}  // namespace
}  // namespace engine
