/*
 * Checks how DeviceCulture turns POSIX locale names into culture names such as es-MX, first from
 * plain strings and then from the environment. Encoding and modifier are dropped, letter case is
 * normalised, and names without a language give an empty string. The environment test changes
 * variables of the whole process, so its fixture saves them and puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/locale/DeviceCulture.h"

namespace engine {
namespace {

TEST(DeviceCulture, ParsesPosixLocaleNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"es_MX.UTF-8", "es-MX"},
      {"en_US", "en-US"},
      {"de", "de"},
      {"pt_BR.utf8", "pt-BR"},
      {"sr_RS@latin", "sr-RS"},
      {"es_419.UTF-8", "es-419"},
      {"TR_tr", "tr-TR"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"1234", ""},
  };
  for (const auto& [posix, culture] : cases) {
    EXPECT_EQ(DeviceCulture::FromPosixLocale(posix), culture) << posix;
  }
}

// Restores the three variables after each case.
class CultureEnvironment : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copies the text, because a later setenv may invalidate what getenv returned. nullopt keeps
      // an unset variable apart from an empty one.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name, value ? value->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Empty or unset variables are passed over, but C in LC_ALL ends the search: the result is empty
// although LC_MESSAGES holds de_DE.
TEST_F(CultureEnvironment, FirstNonEmptyOfLcAllLcMessagesLang) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"fr_FR.UTF-8", "de_DE", "es_ES", "fr-FR"},
      {"", "de_DE", "es_ES", "de-DE"},
      {nullptr, nullptr, "ru_RU.UTF-8", "ru-RU"},
      {"C", "de_DE", "es_ES", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    Set("LC_ALL", c.lcAll);
    Set("LC_MESSAGES", c.lcMessages);
    Set("LANG", c.lang);
    EXPECT_EQ(DeviceCulture::FromEnvironment(), c.expected);
  }
}

}  // namespace
}  // namespace engine
