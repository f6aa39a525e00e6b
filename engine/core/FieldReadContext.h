// What a field reader needs while a scene or template file is built: the asset cache, the layer
// names, and a way to bind a reference once every node of the file exists.
#pragma once

#include <functional>
#include <string>

namespace engine {

class AssetCache;
class LayerTable;
class SceneNode;

class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  virtual AssetCache& Assets() = 0;
  virtual const LayerTable& Layers() = 0;
  // Calls bind with the node at path once the whole file is built; "/A/B" starts at the file's
  // top, other paths at the node that holds the field ("..", "." allowed). bind may throw
  // FieldError (the node lacks the wanted component, say).
  virtual void BindNode(std::string path, std::function<void(SceneNode&)> bind) = 0;
};

}  // namespace engine
