/*
 * Maintains a tree of nodes whose local pose is the stored truth and whose world matrix and
 * rotation are caches, rebuilt on the next read. Local setters mark the node and its subtree
 * stale. World-space setters convert through the parent and end in the local setters, so a change
 * of pose has one path. Inside a world, the engine is told of changes to activation, components
 * and parent, and of pose or layer changes on watched nodes; outside one, the node works alone.
 */
#include "engine/core/SceneNode.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"

namespace engine {

SceneNode::SceneNode(std::string name) : name_(std::move(name)) {}

SceneNode::~SceneNode() {
  // Children first, then components, so a component never outlives the node it points to.
  children_.clear();
  // Implicit member destruction would run the other way round, because components_ is declared
  // after children_.
  components_.clear();
}

void SceneNode::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  if (changesWatched_ && engine_) engine_->NoteNodeChanged(*this);
}

// Builds the path from the leaf up by prepending: C under B under A goes "/C", "/B/C", "/A/B/C".
std::string SceneNode::Path() const {
  std::string path = "/" + name_;
  for (const SceneNode* node = parent_; node; node = node->parent_) path = "/" + node->name_ + path;
  return path;
}

void SceneNode::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (engine_) engine_->OnNodeActiveChanged(*this);
}

// --- transform -------------------------------------------------------------------------------

void SceneNode::MarkTransformDirty() {
  // Children of a dirty node are already dirty, and a watched dirty node is already listed.
  if (worldDirty_) return;
  // Keeps the rule that every descendant of a stale node is stale too, which is what lets the
  // early return above skip the whole subtree.
  worldDirty_ = true;
  if (changesWatched_ && engine_) engine_->NoteNodeChanged(*this);
  for (auto& child : children_) child->MarkTransformDirty();
}

void SceneNode::UpdateWorld() const {
  if (!worldDirty_) return;
  // Applies scale first, then rotation, then translation: with scale 2, no rotation and position
  // (1,0,0), the local point (3,0,0) lands at (7,0,0).
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  if (parent_) {
    // This call also refreshes the parent's worldRotation_, which the next line reads directly, so
    // the two lines must stay in this order.
    localToWorld_ = parent_->LocalToWorld() * local;
    worldRotation_ = Normalized(parent_->worldRotation_ * localRotation_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
}

const Mat4& SceneNode::LocalToWorld() const {
  if (parent_) parent_->UpdateWorld();
  UpdateWorld();
  return localToWorld_;
}

// Inverts the matrix anew on every call, and needs a non-zero scale on this node and all its
// ancestors for an inverse to exist.
Mat4 SceneNode::WorldToLocal() const {
  return glm::inverse(LocalToWorld());
}

void SceneNode::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  // Clearing the flag gets past the early return in MarkTransformDirty, so a watched node reports
  // this change even if it was already stale.
  worldDirty_ = false;
  MarkTransformDirty();
}

void SceneNode::SetLocalRotation(Quat rotation) {
  // Repeated products drift away from unit length, so the rotation is normalised on every write.
  localRotation_ = Normalized(rotation);
  worldDirty_ = false;
  MarkTransformDirty();
}

void SceneNode::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  worldDirty_ = false;
  MarkTransformDirty();
}

Vec3 SceneNode::LocalEulerAngles() const {
  return ToEuler(localRotation_);
}
void SceneNode::SetLocalEulerAngles(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
}

Vec3 SceneNode::Position() const {
  return Vec3(LocalToWorld()[3]);
}

void SceneNode::SetPosition(Vec3 position) {
  // For a parent at (10,0,0) with scale 2 and no rotation, world (14,0,0) becomes local (2,0,0).
  if (parent_) position = Vec3(parent_->WorldToLocal() * Vec4(position, 1.0f));
  SetLocalPosition(position);
}

Quat SceneNode::Rotation() const {
  // Called only to bring the cached worldRotation_ up to date.
  LocalToWorld();
  return worldRotation_;
}

void SceneNode::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's part is removed from the left.
  if (parent_) rotation = Inverse(parent_->Rotation()) * rotation;
  SetLocalRotation(rotation);
}

Vec3 SceneNode::EulerAngles() const {
  return ToEuler(Rotation());
}
void SceneNode::SetEulerAngles(Vec3 degrees) {
  SetRotation(FromEuler(degrees));
}

// Measures column lengths, so a mirrored axis still reads as positive.
Vec3 SceneNode::LossyScale() const {
  const Mat4& m = LocalToWorld();
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void SceneNode::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 SceneNode::Forward() const {
  return Rotation() * kForward;
}
Vec3 SceneNode::Right() const {
  return Rotation() * kRight;
}
Vec3 SceneNode::Up() const {
  return Rotation() * kUp;
}
void SceneNode::SetForward(Vec3 direction) {
  SetRotation(LookRotation(direction));
}

Vec3 SceneNode::TransformPoint(Vec3 localPoint) const {
  return Vec3(LocalToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 SceneNode::InverseTransformPoint(Vec3 worldPoint) const {
  return Vec3(WorldToLocal() * Vec4(worldPoint, 1.0f));
}

Vec3 SceneNode::TransformDirection(Vec3 localDirection) const {
  return Rotation() * localDirection;
}

Vec3 SceneNode::InverseTransformDirection(Vec3 worldDirection) const {
  return Inverse(Rotation()) * worldDirection;
}

void SceneNode::Translate(Vec3 delta, Space space) {
  // TransformDirection ignores scale, so a Self delta follows the node's axes but is measured in
  // world units.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void SceneNode::Rotate(Vec3 eulerDegrees, Space space) {
  Quat turn = FromEuler(eulerDegrees);
  // Multiplying on the right turns about the node's own axes; multiplying on the left, below,
  // turns about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

void SceneNode::RotateAround(Vec3 worldPoint, Vec3 axis, float degrees) {
  Quat turn = AngleAxis(degrees, axis);
  // Swings the offset from the pivot: half a turn about Y through the origin takes (2,0,0) to
  // (-2,0,0). Moving leaves the rotation as it was, so the next line still starts from the old
  // one.
  SetPosition(worldPoint + turn * (Position() - worldPoint));
  SetRotation(turn * Rotation());
}

void SceneNode::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 direction = worldTarget - Position();
  // A target at the node's own position gives no direction, so the rotation is kept.
  if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, up));
}

// --- hierarchy -------------------------------------------------------------------------------

SceneNode* SceneNode::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Returns 0 for any node without a parent, whatever its place among the scene's roots.
size_t SceneNode::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

// An empty path returns this node. Empty parts and "." are skipped, so "A//B/.." ends at A;
// stepping above the root gives nullptr. Among children with the same name, the lowest index wins.
SceneNode* SceneNode::FindChild(std::string_view path) const {
  const SceneNode* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      node = node->parent_;
      continue;
    }
    const SceneNode* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    node = next;
  }
  return const_cast<SceneNode*>(node);
}

bool SceneNode::IsChildOf(const SceneNode& ancestor) const {
  for (const SceneNode* node = parent_; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

SceneNode& SceneNode::Root() {
  SceneNode* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPose) {
  // Moving a node under itself or a descendant would close a loop in the tree, so such a request
  // is ignored.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose must be read before detaching, while the old parent chain still defines it.
  Vec3 worldPosition = Position();
  Quat worldRotation = Rotation();
  Vec3 worldScale = LossyScale();

  std::unique_ptr<SceneNode> owned;
  if (engine_) {
    owned = engine_->Detach(*this);
  } else if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        owned = std::move(*it);
        siblings.erase(it);
        break;
      }
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else if (engine_) {
    engine_->sceneRoots_.push_back(std::move(owned));
  } else {
    owned.release();  // a detached root owned by its creator
  }

  if (keepWorldPose) {
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 6 under a parent scale of 2 gives local 3; the tiny lower bound prevents
    // division by zero.
    SetLocalScale(worldScale / glm::max(parentScale, Vec3(1e-9f)));
  } else {
    // The local pose is unchanged but now hangs under another parent, so the cached world values
    // of the subtree must be rebuilt.
    worldDirty_ = false;
    MarkTransformDirty();
  }
  // The new ancestors may differ in activity from the old ones.
  if (engine_) engine_->OnNodeActiveChanged(*this);
}

// --- components -------------------------------------------------------------------------------

Component* SceneNode::AttachComponent(std::unique_ptr<Component> component, std::type_index type) {
  Component* attached = component.get();
  attached->node_ = this;
  attached->class_ = &ClassRegistry::Global().ForType(type);
  components_.push_back(std::move(component));
  if (engine_) {
    engine_->AttachComponent(*attached);
    engine_->CreateComponent(*attached);
  }
  return attached;
}

Component* SceneNode::AddByClassName(std::string_view className) {
  const ClassInfo* info = ClassRegistry::Global().Find(className);
  // A class registered without a create function is treated like an unknown name.
  if (!info || !info->create) {
    log::Error("no component class named '" + std::string(className) + "'");
    return nullptr;
  }
  return AttachComponent(info->create(), info->type);
}

bool SceneNode::SendMessage(std::string_view method, const MethodArg& argument) {
  bool handled = false;
  // Indexing and rereading the size lets a called method add components: the vector may
  // reallocate, and scripts added this way get the message in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.Class().isScript) continue;
    if (ClassRegistry::Invoke(component, method, argument) != InvokeResult::NotFound)
      handled = true;
  }
  return handled;
}

bool SceneNode::SendMessageUpwards(std::string_view method, const MethodArg& argument) {
  bool handled = false;
  // The send stands before the "or", so an earlier success doesn't stop the message from reaching
  // the remaining ancestors.
  for (SceneNode* node = this; node; node = node->parent_)
    handled = node->SendMessage(method, argument) || handled;
  return handled;
}

}  // namespace engine
