/*
 * Turns a parsed template file into a NodeTemplate that keeps the raw JSON and the root's name.
 * LoadAsset reads the file, wraps its "node" value and hands it to SceneBuilder once as a check,
 * so a fault surfaces as an exception before the template is returned.
 */
#include "engine/core/NodeTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetCache.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneNode.h"

namespace engine {

NodeTemplate::NodeTemplate(std::string assetPath, std::string sourceFile, nlohmann::json node)
    : assetPath_(std::move(assetPath)),
      sourceFile_(std::move(sourceFile)),
      node_(std::make_unique<nlohmann::json>(std::move(node))) {
  // A description that is no object, or has no string name, gives "Node", the name SceneBuilder
  // also falls back on.
  auto name = node_->is_object() ? node_->find("name") : node_->end();
  name_ = name != node_->end() && name->is_string() ? name->get<std::string>() : "Node";
}

// Defined here because the header only forward-declares the JSON type, which unique_ptr must see
// whole to delete.
NodeTemplate::~NodeTemplate() = default;

std::shared_ptr<const NodeTemplate> NodeTemplate::LoadAsset(AssetCache& assets,
                                                            const std::string& assetPath) {
  std::filesystem::path file = assets.FileOf(kFolder, assetPath, kExtension);
  nlohmann::json document = JsonFile::Read(file);
  if (!document.is_object() || !document.contains("node"))
    throw LoadError(file.string(), "", "a template file is {\"node\": {...}}");
  auto loaded = std::make_shared<NodeTemplate>(assetPath, file.string(), document["node"]);
  // A trial build reports every broken component, field or reference now, not at instantiation.
  std::vector<SceneNode*> order;
  // The tree built here is dropped at the end of the statement, so the pointers left in order must
  // not be used.
  SceneBuilder(assets.GetEngine()).BuildTemplate(*loaded, order);
  return loaded;
}

}  // namespace engine
