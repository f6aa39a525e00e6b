// StateDump collects what a play script's "dump" lines record and writes it as one JSON file:
//   {"marks": [{"mark": "M", "frame": 120, "time": 2.0, "scene": "Nivel1",
//               "nodes": {"/Path": {"name", "active", "activeInHierarchy", "position"}},
//               "fields": {"/Path Class.field": value}, "statics": {"Class.field": value}}]}
// A dump with no selectors records every node of the scene. Field and static values are written
// by the registry's field codecs, so they read as they would in a scene file.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/PlayScript.h"

namespace engine {
class Component;
class Engine;
class SceneNode;
}  // namespace engine

namespace app {

class StateDump {
 public:
  // Records one mark; throws std::runtime_error naming a node, class or member that is not there.
  void Record(engine::Engine& engine, const std::string& mark,
              const std::vector<DumpSelector>& selectors);
  const nlohmann::json& Json() const { return dump_; }
  // Throws std::runtime_error when the file cannot be written.
  void Write(const std::filesystem::path& file) const;

  static nlohmann::json NodeState(const engine::SceneNode& node);
  // The script or component of class className on the node, or nullptr.
  static engine::Component* FindComponent(const engine::SceneNode& node,
                                          const std::string& className);
  // The value of a registered field of a node's component; throws naming what is missing.
  static nlohmann::json FieldValue(const engine::Engine& engine, const std::string& path,
                                   const MemberName& member);
  // The value of a registered static; throws naming what is missing.
  static nlohmann::json StaticValue(const MemberName& member);
  // A node by path or name, inactive ones included; throws when there is none.
  static engine::SceneNode& RequireNode(const engine::Engine& engine, const std::string& path);

 private:
  nlohmann::json dump_ = {{"marks", nlohmann::json::array()}};
};

}  // namespace app
