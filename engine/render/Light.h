// Light lights the scene from its node: a directional light shines along the node's +Z (the
// first live one with Shadows on casts a shadow map); a point light lights what lies within its
// Range, fading to nothing at the edge. Switch a light on and off with SetEnabled. The ambient
// light, fog and sky are scene settings (see RenderSettings.h).
// Scene fields: Type (Directional, Point), Color, Intensity, Range, Shadows.
#pragma once

#include <array>

#include "engine/math/Types.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class ClassBuilder;

enum class LightType { Directional, Point };

constexpr auto EnumMembers(LightType) {
  return std::array{std::pair{"Directional", LightType::Directional},
                    std::pair{"Point", LightType::Point}};
}

class Light : public RenderComponent<Light> {
 public:
  static void Describe(ClassBuilder<Light>& c);

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  bool shadows = false;
};

}  // namespace engine
