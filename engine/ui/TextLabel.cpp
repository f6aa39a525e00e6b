/*
 * Keeps a label's text, whether from the scene, code or a string table, and turns it into styled
 * runs only when they are asked for. Setters just mark the cached runs stale, and Runs() parses
 * once for however many changes came before. Localised text goes through SetText too, so a refresh
 * that yields the same words costs no parse.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/GraphicDescribe.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TextLabel::Describe(ClassBuilder<TextLabel>& c) {
  DescribeGraphic(c);
  c.Field("Text", &TextLabel::text_)
      .Field("FontSize", &TextLabel::fontSize_)
      .Field("MinFontSize", &TextLabel::minFontSize_)
      .Field("Alignment", &TextLabel::alignment_)
      .Field("RichText", &TextLabel::richText_)
      .Field("Table", &TextLabel::table_)
      .Field("Key", &TextLabel::key_);
}

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runsDirty_ = true;
}

void TextLabel::SetFontSize(float size) {
  fontSize_ = size;
  runsDirty_ = true;
}

void TextLabel::SetRichTextEnabled(bool enabled) {
  richText_ = enabled;
  runsDirty_ = true;
}

// The reference is to the label's own cache, whose content is replaced when a later call parses
// again.
const std::vector<TextRun>& TextLabel::Runs() const {
  // The colour is a public field that animation writes directly, so it is checked here too.
  if (runsDirty_ || !(parsedColor_ == color)) {
    TextStyle base{false, false, color, fontSize_};
    if (richText_)
      runs_ = RichText::Parse(text_, base);
    else
      runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, base}};
    parsedColor_ = color;
    runsDirty_ = false;
  }
  return runs_;
}

void TextLabel::SetLocalization(std::string table, std::string key, std::string suffix) {
  table_ = std::move(table);
  key_ = std::move(key);
  suffix_ = std::move(suffix);
  RefreshLocalizedText();
}

void TextLabel::RefreshLocalizedText() {
  // A binding made before the node is in the world just waits here; OnAttach shows it later.
  if (key_.empty() || !Node().IsInWorld()) return;
  auto* ui = GetEngine().FindSystem<UiSystem>();
  if (!ui || !ui->Strings()) return;
  SetText(ui->Strings()->Get(table_, key_) + suffix_);
}

void TextLabel::OnAttach() {
  RefreshLocalizedText();
}

}  // namespace engine
