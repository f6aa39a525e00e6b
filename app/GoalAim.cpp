/*
 * Finds targets and points to aim at by casting rays through the physics world, and reads the
 * ammunition count off the labels the HUD draws. LiveChildren drops what Down rejects, and Choose
 * ranks the targets it is given by distance and InSight. InSight, SightPoint and Seen all rest on
 * FirstSolid, as does UnderCrossHair. Two things last between calls: the target Choose settled on,
 * and the stance Down noted when it first met each target.
 */
#include "app/GoalAim.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

// Shots and sight lines reach this far.
constexpr float kSightReach = 300.0f;
// Knocked over: the target's up axis turned more than 45 degrees (the cosine), or it dropped by
// more than this.
constexpr float kTipped = 0.7071f;
constexpr float kKnockedHeight = 0.5f;
// The sights rest on a target when its aim point is this close to their line: this far across,
// or this angle (its tangent, half a degree) for a far target.
constexpr float kSteadyWidth = 0.25f;
constexpr float kSteadyAngle = 0.0087f;
// A sight line to a body's near side aims this far in from its surface toward its middle.
constexpr float kInFromSurface = 0.2f;

// The root counts as part of its own subtree, so a hit on the target node itself matches as well
// as one on a node below it.
bool InSubtree(const engine::SceneNode& node, const engine::SceneNode& root) {
  return &node == &root || node.IsChildOf(root);
}

// Height is left out, so a target high above the hero ranks by its distance over the ground.
float Flat(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

const engine::Collider* SolidShape(const engine::SceneNode& target) {
  for (const engine::Collider* collider : target.GetAllInChildren<engine::Collider>())
    if (collider->Enabled() && !collider->IsTrigger()) return collider;
  return nullptr;
}

}  // namespace

// Stances outlive a goal within one scene. Were they cleared each time, a target already lying on
// the ground would be noted afresh as it lies and count as standing.
void GoalAim::NewGoal(const engine::SceneNode* scene) {
  chosen_ = nullptr;
  if (scene != scene_) stood_.clear();
  scene_ = scene;
}

bool GoalAim::Down(const engine::SceneNode& target) {
  if (!target.ActiveInHierarchy() || target.IsDestroyRequested() || !SolidShape(target))
    return true;
  const engine::Vec3 up = target.Up();
  // try_emplace keeps an existing entry, so the stance stays the one from the first look, and that
  // first look always finds the target up.
  const auto [seen, first] = stood_.try_emplace(&target, Stance{up, target.Position().y});
  if (first) return false;
  const Stance& stance = seen->second;
  // The dot product of the two up axes is the cosine of the tilt: 60 degrees gives 0.5, which is
  // down, while 30 degrees gives 0.87, which is not. A target that rises makes the height
  // difference negative and stays up.
  const float cosine = up.x * stance.up.x + up.y * stance.up.y + up.z * stance.up.z;
  return cosine < kTipped || stance.height - target.Position().y > kKnockedHeight;
}

engine::Vec3 GoalAim::AimPoint(const engine::SceneNode& target) {
  for (const engine::Collider* collider : target.GetAllInChildren<engine::Collider>())
    if (!collider->IsTrigger()) return collider->WorldCenter();
  return target.Position();
}

std::vector<engine::SceneNode*> GoalAim::LiveChildren(const std::vector<std::string>& groups) {
  std::vector<engine::SceneNode*> live;
  for (const std::string& path : groups) {
    engine::SceneNode* group = engine_.FindNode(path, true);
    if (!group || !group->ActiveInHierarchy()) continue;
    // Down also notes the stance of a child met for the first time, so this call can set what
    // later tilts and drops are measured against.
    for (size_t i = 0; i < group->ChildCount(); ++i)
      if (engine::SceneNode* child = group->Child(i); !Down(*child)) live.push_back(child);
  }
  return live;
}

engine::SceneNode* GoalAim::Choose(const std::vector<engine::SceneNode*>& targets,
                                   const engine::SceneNode* hero, const engine::SceneNode& view,
                                   const engine::SceneNode* guarded) {
  // Sticking to the one aimed at keeps two zombies at much the same distance from pulling the
  // view to and fro.
  for (engine::SceneNode* target : targets)
    if (target == chosen_ && InSight(view, *target, hero)) return target;
  const engine::SceneNode* centre = guarded ? guarded : hero;
  const engine::Vec3 from = centre ? centre->Position() : view.Position();
  engine::SceneNode* nearest = nullptr;
  engine::SceneNode* nearestInSight = nullptr;
  float best = 1e30f;
  float bestInSight = 1e30f;
  for (engine::SceneNode* target : targets) {
    const float distance = Flat(target->Position(), from);
    if (distance < best) {
      best = distance;
      nearest = target;
    }
    // The distance is compared first, so rays are cast only for a target that could beat the best
    // one in sight.
    if (distance < bestInSight && InSight(view, *target, hero)) {
      bestInSight = distance;
      nearestInSight = target;
    }
  }
  // A visible target 12 m away wins over a hidden one at 5 m. With no targets at all this stores
  // null.
  chosen_ = nearestInSight ? nearestInSight : nearest;
  return const_cast<engine::SceneNode*>(chosen_);
}

const engine::SceneNode* GoalAim::FirstSolid(engine::Vec3 from, engine::Vec3 direction, float reach,
                                             const engine::SceneNode* hero) const {
  auto* physics = engine_.FindSystem<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  engine::QueryOptions solids;
  solids.includeTriggers = false;
  for (const engine::RaycastHit& hit : physics->RaycastAll(from, direction, reach, solids)) {
    if (!hit.node) continue;
    // The hero's own shapes may stand between the view and the target, and would otherwise hide
    // it.
    if (hero && InSubtree(*hit.node, *hero)) continue;
    return hit.node.Get();
  }
  return nullptr;
}

bool GoalAim::Seen(const engine::SceneNode& view, engine::Vec3 point,
                   const engine::SceneNode& target, const engine::SceneNode* hero) const {
  const engine::Vec3 to = point - view.Position();
  const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
  if (distance < 1e-3f) return true;
  // The ray runs 1 m past the point, so a point 10 m away is tested over 11 m and a surface right
  // at it is not missed.
  const engine::SceneNode* first = FirstSolid(view.Position(), to, distance + 1.0f, hero);
  return first && InSubtree(*first, target);
}

std::optional<engine::Vec3> GoalAim::SightPoint(const engine::SceneNode& view,
                                                const engine::SceneNode& target,
                                                const engine::SceneNode* hero) const {
  const engine::Vec3 middle = AimPoint(target);
  if (Seen(view, middle, target, hero)) return middle;
  // A body half behind a wall still shows its near side: the point of its shape nearest the
  // eye, a little in from the surface so that the line meets the shape.
  const engine::Collider* shape = SolidShape(target);
  if (!shape) return std::nullopt;
  const engine::Vec3 near = shape->ClosestPoint(view.Position());
  // With the near point 0.5 m from the middle, this moves the aim 0.1 m inward.
  const engine::Vec3 inside = near + (middle - near) * kInFromSurface;
  if (Seen(view, inside, target, hero)) return inside;
  return std::nullopt;
}

bool GoalAim::InSight(const engine::SceneNode& view, const engine::SceneNode& target,
                      const engine::SceneNode* hero) const {
  return SightPoint(view, target, hero).has_value();
}

bool GoalAim::UnderCrossHair(const engine::SceneNode& view,
                             const std::vector<engine::SceneNode*>& targets,
                             const engine::SceneNode* hero) const {
  const engine::SceneNode* first = FirstSolid(view.Position(), view.Forward(), kSightReach, hero);
  if (!first) return false;
  for (const engine::SceneNode* target : targets)
    if (InSubtree(*first, *target)) return true;
  return false;
}

bool GoalAim::Steady(const engine::SceneNode& view, engine::Vec3 point) {
  const engine::Vec3 to = point - view.Position();
  const engine::Vec3 ray = view.Forward();
  const float along = to.x * ray.x + to.y * ray.y + to.z * ray.z;
  // A point level with the view or behind it is never steady, however close it lies to the line
  // extended backward.
  if (along <= 0.0f) return false;
  const engine::Vec3 off = to - ray * along;
  const float wide = std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z);
  // The width rules up to about 29 m and the angle beyond: at 10 m the line may miss by 0.25 m, at
  // 100 m by 0.87 m.
  return wide <= std::max(kSteadyWidth, along * kSteadyAngle);
}

std::optional<GoalAim::AmmoCount> GoalAim::AmmoShown() const {
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  if (!ui) return std::nullopt;
  static const std::regex counter(R"(\s*(\d+)\s*/\s*(\d+)\s*)");
  ui->UpdateLayout();
  for (const engine::UiDrawItem& item : ui->DrawList()) {
    std::smatch parts;
    // The whole label has to match, so "12 / 90" reads as 12 and 90 but "Ammo 12 / 90" is passed
    // over.
    if (!item.label || !std::regex_match(item.label->Text(), parts, counter)) continue;
    return AmmoCount{std::stoi(parts[1]), std::stoi(parts[2])};
  }
  return std::nullopt;
}

}  // namespace app
