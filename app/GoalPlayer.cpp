#include "app/GoalPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GoalAct.h"
#include "engine/core/Component.h"
#if GAME_HAS_ADS
#include "engine/ads/AdSystem.h"
#endif
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

using Kind = ScriptedInput::Event::Kind;

constexpr float kDegrees = 57.2957795f;
// A route corner counts as passed this close (flat).
constexpr float kCornerReached = 0.3f;
// The hero walks on while the way ahead is within this angle, and turns on the spot beyond it.
constexpr float kWalkCone = 40.0f;
// A flying machine steers while its goal is more than this many degrees off its nose.
constexpr float kFlyAim = 6.0f;
// How far down or up a walking view may look: a walking player looks ahead and a little down,
// which keeps the hero and the way in view; a view tipped higher is brought down to this.
constexpr float kWalkTiltDown = 30.0f;
constexpr float kWalkTiltUp = 5.0f;
// The most a player moves the mouse in a frame, in pixels.
constexpr float kMaxMotion = 60.0f;
// A route is planned again this often, and when the hero stalls for this long.
constexpr int kReplanFrames = 180;
constexpr int kStallFrames = 60;
constexpr float kStallDistance = 0.2f;
// A goal that walks away (a runaway hen) is planned for again once it has gone this far.
constexpr float kGoalMoved = 1.0f;
// A drag is lifted and started again when the pointer wanders this far from where it began.
constexpr float kDragSpan = 200.0f;
// Bubbles: one advance every so many frames; closed once none shows for so many frames.
constexpr int kAdvanceFrames = 20;
constexpr int kClosedFrames = 30;
// A bubble has this long to show up after the talk begins.
constexpr int kShowFrames = 60 * 10;
// Shooting: the trigger is held this many frames at a time while the cross-hair is on a target
// (a burst from an automatic, one shot from a pistol), then let go for a frame.
constexpr int kTriggerFrames = 6;
// A reload the counter has not shown done after this long is tried again.
constexpr int kReloadPatience = 60 * 3;
// Beyond this distance a player looks through the sights (the right button).
constexpr float kSightsDistance = 25.0f;
// A target out of sight this long is gone round: the hero walks toward it until he sees it.
constexpr int kUnseenFrames = 60;

float Flat(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// a − b in degrees, within (−180, 180].
float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

std::string Where(engine::Vec3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

std::string Metres(float distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", distance);
  return text;
}

// A new measure of degrees per pixel, blended in. Mouse motion to the right turns the view right
// and upward motion tilts it up, so a measure of the other sign, or far from the estimate, is
// something else turning the view (a cut-scene, a script facing the hero to someone): ignored.
// The estimate of a view's degrees per pixel moved halfway towards a new measurement; one far off
// (an odd frame) is ignored.
float Refined(float estimate, float measured) {
  if (measured < estimate * 0.25f || measured > estimate * 4.0f) return estimate;
  return 0.5f * (estimate + measured);
}

bool InSubtree(const engine::SceneNode& node, const engine::SceneNode& root) {
  return &node == &root || node.IsChildOf(root);
}

}  // namespace

GoalPlayer::GoalPlayer(engine::Engine& engine, ScriptedInput& input)
    : engine_(engine), input_(input), aim_(engine) {}

GoalPlayer::~GoalPlayer() = default;

void GoalPlayer::Start(const PlayCommand& command) {
  goal_ = &command;
  // Another scene's view turns at its own rate, which may be far from the last one's: the turn
  // estimate starts over from the first guess there.
  if (SceneNow() != scene_) yawGain_ = elevationGain_ = kFirstGain;
  scene_ = SceneNow();
  frame_ = 0;
  route_.clear();
  plannedAt_ = -1000;
  progressFrame_ = 0;
  quietFrames_ = 0;
  nextAction_ = 0;
  seen_ = false;
  triggerUp_ = 0;
  reloadFrom_ = -1;
  unseenFrom_ = -1;
  aimWatching_ = nullptr;
  aim_.NewGoal(scene_.root);
  measuring_ = false;
  unturnedFrames_ = 0;
  using K = PlayCommandKind;
  switch (command.kind) {
    case K::Walk:
    case K::Run:
    case K::Fly:
      limit_ = kWalkLimit;
      break;
    case K::Talk:
      limit_ = kTalkLimit;
      break;
    case K::Shoot:
      limit_ = kShootLimit;
      break;
    case K::Drive:
      limit_ = kDriveLimit;
      drive_.Start(command);
      break;
    case K::Fight:
      limit_ = kFightLimit;
      break;
    default:
      limit_ = kTurnLimit;
      break;
  }
  act_ = GoalAct::For(engine_, input_, command);
  if (act_) limit_ = act_->Limit();
}

engine::SceneNode* GoalPlayer::Node(const std::string& path) const {
  return engine_.FindNode(path, true);
}

engine::SceneNode& GoalPlayer::Goal() const {
  engine::SceneNode* node = NearestLive(goal_->path);
  if (!node) node = Node(goal_->path);
  if (!node) Fail("no node '" + goal_->path + "' in the scene");
  return *node;
}

engine::SceneNode* GoalPlayer::NearestLive(const std::string& path) const {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return nullptr;
  engine::SceneNode* parent = Node(path.substr(0, slash));
  if (!parent) return nullptr;
  const std::string name = path.substr(slash + 1);
  engine::SceneNode* hero = Hero();
  engine::SceneNode* nearest = nullptr;
  float best = 1e30f;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::SceneNode* child = parent->Child(i);
    if (child->Name() != name || !child->ActiveInHierarchy() || child->IsDestroyRequested())
      continue;
    const float distance = hero ? Flat(child->Position(), hero->Position()) : 0.0f;
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest;
}

void GoalPlayer::Fail(const std::string& why) const {
  const std::string what = goal_ ? goal_->text : "goal";
  const_cast<GoalPlayer*>(this)->ReleaseAll();
  const_cast<GoalPlayer*>(this)->goal_ = nullptr;
  throw GoalError(engine_.Scenes().ActiveName() + ": " + what + ": " + why);
}

engine::SceneNode* GoalPlayer::Hero() const {
  engine::Camera* main = engine::Camera::Main(engine_);
  engine::SceneNode* first = nullptr;
  for (engine::CapsuleMover* mover : engine_.FindAllComponents<engine::CapsuleMover>()) {
    if (!mover->IsLive()) continue;
    if (main && InSubtree(main->Node(), mover->Node())) return &mover->Node();
    if (!first) first = &mover->Node();
  }
  return first;
}

GoalPlayer::SceneMark GoalPlayer::SceneNow() const {
  const auto& roots = engine_.SceneRoots();
  return {engine_.Scenes().ActiveName(), roots.empty() ? nullptr : roots.front().get()};
}

bool GoalPlayer::Step() {
  if (!goal_) return false;
  // A goal belongs to its scene: walking through a door or a dialogue that changes the scene
  // ends it.
  if (!(SceneNow() == scene_)) {
    ReleaseAll();
    goal_ = nullptr;
    return false;
  }
  if (frame_ >= limit_) {
    const std::string seconds = std::to_string(limit_ / 60) + " s";
    if (goal_->kind == PlayCommandKind::Walk || goal_->kind == PlayCommandKind::Run) {
      engine::SceneNode* hero = Hero();
      engine::SceneNode* goal = Node(goal_->path);
      if (!hero) Fail("no hero to walk after " + seconds);
      Fail("not reached after " + seconds + "; the hero got stuck at " + Where(hero->Position()) +
           (goal ? ", " + Metres(Reach(*hero, *goal)) + " from it" : ""));
    }
    if (goal_->kind == PlayCommandKind::Drive)
      Fail("not reached after " + seconds + "; " + drive_.Stuck());
    Fail("not done after " + seconds + (act_ ? "; " + act_->Seen() : ""));
  }
  bool running = false;
  switch (goal_->kind) {
    case PlayCommandKind::Walk:
    case PlayCommandKind::Run:
      running = StepWalk();
      break;
    case PlayCommandKind::Use:
      running = StepUse();
      break;
    case PlayCommandKind::Talk:
      running = StepTalk();
      break;
    case PlayCommandKind::Shoot:
    case PlayCommandKind::Fight:
      running = StepShoot();
      break;
    case PlayCommandKind::Fly:
      running = StepFly();
      break;
    case PlayCommandKind::Drive:
      running = StepDrive();
      break;
    default:
      running = act_ ? StepAct() : StepTurn();
      break;
  }
  if (!running) {
    ReleaseAll();
    goal_ = nullptr;
    return false;
  }
  ++frame_;
  return true;
}

bool GoalPlayer::StepAct() {
  try {
    return act_->Step(frame_);
  } catch (const GoalError& error) {
    Fail(error.what());
  }
}

// --- walking ---------------------------------------------------------------------------------

float GoalPlayer::Reach(const engine::SceneNode& hero, const engine::SceneNode& goal) const {
  const engine::Vec3 from = hero.Position();
  float best = Flat(from, goal.Position());
  for (engine::Collider* collider : goal.GetAllInChildren<engine::Collider>())
    best = std::min(best, Flat(from, collider->ClosestPoint(from)));
  return best;
}

void GoalPlayer::PlanRoute(engine::SceneNode& hero, engine::SceneNode& goal) {
  auto* physics = engine_.FindSystem<engine::PhysicsWorld>();
  plannedAt_ = frame_;
  plannedGoal_ = goal.Position();
  if (!physics) {
    route_ = {goal.Position()};
    return;
  }
  WalkerShape shape;
  if (auto* mover = hero.Get<engine::CapsuleMover>()) {
    const engine::Vec3 centre = mover->WorldCenter();
    shape.radius = mover->Radius() + mover->SkinWidth();
    shape.height = mover->Height();
    shape.step = mover->StepOffset();
    shape.feet = centre.y - mover->Height() / 2.0f;
  } else {
    shape.feet = hero.Position().y;
  }
  GoalRoute route(*physics, hero, &goal, shape);
  route_ = route.Plan(hero.Position(), goal.Position());
}

engine::Vec3 GoalPlayer::NextPoint(const engine::SceneNode& hero, const engine::SceneNode& goal) {
  while (!route_.empty() && Flat(hero.Position(), route_.front()) < kCornerReached)
    route_.erase(route_.begin());
  // Past the route's end the hero heads for the goal itself: its prompt may need a closer step.
  return route_.empty() ? goal.Position() : route_.front();
}

bool GoalPlayer::StepWalk() {
  engine::SceneNode* hero = Hero();
  engine::SceneNode& goal = Goal();
  if (!goal_->name.empty() && !goal_->flag) {
    engine::SceneNode* prompt = Node(goal_->name);
    if (!prompt) Fail("no prompt node '" + goal_->name + "' in the scene");
    if (prompt->ActiveInHierarchy()) return false;
  }
  if (!hero) {  // a cut-scene may take the hero away for a while
    ReleaseAll();
    return true;
  }
  const float reach = Reach(*hero, goal);
  if (goal_->name.empty() && reach <= kReach) return false;
  if (frame_ - progressFrame_ >= kStallFrames) {
    if (Flat(hero->Position(), progressMark_) < kStallDistance) plannedAt_ = -1000;
    progressMark_ = hero->Position();
    progressFrame_ = frame_;
  }
  if (frame_ - plannedAt_ >= kReplanFrames || Flat(goal.Position(), plannedGoal_) > kGoalMoved)
    PlanRoute(*hero, goal);

  engine::SceneNode* view = ViewNode(hero);
  const engine::Vec3 next = NextPoint(*hero, goal);
  const engine::Vec3 way = next - hero->Position();
  const float error = AngleBetween(Yaw(way), Yaw(view->Forward()));
  // A view tipped far up or down (a cut-scene left it so) is brought back level enough to walk.
  const float elevation = Elevation(view->Forward());
  Turn(*view, error, std::clamp(elevation, -kWalkTiltDown, kWalkTiltUp) - elevation);
  Hold(engine::Key::W, std::abs(error) < kWalkCone);
  Hold(engine::Key::LeftShift, goal_->kind == PlayCommandKind::Run);
  return true;
}

void GoalPlayer::Hold(engine::Key key, bool held) {
  auto found = std::find(held_.begin(), held_.end(), key);
  if (held && found == held_.end()) {
    QueueKey(Kind::KeyDown, key);
    held_.push_back(key);
  } else if (!held && found != held_.end()) {
    QueueKey(Kind::KeyUp, key);
    held_.erase(found);
  }
}

// --- flying ----------------------------------------------------------------------------------

engine::SceneNode* GoalPlayer::Flyer() const {
  engine::Camera* main = engine::Camera::Main(engine_);
  if (!main) return nullptr;
  engine::SceneNode* top = &main->Node();
  while (top->Parent()) top = top->Parent();
  return top;
}

bool GoalPlayer::StepFly() {
  engine::SceneNode& goal = Goal();
  if (!goal_->name.empty()) {
    engine::SceneNode* prompt = Node(goal_->name);
    if (!prompt) Fail("no prompt node '" + goal_->name + "' in the scene");
    if (prompt->ActiveInHierarchy()) return false;
  }
  engine::SceneNode* flyer = Flyer();
  if (!flyer) Fail("nothing flies: no main camera");
  const engine::Vec3 way = goal.Position() - flyer->Position();
  if (goal_->name.empty() && std::hypot(way.x, way.z) <= kReach) return false;
  // A flying machine turns by its stick, left and right, and flies on while the goal is ahead.
  const float error = AngleBetween(Yaw(way), Yaw(flyer->Forward()));
  Hold(engine::Key::D, error > kFlyAim);
  Hold(engine::Key::A, error < -kFlyAim);
  Hold(engine::Key::W, std::abs(error) < kWalkCone);
  return true;
}

bool GoalPlayer::StepDrive() {
  const GoalDrive::Decision decision = drive_.Step();
  if (!decision.problem.empty()) Fail(decision.problem);
  if (decision.reached) return false;
  Hold(engine::Key::W, decision.accelerate);
  Hold(engine::Key::S, decision.reverse);
  Hold(engine::Key::Space, decision.brake);
  Hold(engine::Key::A, decision.left);
  Hold(engine::Key::D, decision.right);
  return true;
}

// --- using and talking -----------------------------------------------------------------------

bool GoalPlayer::StepUse() {
  // The interact key goes down in the first frame and up in the second; the third lets what it
  // started show.
  if (frame_ == 0) QueueKey(Kind::KeyDown, engine::Key::E);
  if (frame_ == 1) QueueKey(Kind::KeyUp, engine::Key::E);
  return frame_ < 2;
}

bool GoalPlayer::ClickTakenBy(const engine::SceneNode& node, engine::Vec2& where) const {
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  if (!ui) return false;
  // The hit test reads the draw list of the last layout, which may hold HUD parts destroyed
  // since: lay the HUD out as it is now first.
  ui->UpdateLayout();
  const engine::Rect rect = ui->PixelRectOf(node);
  where = {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
  auto* component = dynamic_cast<engine::Component*>(ui->HandlerAt(where));
  return component && InSubtree(component->Node(), node);
}

bool GoalPlayer::StepTalk() {
  engine::SceneNode* open = nullptr;
  for (const std::string& path : goal_->paths) {
    engine::SceneNode* node = Node(path);
    if (!node) Fail("no node '" + path + "' in the scene");
    if (node->ActiveInHierarchy() && !open) open = node;
  }
  if (!open) {
    if (!seen_) {
      if (frame_ >= kShowFrames) Fail("nothing to talk through showed in 10 s");
      return true;
    }
    return ++quietFrames_ < kClosedFrames;
  }
  seen_ = true;
  quietFrames_ = 0;
  if (frame_ < nextAction_) return true;
  nextAction_ = frame_ + kAdvanceFrames;
  // A bubble that takes taps is tapped; one that does not reads the Space key.
  engine::Vec2 where;
  if (ClickTakenBy(*open, where)) {
    QueuePointer(Kind::MouseMoveTo, where);
    Queue(Kind::MouseDown);
    Queue(Kind::MouseUp, 1);
  } else {
    QueueKey(Kind::KeyDown, engine::Key::Space);
    QueueKey(Kind::KeyUp, engine::Key::Space, 1);
  }
  return true;
}

// --- looking, aiming and shooting ------------------------------------------------------------

engine::SceneNode* GoalPlayer::ViewNode(engine::SceneNode* hero) const {
  // What the screen shows: the main camera (without one, the hero's own). A hero seen by some
  // other camera (a cut-scene's) is steered by its body.
  engine::Camera* main = engine::Camera::Main(engine_);
  if (!main && hero)
    if (auto* own = hero->GetInChildren<engine::Camera>()) main = own;
  if (hero && (!main || !InSubtree(main->Node(), *hero))) return hero;
  if (main) return &main->Node();
  Fail("no camera to look through");
}

float GoalPlayer::Yaw(engine::Vec3 direction) {
  return std::atan2(direction.x, direction.z) * kDegrees;
}

float GoalPlayer::Elevation(engine::Vec3 direction) {
  const float length =
      std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  return length > 0.0f ? std::asin(std::clamp(direction.y / length, -1.0f, 1.0f)) * kDegrees : 0.0f;
}

bool GoalPlayer::OnTarget(engine::SceneNode& view, const engine::SceneNode& goal,
                          float tolerance) const {
  const engine::Vec3 to = GoalAim::AimPoint(goal) - view.Position();
  const engine::Vec3 forward = view.Forward();
  if (std::abs(AngleBetween(Yaw(to), Yaw(forward))) <= tolerance &&
      std::abs(Elevation(to) - Elevation(forward)) <= tolerance)
    return true;
  // Under the cross-hair: the first solid the view's ray meets belongs to the goal.
  return aim_.UnderCrossHair(view, {const_cast<engine::SceneNode*>(&goal)}, Hero());
}

bool GoalPlayer::StepTurn() {
  engine::SceneNode& goal = Goal();
  engine::SceneNode* view = ViewNode(Hero());
  const float tolerance = goal_->kind == PlayCommandKind::LookAt ? 3.0f : 1.0f;
  if (OnTarget(*view, goal, tolerance)) return false;
  const engine::Vec3 to = GoalAim::AimPoint(goal) - view->Position();
  AimTurn(*view, AngleBetween(Yaw(to), Yaw(view->Forward())),
          Elevation(to) - Elevation(view->Forward()));
  return true;
}

std::vector<engine::SceneNode*> GoalPlayer::Targets() {
  if (goal_->kind == PlayCommandKind::Fight) {
    for (const std::string& path : goal_->paths)
      if (!Node(path)) Fail("no node '" + path + "' in the scene");
    return aim_.LiveChildren(goal_->paths);
  }
  // The live nodes the path names (siblings may share a name). Every sibling is looked at, so
  // that one knocked over while another was shot at is seen to have stood.
  std::vector<engine::SceneNode*> namesakes;
  const size_t slash = goal_->path.rfind('/');
  engine::SceneNode* parent =
      slash == std::string::npos || slash == 0 ? nullptr : Node(goal_->path.substr(0, slash));
  const std::string name = goal_->path.substr(slash + 1);
  for (size_t i = 0; parent && i < parent->ChildCount(); ++i)
    if (engine::SceneNode* child = parent->Child(i); !aim_.Down(*child) && child->Name() == name)
      namesakes.push_back(child);
  if (namesakes.empty())
    if (engine::SceneNode* node = Node(goal_->path); node && !aim_.Down(*node))
      namesakes.push_back(node);
  return namesakes;
}

bool GoalPlayer::StepShoot() {
  // Shot down: the target is gone, switched off or no longer takes shots; a fight goes on
  // while any member of its groups stands.
  const std::vector<engine::SceneNode*> targets = Targets();
  if (targets.empty()) return false;
  engine::SceneNode* hero = Hero();
  engine::SceneNode* view = ViewNode(hero);
  engine::SceneNode* guarded = nullptr;
  if (!goal_->name.empty() && !(guarded = Node(goal_->name)))
    Fail("no node '" + goal_->name + "' in the scene to guard");
  engine::SceneNode* target = aim_.Choose(targets, hero, *view, guarded);
  const std::optional<engine::Vec3> seen = aim_.SightPoint(*view, *target, hero);
  if (seen)
    unseenFrom_ = -1;
  else if (unseenFrom_ < 0)
    unseenFrom_ = frame_;
  if (hero && unseenFrom_ >= 0 && frame_ - unseenFrom_ >= kUnseenFrames) {
    GoRound(*hero, *view, *target);
    return true;
  }
  Hold(engine::Key::W, false);
  const engine::Vec3 point = seen ? *seen : GoalAim::AimPoint(*target);
  const engine::Vec3 to = point - view->Position();
  AimTurn(*view, AngleBetween(Yaw(to), Yaw(view->Forward())),
          Elevation(to) - Elevation(view->Forward()));
  WorkTheGun(*view, targets, hero, point);
  return true;
}

void GoalPlayer::GoRound(engine::SceneNode& hero, engine::SceneNode& view,
                         engine::SceneNode& target) {
  // Something stands between: the hero walks toward the target, looking where he goes, until
  // it comes into sight; the gun rests meanwhile.
  Press(engine::MouseButton::Left, false);
  Press(engine::MouseButton::Right, false);
  if (frame_ - plannedAt_ >= kReplanFrames || Flat(target.Position(), plannedGoal_) > kGoalMoved)
    PlanRoute(hero, target);
  const engine::Vec3 way = NextPoint(hero, target) - hero.Position();
  const float error = AngleBetween(Yaw(way), Yaw(view.Forward()));
  Turn(view, error, -Elevation(view.Forward()));
  Hold(engine::Key::W, std::abs(error) < kWalkCone);
}

void GoalPlayer::WorkTheGun(engine::SceneNode& view, const std::vector<engine::SceneNode*>& targets,
                            const engine::SceneNode* hero, engine::Vec3 point) {
  const bool held =
      std::find(pressed_.begin(), pressed_.end(), engine::MouseButton::Left) != pressed_.end();
  const bool onTarget = aim_.UnderCrossHair(view, targets, hero);
  const engine::Vec3 to = point - view.Position();
  const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
  if (held) {
    if (!onTarget || frame_ >= triggerUp_) Press(engine::MouseButton::Left, false);
    return;
  }
  const std::optional<GoalAim::AmmoCount> ammo = aim_.AmmoShown();
  if (reloadFrom_ >= 0) {
    // Hands on the magazine until the counter shows bullets in it again.
    if (ammo && ammo->magazine == 0 && frame_ - reloadFrom_ < kReloadPatience) return;
    reloadFrom_ = -1;
  }
  if (ammo && ammo->magazine == 0) {
    if (ammo->reserve == 0) Fail("out of ammunition");
    // A gun reloads only while not aimed down its sights: the right button comes up first.
    const bool sighted =
        std::find(pressed_.begin(), pressed_.end(), engine::MouseButton::Right) != pressed_.end();
    Press(engine::MouseButton::Right, false);
    const int after = sighted ? 1 : 0;
    QueueKey(Kind::KeyDown, engine::Key::R, after);
    QueueKey(Kind::KeyUp, engine::Key::R, after + 1);
    reloadFrom_ = frame_;
    return;
  }
  Press(engine::MouseButton::Right, distance > kSightsDistance);
  // A shot waits for the sights to rest on the target's middle, not on its edge as they swing.
  if (!onTarget || !GoalAim::Steady(view, point)) return;
  Press(engine::MouseButton::Left, true);
  triggerUp_ = frame_ + kTriggerFrames;
}

void GoalPlayer::Press(engine::MouseButton button, bool held) {
  auto found = std::find(pressed_.begin(), pressed_.end(), button);
  if (held && found == pressed_.end()) {
    Queue(Kind::MouseDown, 0, button);
    pressed_.push_back(button);
  } else if (!held && found != pressed_.end()) {
    Queue(Kind::MouseUp, 0, button);
    pressed_.erase(found);
  }
}

// --- turning the view ------------------------------------------------------------------------

void GoalPlayer::MeasureTurn(engine::SceneNode& view) {
  const float yaw = Yaw(view.Forward());
  const float elevation = Elevation(view.Forward());
  if (measuring_) {
    const float turned = AngleBetween(yaw, lastYaw_);
    const float tilted = elevation - lastElevation_;
    const bool moved = std::abs(lastMotion_.x) >= 1.0f || std::abs(lastMotion_.y) >= 1.0f;
    if (moved && std::abs(turned) < 0.01f && std::abs(tilted) < 0.01f) {
      ++unturnedFrames_;
    } else if (moved) {
      unturnedFrames_ = 0;
      if (std::abs(lastMotion_.x) >= 1.0f && std::abs(turned) >= 0.01f) {
        yawGain_ = Refined(yawGain_, turned / lastMotion_.x);
      }
      if (std::abs(lastMotion_.y) >= 1.0f && std::abs(tilted) >= 0.01f) {
        elevationGain_ = Refined(elevationGain_, tilted / lastMotion_.y);
      }
    }
  }
  lastYaw_ = yaw;
  lastElevation_ = elevation;
  lastMotion_ = {0.0f, 0.0f};
  measuring_ = true;
  // A locked cursor turns the view by its motion alone. Otherwise, motion that turns nothing
  // three frames running means the view wants a drag (or the other way round).
  if (CursorLocked()) {
    mode_ = TurnMode::Motion;
    unturnedFrames_ = 0;
  }
  if (unturnedFrames_ >= 3) {
    unturnedFrames_ = 0;
    mode_ = mode_ == TurnMode::Motion ? TurnMode::Drag : TurnMode::Motion;
    if (dragging_) {
      Queue(Kind::MouseUp);
      dragging_ = false;
    }
  }
}

engine::Vec2 GoalPlayer::FreeSpotOnTheRight() const {
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  engine::Vec2 screen = ui ? ui->ScreenSize() : engine::Vec2{1280.0f, 720.0f};
  const engine::Vec2 centre{screen.x * 0.75f, screen.y * 0.5f};
  if (!ui) return centre;
  ui->UpdateLayout();
  for (int ring = 0; ring < 8; ++ring)
    for (int i = -ring; i <= ring; ++i)
      for (int j = -ring; j <= ring; ++j) {
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const engine::Vec2 spot{centre.x + i * screen.x * 0.025f, centre.y + j * screen.y * 0.05f};
        if (!ui->HandlerAt(spot)) return spot;
      }
  return centre;
}

void GoalPlayer::Turn(engine::SceneNode& view, float yawError,
                      std::optional<float> elevationError) {
  MeasureTurn(view);
  engine::Vec2 motion{std::clamp(yawError / yawGain_, -kMaxMotion, kMaxMotion), 0.0f};
  if (elevationError)
    motion.y = std::clamp(*elevationError / elevationGain_, -kMaxMotion, kMaxMotion);
  if (std::abs(motion.x) < 0.5f && std::abs(motion.y) < 0.5f) {
    measuring_ = false;
    return;
  }
  if (mode_ == TurnMode::Drag) {
    const engine::Vec2 pointer = PointerPosition();
    const bool wandered = std::abs(pointer.x - dragAnchor_.x) > kDragSpan ||
                          std::abs(pointer.y - dragAnchor_.y) > kDragSpan;
    if (dragging_ && wandered) {  // lift the finger; it comes down again next frame
      Queue(Kind::MouseUp);
      dragging_ = false;
      measuring_ = false;
      return;
    }
    if (!dragging_) {  // put the pointer down on a free spot, then drag from there
      dragAnchor_ = FreeSpotOnTheRight();
      QueuePointer(Kind::MouseMoveTo, dragAnchor_);
      Queue(Kind::MouseDown, 1);
      dragging_ = true;
      measuring_ = false;
      return;
    }
  }
  QueuePointer(Kind::MouseMoveBy, motion);
  lastMotion_ = motion;
}

void GoalPlayer::AimTurn(engine::SceneNode& view, float yawError, float elevationError) {
  // Without a locked cursor the view turns as the other goals turn it (a drag, perhaps).
  if (!CursorLocked()) {
    aimWatching_ = nullptr;
    Turn(view, yawError, elevationError);
    return;
  }
  // Behind a locked cursor the view eases toward where the mouse sent it: the degrees per pixel
  // are measured over the last half second, not from one frame's turn.
  const engine::Vec2 facing{Yaw(view.Forward()), Elevation(view.Forward())};
  if (aimWatching_ != &view) {
    aimGain_.Reset();
    aimMotion_ = {0.0f, 0.0f};
  } else {
    aimGain_.Observe(aimMotion_, {AngleBetween(facing.x, aimFacing_.x), facing.y - aimFacing_.y});
  }
  aimWatching_ = &view;
  aimFacing_ = facing;
  measuring_ = false;  // the shared turn measures afresh when a walk takes over
  const engine::Vec2 gain = aimGain_.Gain();
  aimMotion_ = {std::clamp(yawError / gain.x, -kMaxMotion, kMaxMotion),
                std::clamp(elevationError / gain.y, -kMaxMotion, kMaxMotion)};
  if (std::abs(aimMotion_.x) < 0.5f && std::abs(aimMotion_.y) < 0.5f) {
    aimMotion_ = {0.0f, 0.0f};
    return;
  }
  QueuePointer(Kind::MouseMoveBy, aimMotion_);
}

bool GoalPlayer::CloseAdvert() {
#if GAME_HAS_ADS
  auto* ads = engine_.FindSystem<engine::AdSystem>();
  if (!ads) return false;
  const std::optional<engine::AdvertPanel> panel = ads->Service().ShownPanel();
  if (!panel) return false;
  ReleaseAll();
  if (panel->closeActive) {
    QueueKey(Kind::KeyDown, engine::Key::Escape);
    QueueKey(Kind::KeyUp, engine::Key::Escape, 1);
  }
  return true;
#else
  return false;
#endif
}

// --- device input ----------------------------------------------------------------------------

bool GoalPlayer::CursorLocked() const {
  auto* input = engine_.FindSystem<engine::InputSystem>();
  return input && input->State().CursorLock() == engine::CursorLockMode::Locked;
}

engine::Vec2 GoalPlayer::PointerPosition() const {
  auto* input = engine_.FindSystem<engine::InputSystem>();
  return input ? input->State().MousePosition() : engine::Vec2{0.0f};
}

void GoalPlayer::Queue(Kind kind, int framesFromNow, engine::MouseButton button) {
  ScriptedInput::Event event;
  event.kind = kind;
  event.button = button;
  input_.Queue(event, framesFromNow);
}

void GoalPlayer::QueueKey(Kind kind, engine::Key key, int framesFromNow) {
  ScriptedInput::Event event;
  event.kind = kind;
  event.key = key;
  input_.Queue(event, framesFromNow);
}

void GoalPlayer::QueuePointer(Kind kind, engine::Vec2 point, int framesFromNow) {
  ScriptedInput::Event event;
  event.kind = kind;
  event.point = point;
  input_.Queue(event, framesFromNow);
}

void GoalPlayer::ReleaseAll() {
  if (act_) act_->Release();
  for (engine::Key key : held_) QueueKey(Kind::KeyUp, key);
  held_.clear();
  for (engine::MouseButton button : pressed_) Queue(Kind::MouseUp, 0, button);
  pressed_.clear();
  if (dragging_) Queue(Kind::MouseUp);
  dragging_ = false;
  measuring_ = false;
}

}  // namespace app
