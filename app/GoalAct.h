// GoalAct is a goal command that plays one act of a mini-game by a player's input alone: it reads
// the screen (what the HUD shows, where the camera shows a node) and queues taps, clicks and keys
// into the script's ScriptedInput. GoalPlayer runs it frame by frame, applies its time limit and
// reports what it last saw when the limit passes.
//
//   std::unique_ptr<GoalAct> act = GoalAct::For(engine, input, command);  // null: not an act
//   while (act->Step(frame++)) engine.RunFrame(dt);
//
// Node patterns: "/Parent/Name" names the children of Parent called Name, "/Parent/*" every child
// of Parent, "/Parent/Name*" the children whose name begins so; a bare Name every node of that
// name in the world. Only live nodes count (active, not being destroyed).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/ScriptedInput.h"
#include "engine/math/Types.h"

namespace engine {
class Engine;
class SceneNode;
enum class Key;
}  // namespace engine

namespace app {

class GoalAct {
 public:
  GoalAct(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command);
  virtual ~GoalAct() = default;

  // The act that plays the command, or null for the goals GoalPlayer plays itself.
  static std::unique_ptr<GoalAct> For(engine::Engine& engine, ScriptedInput& input,
                                      const PlayCommand& command);

  // The time limit, in frames of 1/60 s.
  virtual int Limit() const = 0;
  // Queues this frame's input (frame counts from 0); false once the goal is reached. Throws
  // GoalError when the goal cannot be played (a node it needs is missing).
  virtual bool Step(int frame) = 0;
  // What the act saw last, for the message of a goal not reached in time.
  virtual std::string Seen() const = 0;
  // Lets go of whatever the act holds down.
  virtual void Release() {}

 protected:
  // The node, or GoalError naming the path.
  engine::SceneNode& Need(const std::string& path) const;
  // The goal's PROMPT (a node pattern) has shown since the goal began: a live node answers to it
  // that did not when the goal began (a panel that opens, a copy the game makes). Call it from
  // the first frame on.
  bool PromptShown(int frame);
  std::vector<engine::SceneNode*> LiveNodes(const std::string& pattern) const;

  // Where the main camera shows the point, in pixels from the bottom-left; empty when it is
  // behind the camera or off the screen.
  std::optional<engine::Vec2> OnScreen(engine::Vec3 point) const;
  // The point a player looks at on a node: its first solid collider's centre (a zone's when it
  // has nothing solid), else its position.
  static engine::Vec3 Centre(const engine::SceneNode& node);
  // Where a player sees the node to click it: its centre's pixel when that is on the screen,
  // clear of HUD controls and the first solid (or the node's own zone) there belongs to it.
  // Otherwise empty, and why is what hides it ("off the screen", "under a HUD control", "behind
  // NAME").
  std::optional<engine::Vec2> Sighted(const engine::SceneNode& node, std::string& why) const;
  // What a look over a goal's things saw: how many were in view, and the others and why.
  struct Sightings {
    int inView = 0;
    std::string hidden;
    void Clear() {
      inView = 0;
      hidden.clear();
    }
  };
  // Sighted, noted in the look's sightings.
  std::optional<engine::Vec2> Sight(const engine::SceneNode& node, Sightings& seen) const;

  // Taps a HUD control at its centre; false (nothing queued) when the tap there would reach
  // something else (an overlay covers it) or the control is not on the screen.
  bool TapControl(const engine::SceneNode& control);
  // Moves the pointer to the pixel and clicks there (down now, up next frame).
  void ClickAt(engine::Vec2 pixel);
  void TapKey(engine::Key key);
  void HoldKey(engine::Key key, bool held);
  void ReleaseKeys();
  // A control word of a script: a HUD control's path (tapped) or a key name (tapped).
  void PressControl(const std::string& control);
  // Whether the control word names a key or an existing HUD node; GoalError otherwise.
  void CheckControl(const std::string& control) const;

  static std::string Where(engine::Vec3 point);
  static std::string Metres(float distance);

  engine::Engine& engine_;
  ScriptedInput& input_;
  const PlayCommand& command_;

 private:
  std::vector<engine::Key> held_;
  std::vector<const engine::SceneNode*> shownAtStart_;
};

}  // namespace app
