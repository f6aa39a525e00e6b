// SceneNode is an object of the loaded scene: name, tag, layer, active flag, a transform
// (local position, rotation and scale under its parent), children by index, and the components
// and scripts attached to it. Nodes belong to the Engine; scripts hold them through Ref<SceneNode>.
//
// Active flags: ActiveSelf() is the node's own flag, ActiveInHierarchy() is true when it and
// every ancestor are active and the node is in the world. Activating an already active node does
// nothing. Changing the flag runs OnActivated / OnDeactivated at once (see Engine.h for the order).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {

class Component;
class Engine;

enum class Space { World, Self };

class SceneNode final : public Object {
 public:
  explicit SceneNode(std::string name = "Node");
  ~SceneNode() override;

  // --- identity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  // Slash-separated names from the scene root, starting with "/": "/HUD/PanelPausa".
  std::string Path() const;

  // --- activation
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyRequested() const { return destroyRequested_; }

  // --- transform (local, relative to the parent)
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 LocalEulerAngles() const;  // degrees, each in [0, 360)
  void SetLocalEulerAngles(Vec3 degrees);

  // --- transform (world)
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  // Scale of the world matrix's axes (exact without skew).
  Vec3 LossyScale() const;
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;

  Vec3 Forward() const;  // world direction of local +Z
  Vec3 Right() const;    // local +X
  Vec3 Up() const;       // local +Y
  void SetForward(Vec3 direction);

  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  // Directions ignore scale.
  Vec3 TransformDirection(Vec3 localDirection) const;
  Vec3 InverseTransformDirection(Vec3 worldDirection) const;

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vec3 worldPoint, Vec3 axis, float degrees);
  void LookAt(Vec3 worldTarget, Vec3 up = kUp);

  // --- hierarchy
  SceneNode* Parent() const { return parent_; }
  // Re-parents (nullptr: becomes a root of the scene). Keeps the world pose unless told otherwise.
  void SetParent(SceneNode* parent, bool keepWorldPose = true);
  size_t ChildCount() const { return children_.size(); }
  SceneNode* Child(size_t index) const;
  size_t SiblingIndex() const;
  // A descendant by relative path "A/B/C" (each part a child name); nullptr when absent.
  SceneNode* FindChild(std::string_view path) const;
  bool IsChildOf(const SceneNode& ancestor) const;
  SceneNode& Root();
  bool IsInWorld() const { return engine_ != nullptr; }
  Engine& GetEngine() const { return *engine_; }

  // --- components
  template <class T>
  T* Get() const;
  // This node, then descendants depth first; only nodes active in the hierarchy unless asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  // This node, then its ancestors.
  template <class T>
  T* GetInParent() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  // Attaches a new component; when the node is in the world it runs OnCreate and OnActivated now.
  template <class T, class... Args>
  T* Add(Args&&... args);
  Component* AddByClassName(std::string_view className);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- messages: calls the named method on every script of this node (switched on or off).
  // A method that returns a TimedSequence starts it on the receiving script. Nothing happens when
  // no script has the method. Returns whether any script had it.
  bool SendMessage(std::string_view method, const MethodArg& argument = {});
  // The same, then on every ancestor up to the root.
  bool SendMessageUpwards(std::string_view method, const MethodArg& argument = {});

 private:
  friend class Engine;
  friend class SceneBuilder;

  Component* AttachComponent(std::unique_ptr<Component> component, std::type_index type);
  void MarkTransformDirty();
  void UpdateWorld() const;
  template <class T>
  static T* FindInSubtree(const SceneNode& node, bool includeInactive);
  template <class T>
  static void CollectInSubtree(const SceneNode& node, bool includeInactive, std::vector<T*>& out);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool keptAlive_ = false;  // a root that survives scene loads

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable Mat4 localToWorld_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldDirty_ = true;
  bool changesWatched_ = false;  // listed with the engine when its pose or layer changes
  bool changeListed_ = false;

  SceneNode* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneNode>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Engine* engine_ = nullptr;
};

// ----------------------------------------------------------------------------------------------
template <class T>
T* SceneNode::Get() const {
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  return nullptr;
}

template <class T>
T* SceneNode::FindInSubtree(const SceneNode& node, bool includeInactive) {
  if (!includeInactive && !node.activeInHierarchy_) return nullptr;
  if (T* found = node.Get<T>()) return found;
  for (const auto& child : node.children_)
    if (T* found = FindInSubtree<T>(*child, includeInactive)) return found;
  return nullptr;
}

template <class T>
T* SceneNode::GetInChildren(bool includeInactive) const {
  return FindInSubtree<T>(*this, includeInactive);
}

template <class T>
T* SceneNode::GetInParent() const {
  for (const SceneNode* node = this; node; node = node->parent_)
    if (T* found = node->Get<T>()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneNode::GetAll() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  return found;
}

template <class T>
void SceneNode::CollectInSubtree(const SceneNode& node, bool includeInactive,
                                 std::vector<T*>& out) {
  if (!includeInactive && !node.activeInHierarchy_) return;
  for (const auto& component : node.components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
  for (const auto& child : node.children_) CollectInSubtree<T>(*child, includeInactive, out);
}

template <class T>
std::vector<T*> SceneNode::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInSubtree<T>(*this, includeInactive, found);
  return found;
}

template <class T, class... Args>
T* SceneNode::Add(Args&&... args) {
  return static_cast<T*>(
      AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), typeid(T)));
}

}  // namespace engine
