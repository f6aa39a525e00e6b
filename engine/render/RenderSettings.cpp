/*
 * Builds the settings by starting from the struct's defaults and overwriting just the keys present
 * in the JSON, each decoded by the FieldCodec of its member's type. A wrong value throws and no
 * partial result reaches the caller.
 */
#include "engine/render/RenderSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {
namespace {

template <class T>
void ReadKey(const nlohmann::json& render, const char* key, T& out) {
  auto found = render.find(key);
  // An absent key leaves out untouched, which is how the defaults survive.
  if (found == render.end()) return;
  try {
    FieldCodec<T>::Read(*found, out, nullptr);
  } catch (const FieldError& error) {
    // The codec's error does not know which key it was reading, so the name is added here.
    throw FieldError(std::string("render setting \"") + key + "\": " + error.what());
  }
}

}  // namespace

RenderSettings RenderSettings::FromSceneSettings(const nlohmann::json& settings) {
  RenderSettings result;
  if (!settings.is_object() || !settings.contains("render")) return result;
  const auto& render = settings["render"];
  if (!render.is_object()) throw FieldError("render settings: expected an object");
  ReadKey(render, "ambient", result.ambient);
  ReadKey(render, "fog", result.fog);
  ReadKey(render, "fogMode", result.fogMode);
  ReadKey(render, "fogColor", result.fogColor);
  ReadKey(render, "fogDensity", result.fogDensity);
  ReadKey(render, "fogStart", result.fogStart);
  ReadKey(render, "fogEnd", result.fogEnd);
  ReadKey(render, "skyTop", result.skyTop);
  ReadKey(render, "skyHorizon", result.skyHorizon);
  ReadKey(render, "skyGround", result.skyGround);
  return result;
}

}  // namespace engine
