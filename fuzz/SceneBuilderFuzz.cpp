// libFuzzer target for the scene and template builder with every class of the game registered:
// any input must build, or be refused with a LoadError naming the file; nothing else may leave.
// An input holding {"node": ...} is built as a template, anything else as a scene. Templates
// and assets named in the input come from the game's content folder (GAME_CONTENT_ROOT).
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneNode.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kFile = "fuzz.scene.json";

engine::Engine& World() {
  static engine::Engine* engine = [] {
    engine::log::Configure({.console = false});
    return new engine::Engine(engine::EngineOptions{GAME_CONTENT_ROOT, 1});
  }();
  return *engine;
}

void Build(const nlohmann::json& document) {
  engine::Engine& engine = World();
  if (document.is_object() && document.contains("node")) {
    engine::NodeTemplate nodeTemplate("fuzz", kFile, document["node"]);
    std::vector<engine::SceneNode*> order;
    engine::SceneBuilder(engine).BuildTemplate(nodeTemplate, order);
  } else {
    engine::SceneBuilder(engine).BuildScene(document, kFile);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Build(engine::JsonFile::Parse(fuzz::Text(data, size), kFile));
  } catch (const engine::LoadError& error) {
    // A template named in the input reports its own file; anything else names the input.
    if (error.File().find(kFile) == std::string::npos &&
        error.File().find("templates") == std::string::npos)
      fuzz::Fault(std::string("error naming no file: ") + error.what());
  }
  return 0;
}
