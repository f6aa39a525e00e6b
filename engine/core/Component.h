// Component is anything attached to a SceneNode: a game script or an engine part (camera, body,
// collider, sound source, label...). It has an enabled flag apart from its node's active flag and
// is live while it is enabled, its node is active in the hierarchy and no destroy is pending.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ClassInfo;
class Engine;
class SceneNode;

class Component : public Object {
 public:
  ~Component() override;

  SceneNode& Node() const { return *node_; }
  Engine& GetEngine() const;
  const ClassInfo& Class() const { return *class_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }

  // Shortcuts to the node's component lookups.
  template <class T>
  T* Get() const;

 protected:
  Component() = default;

  // Engine-side lifecycle, for engine modules' components. OnAttach runs once the node is in the
  // world with its references bound, before any script's OnCreate; OnLiveChanged follows every
  // change of IsLive(); OnDetach runs before the component is deleted.
  virtual void OnAttach() {}
  virtual void OnLiveChanged(bool live) {}
  virtual void OnDetach() {}

 private:
  friend class SceneNode;
  friend class Engine;
  friend class ClassRegistry;
  friend class SceneBuilder;

  SceneNode* node_ = nullptr;
  const ClassInfo* class_ = nullptr;
  uint64_t serial_ = 0;  // attachment order across the whole engine
  bool enabled_ = true;
  bool live_ = false;
  bool attached_ = false;
  bool created_ = false;  // OnCreate (or OnAttach) done, so liveness may be tracked
};

}  // namespace engine

#include "engine/core/SceneNode.h"

namespace engine {
template <class T>
T* Component::Get() const {
  return node_->Get<T>();
}
}  // namespace engine
