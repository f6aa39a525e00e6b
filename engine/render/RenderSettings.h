// RenderSettings are a scene's light, fog and sky, read from the "render" object of the scene
// file's settings when the scene loads (every key optional):
//   "render": { "ambient": "#595966", "fog": true, "fogMode": "Linear" | "Exponential",
//               "fogColor": "#808080", "fogDensity": 0.02, "fogStart": 10, "fogEnd": 80,
//               "skyTop": "#3060B0", "skyHorizon": "#B0C8E0", "skyGround": "#505050" }
// Scripts may change them at run time through RenderSystem::Settings().
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "engine/math/Types.h"

namespace engine {

enum class FogMode { Linear, Exponential };

constexpr auto EnumMembers(FogMode) {
  return std::array{std::pair{"Linear", FogMode::Linear},
                    std::pair{"Exponential", FogMode::Exponential}};
}

struct RenderSettings {
  Color ambient{0.35f, 0.35f, 0.40f, 1.0f};
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.02f;
  float fogStart = 10.0f;
  float fogEnd = 80.0f;
  Color skyTop{0.19f, 0.38f, 0.69f, 1.0f};
  Color skyHorizon{0.69f, 0.78f, 0.88f, 1.0f};
  Color skyGround{0.31f, 0.31f, 0.31f, 1.0f};

  // Throws FieldError naming the bad key.
  static RenderSettings FromSceneSettings(const nlohmann::json& settings);
};

}  // namespace engine
