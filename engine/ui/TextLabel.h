// TextLabel is a line or block of HUD text whose text scripts may replace every frame. With rich
// text on (the default) the text's tags are parsed into styled runs (see RichText.h); the
// renderer draws Runs() inside the label's rectangle with its alignment.
//
// Localised labels: give a string-table name and key (scene fields Table and Key, or
// SetLocalization) and the label shows that entry in the selected locale, refreshed whenever the
// locale changes, once the HUD system has been handed the game's LocalizedStrings. A binding made
// in code may add a text of its own after the entry (a count, a time), kept through the locale
// changes. Setting the text from code afterwards replaces it until the next locale change.
//
// Best fit: with MinFontSize above zero, text that would run out of its box at FontSize is drawn
// at the largest size down to MinFontSize at which it fits (a translation longer than the
// original, a button label in a narrow box).
//
// Labels are not raycast targets unless the scene says so.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
constexpr auto EnumMembers(TextAlignment) {
  using A = TextAlignment;
  return std::array{
      std::pair{"UpperLeft", A::UpperLeft},       std::pair{"UpperCenter", A::UpperCenter},
      std::pair{"UpperRight", A::UpperRight},     std::pair{"MiddleLeft", A::MiddleLeft},
      std::pair{"MiddleCenter", A::MiddleCenter}, std::pair{"MiddleRight", A::MiddleRight},
      std::pair{"LowerLeft", A::LowerLeft},       std::pair{"LowerCenter", A::LowerCenter},
      std::pair{"LowerRight", A::LowerRight}};
}

class TextLabel : public Graphic {
 public:
  TextLabel() { raycastTarget = false; }
  static void Describe(ClassBuilder<TextLabel>& c);
  const TextLabel* AsLabel() const override { return this; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // 0: the text keeps FontSize whether or not it fits.
  float MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size) { minFontSize_ = size; }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  bool RichTextEnabled() const { return richText_; }
  void SetRichTextEnabled(bool enabled);

  // Styled runs of the current text (one plain run when rich text is off).
  const std::vector<TextRun>& Runs() const;

  // --- string-table binding
  const std::string& Table() const { return table_; }
  const std::string& Key() const { return key_; }
  // Binds the label to the entry followed by suffix, and shows it now.
  void SetLocalization(std::string table, std::string key, std::string suffix = {});
  // Shows the bound entry now; does nothing when unbound or no strings are available.
  void RefreshLocalizedText();

 protected:
  void OnAttach() override;

 private:
  std::string text_;
  float fontSize_ = 14.0f;
  float minFontSize_ = 0.0f;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  bool richText_ = true;
  std::string table_;
  std::string key_;
  std::string suffix_;

  mutable std::vector<TextRun> runs_;
  mutable Color parsedColor_;
  mutable bool runsDirty_ = true;
};

}  // namespace engine
