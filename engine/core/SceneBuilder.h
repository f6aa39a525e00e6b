// SceneBuilder turns a scene file or a template into a detached tree of nodes with their
// components, fields set and references bound, checking everything on the way. A broken file
// gives a LoadError naming file, node path and what is wrong, and nothing of it reaches the world.
//
// Scene file (JSON, comments allowed):
//   { "layers": {"8": "Player"}, "settings": {"gravity": [0, -9.81, 0]}, "nodes": [NODE, ...] }
// NODE:
//   { "name": "Door", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],     (local; Euler degrees)
//     "components": [ {"type": "ClassName", "enabled": true, "Field": value, ...} ],
//     "children": [NODE, ...] }
// A template instance: { "template": "HUD", NODE keys that replace the template root's,
//     "components" and "children" that are added, "override": {"Child/Path": {NODE keys,
//     "components": [ {"type": ..., fields} ], "children": [NODE, ...]}} }   (an override's
//     component patches the first of its type on that node, or is added when there is none; its
//     children are added under that node)
// References are node paths: "/A/B" from the top of the file that wrote them (a scene's roots, or
// a template's root itself, so "/" is the template root), others from the node holding the field.
// An error inside a template instance names the file and node of the instance first, then the
// template's own file and node: a scene's override can break what its template refers to.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class NodeTemplate;
class SceneNode;

class SceneBuilder {
 public:
  struct BuiltScene {
    std::vector<std::unique_ptr<SceneNode>> roots;
    std::vector<SceneNode*> creationOrder;
    nlohmann::json settings = nlohmann::json::object();
  };

  explicit SceneBuilder(Engine& engine) : engine_(engine) {}

  // file names the document in errors.
  BuiltScene BuildScene(const nlohmann::json& scene, const std::string& file);
  std::unique_ptr<SceneNode> BuildTemplate(const NodeTemplate& nodeTemplate,
                                           std::vector<SceneNode*>& creationOrder);

 private:
  struct Document {
    std::string file;
    std::vector<std::unique_ptr<SceneNode>>* roots = nullptr;  // a scene
    SceneNode* root = nullptr;                                 // a template
    const Document* includedBy = nullptr;  // the document holding this template's instance
    std::string instancePath;              // the instance's node path in includedBy
  };
  struct Binding {
    Document* document;
    const Component* component;  // whose field (named by where) the binding writes into
    SceneNode* holder;
    std::string holderPath;
    std::string where;
    std::string path;
    std::function<void(SceneNode&)> bind;
  };
  class Context;

  std::unique_ptr<SceneNode> BuildNode(const nlohmann::json& description, Document& document,
                                       const std::string& parentPath);
  std::unique_ptr<SceneNode> BuildCheckedNode(const nlohmann::json& description, Document& document,
                                              const std::string& parentPath);
  std::unique_ptr<SceneNode> BuildTemplateInstance(const nlohmann::json& description,
                                                   Document& document,
                                                   const std::string& parentPath);
  // Which keys besides the node's own a description may hold.
  enum class KeyScope { Node, Instance, Override };
  void ApplyNodeKeys(SceneNode& node, const nlohmann::json& description, Document& document,
                     const std::string& nodePath, KeyScope scope);
  void ApplyLayer(SceneNode& node, const nlohmann::json& layer, Document& document,
                  const std::string& nodePath);
  void BuildComponents(SceneNode& node, const nlohmann::json& list, Document& document,
                       const std::string& nodePath, bool patchExisting);
  void SetFields(Component& component, const nlohmann::json& description, Document& document,
                 const std::string& nodePath);
  void BuildChildren(SceneNode& node, const nlohmann::json& list, Document& document,
                     const std::string& nodePath);
  void ApplyOverrides(SceneNode& root, const nlohmann::json& overrides, Document& document,
                      const std::string& rootPath);
  void ResolveBindings();
  SceneNode* Resolve(const Binding& binding) const;
  [[noreturn]] void Fail(const Document& document, const std::string& nodePath,
                         const std::string& message) const;

  Engine& engine_;
  std::deque<Document> documents_;
  std::vector<Binding> bindings_;
  std::vector<SceneNode*>* creationOrder_ = nullptr;
  int templateDepth_ = 0;
};

}  // namespace engine
