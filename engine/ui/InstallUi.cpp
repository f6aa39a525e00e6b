/*
 * Connects the UI classes to the engine's global tables and gives an engine its UiSystem. Class
 * and animation registration happen once per process, while the system check runs on each call, so
 * several engines can be set up and a repeated call adds nothing. Animated properties are pairs of
 * functions that convert between a component's state and a PropertyValues.
 */
#include "engine/ui/InstallUi.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The channel order must mirror ToColor, or a colour would change when read and written back.
PropertyValues FromColor(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
Color ToColor(const PropertyValues& v) {
  return {v[0], v[1], v[2], v[3]};
}
PropertyValues FromVec2(Vec2 v) {
  // The two unused slots are zero; the layout properties register a count of 2 and their setters
  // read only v[0] and v[1].
  return {v.x, v.y, 0.0f, 0.0f};
}

void RegisterAnimatedProperties() {
  auto& table = AnimatedProperties::Global();
  table.RegisterComponentFloats<Image>(
      "Image.color", 4, [](const Image& i) { return FromColor(i.color); },
      [](Image& i, const PropertyValues& v) { i.color = ToColor(v); });
  // A switch is animated as a float: 1 or 0 when read, and on from 0.5 upward when written, so a
  // blended 0.4 turns the image off.
  table.RegisterComponentFloats<Image>(
      "Image.enabled", 1, [](const Image& i) { return PropertyValues{i.Enabled() ? 1.0f : 0.0f}; },
      [](Image& i, const PropertyValues& v) { i.SetEnabled(v[0] >= 0.5f); });
  table.RegisterComponentFloats<TextLabel>(
      "TextLabel.color", 4, [](const TextLabel& l) { return FromColor(l.color); },
      [](TextLabel& l, const PropertyValues& v) { l.color = ToColor(v); });
  // Font size goes through the label's getter and setter, unlike the colours, which are plain
  // public fields.
  table.RegisterComponentFloats<TextLabel>(
      "TextLabel.fontSize", 1, [](const TextLabel& l) { return PropertyValues{l.FontSize()}; },
      [](TextLabel& l, const PropertyValues& v) { l.SetFontSize(v[0]); });
  table.RegisterComponentFloats<RectLayout>(
      "RectLayout.anchoredPosition", 2,
      [](const RectLayout& r) { return FromVec2(r.anchoredPosition); },
      [](RectLayout& r, const PropertyValues& v) {
        r.anchoredPosition = {v[0], v[1]};
      });
  table.RegisterComponentFloats<RectLayout>(
      "RectLayout.sizeDelta", 2, [](const RectLayout& r) { return FromVec2(r.sizeDelta); },
      [](RectLayout& r, const PropertyValues& v) {
        r.sizeDelta = {v[0], v[1]};
      });
}

void RegisterClasses() {
  auto& registry = ClassRegistry::Global();
  registry.Register<Canvas>("Canvas");
  registry.Register<RectLayout>("RectLayout");
  registry.Register<Image>("Image");
  registry.Register<TextLabel>("TextLabel");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<Toggle>("Toggle");
  registry.Register<Dropdown>("Dropdown");
  registry.Register<OnScreenJoystick>("OnScreenJoystick");
}

}  // namespace

void InstallUi(Engine& engine) {
  // A function-local static is initialized only on the first call, which keeps the global
  // registrations from being repeated.
  static const bool registered = [] {
    RegisterClasses();
    RegisterAnimatedProperties();
    return true;
  }();
  (void)registered;
  if (!engine.FindSystem<UiSystem>()) engine.AddSystem(std::make_unique<UiSystem>());
}

}  // namespace engine
