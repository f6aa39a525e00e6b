// InstallUi registers the HUD classes (Canvas, RectLayout, Image, TextLabel, Button, Slider,
// Toggle, Dropdown, OnScreenJoystick) for scene files, adds the UiSystem to the engine and lets
// animation clips drive image and label colours, label font size, and layout positions and
// sizes ("Image.color", "Image.enabled", "TextLabel.color", "TextLabel.fontSize",
// "RectLayout.anchoredPosition", "RectLayout.sizeDelta"). Install it before loading a scene.
#pragma once

namespace engine {

class Engine;

void InstallUi(Engine& engine);

}  // namespace engine
