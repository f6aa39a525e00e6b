// GoalAim is what a shooting goal sees of a fight, the way a player's eye reads it: which of the
// targets to take on next, where on it to aim, whether the cross-hair is on one, and what the
// ammunition counter says. It queues no input; GoalPlayer turns the view and works the gun.
//
//   GoalAim aim(engine);
//   engine::SceneNode* target = aim.Choose(candidates, hero, view);  // nearest in sight
//   if (aim.UnderCrossHair(view, candidates, hero)) ...              // a shot would hit one
//   if (auto ammo = aim.AmmoShown(); ammo && ammo->magazine == 0)    // time to reload
//
// A target is down once it no longer takes shots (gone, switched off, or without a solid shape
// that is switched on: a fallen body stays where it fell, but shots pass through it) or once it
// has been knocked over or off its stand (tipped more than 45 degrees, or dropped half a metre,
// since a goal first saw it in this scene: a practice target that flies off its post).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Engine;
class SceneNode;
}  // namespace engine

namespace app {

class GoalAim {
 public:
  explicit GoalAim(engine::Engine& engine) : engine_(engine) {}

  // What the HUD's ammunition counter ("12 / 90") shows.
  struct AmmoCount {
    int magazine = 0;
    int reserve = 0;
  };

  bool Down(const engine::SceneNode& target);
  // Where to aim at the target: the centre of its first solid shape (a body's chest), else its
  // position.
  static engine::Vec3 AimPoint(const engine::SceneNode& target);

  // The live targets of a group: the children of the nodes at the paths that are active and not
  // down. Inactive groups (a wave not yet come) give none.
  std::vector<engine::SceneNode*> LiveChildren(const std::vector<std::string>& groups);

  // The target to take on: the one aimed at before while it is still up and in sight, else the
  // nearest to the guarded node (the hero, when none is guarded) of those in sight, else the
  // nearest. nullptr when none is left.
  engine::SceneNode* Choose(const std::vector<engine::SceneNode*>& targets,
                            const engine::SceneNode* hero, const engine::SceneNode& view,
                            const engine::SceneNode* guarded = nullptr);
  // Where the view sees the target: its aim point when the first solid on the line to it is
  // the target, else the near side of its shape when that shows; nothing when it is hidden.
  std::optional<engine::Vec3> SightPoint(const engine::SceneNode& view,
                                         const engine::SceneNode& target,
                                         const engine::SceneNode* hero) const;
  bool InSight(const engine::SceneNode& view, const engine::SceneNode& target,
               const engine::SceneNode* hero) const;
  // Whether the first solid on the view's own ray (the cross-hair) belongs to one of the targets.
  bool UnderCrossHair(const engine::SceneNode& view, const std::vector<engine::SceneNode*>& targets,
                      const engine::SceneNode* hero) const;
  // Whether the view's ray passes close to the point aimed at on a target: within a quarter
  // metre of it, or half a degree for a far one.
  static bool Steady(const engine::SceneNode& view, engine::Vec3 point);
  // The ammunition counter on screen, if one shows.
  std::optional<AmmoCount> AmmoShown() const;

  // A new goal in the scene whose first root is given: nothing chosen yet; how the targets
  // stood is remembered while the scene stays.
  void NewGoal(const engine::SceneNode* scene);

 private:
  // Whether the first solid on the line from the view to the point is the target.
  bool Seen(const engine::SceneNode& view, engine::Vec3 point, const engine::SceneNode& target,
            const engine::SceneNode* hero) const;
  // The first solid the ray meets, the hero's own shapes left out.
  const engine::SceneNode* FirstSolid(engine::Vec3 from, engine::Vec3 direction, float reach,
                                      const engine::SceneNode* hero) const;

  // How a target stood when first seen.
  struct Stance {
    engine::Vec3 up{0.0f};
    float height = 0.0f;
  };

  engine::Engine& engine_;
  const engine::SceneNode* chosen_ = nullptr;
  const engine::SceneNode* scene_ = nullptr;
  std::unordered_map<const engine::SceneNode*, Stance> stood_;
};

}  // namespace app
