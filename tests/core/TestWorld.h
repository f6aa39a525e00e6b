// A scratch content folder and an Engine on it, for tests that load scenes and templates written
// inline as JSON.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine::testing {

class TestWorld {
 public:
  TestWorld();
  ~TestWorld();

  // Writes content/<relative> with the given text.
  void Write(const std::string& relative, const std::string& text);
  // Writes content/scenes/<name>.scene.json and loads it at once.
  bool LoadScene(const std::string& name, const std::string& json);
  void Frames(int count);
  Engine& engine() { return *engine_; }
  SceneNode* Find(const std::string& path) { return engine_->FindNode(path, true); }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
