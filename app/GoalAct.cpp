/*
 * Gives goal-driven play commands their common tools: finding nodes by pattern, judging whether a
 * thing can be seen on screen, and turning decisions into device input. For picks the concrete
 * goal for a command. Sight tests go from a world point to a pixel, then past the HUD, then along
 * a ray into the physics world. Input is never applied directly; it is queued on the shared
 * ScriptedInput, and held_ records the keys a goal keeps down so that they can be released.
 */
#include "app/GoalAct.h"

#include <algorithm>
#include <cstdio>

#include "app/GoalClickAway.h"
#include "app/GoalFollowLine.h"
#include "app/GoalPhotograph.h"
#include "app/GoalPlayer.h"
#include "app/GoalReact.h"
#include "app/GoalSteer.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

using Kind = ScriptedInput::Event::Kind;

// The root counts as part of its own subtree.
bool InSubtree(const engine::SceneNode& node, const engine::SceneNode& root) {
  return &node == &root || node.IsChildOf(root);
}

bool Live(const engine::SceneNode& node) {
  return node.ActiveInHierarchy() && !node.IsDestroyRequested();
}

// A name against a pattern's last part: the exact name, or a prefix ending in '*'.
bool NameMatches(const std::string& name, const std::string& pattern) {
  // The pattern "Door*" compares the first four characters, so it accepts "Door" and "DoorLeft"
  // but not "Do"; "*" alone accepts every name.
  if (!pattern.empty() && pattern.back() == '*')
    return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return name == pattern;
}

void CollectNamed(engine::SceneNode& node, const std::string& name,
                  std::vector<engine::SceneNode*>& out) {
  // A node that is not live ends the search of its whole branch, so nothing below it is collected.
  if (!Live(node)) return;
  if (NameMatches(node.Name(), name)) out.push_back(&node);
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectNamed(*node.Child(i), name, out);
}

}  // namespace

GoalAct::GoalAct(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command)
    : engine_(engine), input_(input), command_(command) {}

// Kinds without a goal class yield nullptr, so the caller must test the result.
std::unique_ptr<GoalAct> GoalAct::For(engine::Engine& engine, ScriptedInput& input,
                                      const PlayCommand& command) {
  switch (command.kind) {
    case PlayCommandKind::Follow:
      return std::make_unique<GoalFollowLine>(engine, input, command);
    case PlayCommandKind::React:
      return std::make_unique<GoalReact>(engine, input, command);
    case PlayCommandKind::ClickAway:
      return std::make_unique<GoalClickAway>(engine, input, command);
    case PlayCommandKind::Photograph:
      return std::make_unique<GoalPhotograph>(engine, input, command);
    case PlayCommandKind::Steer:
      return std::make_unique<GoalSteer>(engine, input, command);
    default:
      return nullptr;
  }
}

// --- looking at the world ---------------------------------------------------------------------

engine::SceneNode& GoalAct::Need(const std::string& path) const {
  engine::SceneNode* node = engine_.FindNode(path, true);
  if (!node) throw GoalError("no node '" + path + "' in the scene");
  return *node;
}

// Frame 0 only records which matching nodes are already there; later frames look for one outside
// that record. If A was shown at the start, A alone gives false, and A with B gives true. A
// recorded node that disappears and returns does not count as new.
bool GoalAct::PromptShown(int frame) {
  const std::vector<engine::SceneNode*> shown = LiveNodes(command_.name);
  if (frame == 0) {
    shownAtStart_.assign(shown.begin(), shown.end());
    return false;
  }
  for (const engine::SceneNode* node : shown)
    if (std::find(shownAtStart_.begin(), shownAtStart_.end(), node) == shownAtStart_.end())
      return true;
  return false;
}

// The pattern has three forms: "Door*" searches the whole scene, "/Door*" only the root nodes, and
// "House/Door*" only the direct children of House. In the last form a missing parent throws
// GoalError, while no match in the others gives an empty list. The wildcard works only in the last
// part.
std::vector<engine::SceneNode*> GoalAct::LiveNodes(const std::string& pattern) const {
  std::vector<engine::SceneNode*> nodes;
  const size_t slash = pattern.rfind('/');
  if (slash == std::string::npos) {
    for (const auto& root : engine_.SceneRoots()) CollectNamed(*root, pattern, nodes);
    return nodes;
  }
  const std::string name = pattern.substr(slash + 1);
  if (slash == 0) {
    for (const auto& root : engine_.SceneRoots())
      if (Live(*root) && NameMatches(root->Name(), name)) nodes.push_back(root.get());
    return nodes;
  }
  engine::SceneNode& parent = Need(pattern.substr(0, slash));
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    engine::SceneNode* child = parent.Child(i);
    if (Live(*child) && NameMatches(child->Name(), name)) nodes.push_back(child);
  }
  return nodes;
}

std::optional<engine::Vec2> GoalAct::OnScreen(engine::Vec3 point) const {
  engine::Camera* camera = engine::Camera::Main(engine_);
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  if (!camera || !ui) return std::nullopt;
  const engine::Vec2 screen = ui->ScreenSize();
  const engine::Vec3 pixel = camera->WorldToScreenPoint(point, screen);
  // A depth of zero or less means the point is not in front of the camera, where its x and y would
  // mislead. The screen's borders count as inside.
  if (pixel.z <= 0.0f || pixel.x < 0.0f || pixel.y < 0.0f || pixel.x > screen.x ||
      pixel.y > screen.y)
    return std::nullopt;
  return engine::Vec2{pixel.x, pixel.y};
}

// Prefers the first solid collider, then the first trigger, and falls back to the node's position
// when it has no collider.
engine::Vec3 GoalAct::Centre(const engine::SceneNode& node) {
  const std::vector<engine::Collider*> colliders = node.GetAllInChildren<engine::Collider>();
  for (engine::Collider* collider : colliders)
    if (!collider->IsTrigger()) return collider->WorldCenter();
  // A thing that is only a zone (what a viewfinder's ray looks for) is seen at the zone's centre.
  if (!colliders.empty()) return colliders.front()->WorldCenter();
  return node.Position();
}

// Wraps Sighted with a tally for messages: each failure adds the name and reason, so hidden may
// read "Crate behind Wall, Lamp off the screen".
std::optional<engine::Vec2> GoalAct::Sight(const engine::SceneNode& node, Sightings& seen) const {
  std::string why;
  std::optional<engine::Vec2> pixel = Sighted(node, why);
  if (pixel)
    ++seen.inView;
  else
    seen.hidden += (seen.hidden.empty() ? "" : ", ") + node.Name() + " " + why;
  return pixel;
}

std::optional<engine::Vec2> GoalAct::Sighted(const engine::SceneNode& node,
                                             std::string& why) const {
  const std::optional<engine::Vec2> pixel = OnScreen(Centre(node));
  if (!pixel) {
    why = "off the screen";
    return std::nullopt;
  }
  // No null test is needed for ui or, further down, the camera: OnScreen gives a pixel only when
  // both exist.
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  ui->UpdateLayout();
  if (ui->HandlerAt(*pixel)) {
    why = "under a HUD control";
    return std::nullopt;
  }
  auto* physics = engine_.FindSystem<engine::PhysicsWorld>();
  if (!physics) return pixel;
  engine::Camera* camera = engine::Camera::Main(engine_);
  const engine::Ray ray = camera->ScreenPointToRay(*pixel, ui->ScreenSize());
  // What carries the camera (the hero's own body) is not in the way, nor are other things' zones,
  // which nobody sees; the thing's own zone is the thing.
  const engine::SceneNode& carrier = camera->Node().Root();
  // The first hit that counts decides, so this relies on hits coming nearest first. The node's own
  // subtree is tested before triggers are skipped; the other way round, a thing that is only a
  // zone could never be seen.
  for (const engine::RaycastHit& hit : physics->RaycastAll(ray.origin, ray.direction, 1000.0f)) {
    if (!hit.node || InSubtree(*hit.node, carrier)) continue;
    if (InSubtree(*hit.node, node)) return pixel;
    if (hit.collider && hit.collider->IsTrigger()) continue;
    why = "behind " + hit.node->Name();
    return std::nullopt;
  }
  // Reached when no hit settled the matter, for example for a node without colliders, whose
  // position the ray passes through without meeting anything.
  why = "not met by the ray through where it shows";
  return std::nullopt;
}

// --- device input -----------------------------------------------------------------------------

bool GoalAct::TapControl(const engine::SceneNode& control) {
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  if (!ui || !control.ActiveInHierarchy()) return false;
  // The hit test reads the draw list of the last layout: lay the HUD out as it is now first.
  ui->UpdateLayout();
  const engine::Rect rect = ui->PixelRectOf(control);
  const engine::Vec2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
  // The handler may sit on a child of the control, so the subtree is compared. If another control
  // covers the centre, nothing is queued and the result is false.
  auto* taken = dynamic_cast<engine::Component*>(ui->HandlerAt(centre));
  if (!taken || !InSubtree(taken->Node(), control)) return false;
  ClickAt(centre);
  return true;
}

void GoalAct::ClickAt(engine::Vec2 pixel) {
  ScriptedInput::Event move;
  move.kind = Kind::MouseMoveTo;
  move.point = pixel;
  input_.Queue(move, 0);
  ScriptedInput::Event down;
  down.kind = Kind::MouseDown;
  down.button = engine::MouseButton::Left;
  input_.Queue(down, 0);
  ScriptedInput::Event up = down;
  up.kind = Kind::MouseUp;
  // The release is queued with 1 where the move and the press have 0, so that press and release
  // stay apart.
  input_.Queue(up, 1);
}

void GoalAct::TapKey(engine::Key key) {
  ScriptedInput::Event down;
  down.kind = Kind::KeyDown;
  down.key = key;
  input_.Queue(down, 0);
  ScriptedInput::Event up = down;
  up.kind = Kind::KeyUp;
  input_.Queue(up, 1);
}

void GoalAct::HoldKey(engine::Key key, bool held) {
  auto found = std::find(held_.begin(), held_.end(), key);
  // Asking for the state a key already has does nothing, so goals can call this every frame
  // without queuing repeated events.
  if (held == (found != held_.end())) return;
  ScriptedInput::Event event;
  event.kind = held ? Kind::KeyDown : Kind::KeyUp;
  event.key = key;
  input_.Queue(event, 0);
  if (held)
    held_.push_back(key);
  else
    held_.erase(found);
}

// Each release removes its entry from held_, which ends the loop. Keys pressed through TapKey are
// not recorded there and bring their own release.
void GoalAct::ReleaseKeys() {
  while (!held_.empty()) HoldKey(held_.back(), false);
}

void GoalAct::PressControl(const std::string& control) {
  // Key names are tried first, so a node that shares its name with a key is not reached by that
  // name.
  if (std::optional<engine::Key> key = engine::KeyFromName(control)) {
    TapKey(*key);
    return;
  }
  TapControl(Need(control));
}

void GoalAct::CheckControl(const std::string& control) const {
  // Resolves the name as PressControl does but presses nothing, so a wrong name throws GoalError
  // without any input being queued.
  if (!engine::KeyFromName(control)) Need(control);
}

std::string GoalAct::Where(engine::Vec3 point) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
  return text;
}

std::string GoalAct::Metres(float distance) {
  char text[32];
  // One decimal is kept: 2.34 becomes "2.3 m".
  std::snprintf(text, sizeof text, "%.1f m", distance);
  return text;
}

}  // namespace app
