// NodeTemplate is a stored node hierarchy (a template file under content/templates/) that scripts
// instantiate into the scene; the instance is named after the template's root followed by
// "(Clone)". Scene fields hold templates as TemplateRef, written in scene files as the template's
// path without extension ("Sonidos/SonidoBoton").
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class AssetCache;

class NodeTemplate {
 public:
  static constexpr const char* kFolder = "templates";
  static constexpr const char* kExtension = ".json";

  NodeTemplate(std::string assetPath, std::string sourceFile, nlohmann::json node);
  ~NodeTemplate();

  const std::string& AssetPath() const { return assetPath_; }
  const std::string& SourceFile() const { return sourceFile_; }
  // The root node's name.
  const std::string& Name() const { return name_; }
  const nlohmann::json& NodeDescription() const { return *node_; }

  // Reads and checks the file (every component, field and reference), so a broken template is
  // reported when the scene that names it loads. Throws LoadError.
  static std::shared_ptr<const NodeTemplate> LoadAsset(AssetCache& assets,
                                                       const std::string& assetPath);

 private:
  std::string assetPath_;
  std::string sourceFile_;
  std::string name_;
  std::unique_ptr<nlohmann::json> node_;
};

using TemplateRef = std::shared_ptr<const NodeTemplate>;

}  // namespace engine
