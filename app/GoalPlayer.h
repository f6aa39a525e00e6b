// GoalPlayer carries out a play script's goal commands (walk to, run to, use, talk, look at,
// aim at, shoot) the way a player would: every frame it looks at the world as the screen shows
// it and queues only device input into the script's ScriptedInput (movement keys, mouse motion
// and drags, clicks, the interact key, Space), never moving a node or calling a script.
//
//   GoalPlayer goals(engine, input);
//   goals.Start(command);                     // a goal command of the script
//   while (goals.Step()) engine.RunFrame(dt); // queues the frame's input; false once reached
//
// The hero is the live capsule mover that carries the main camera (or the first live one). It
// turns by mouse motion, as a locked cursor turns a first-person view; when that turns nothing,
// by dragging with the left button on a free spot of the screen's right half, as a finger turns
// the third-person view. Each goal has a time limit; a goal that cannot be reached in it throws
// GoalError naming the scene, the goal and where the hero got stuck.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GoalAim.h"
#include "app/GoalDrive.h"
#include "app/GoalRoute.h"
#include "app/MouseGain.h"
#include "app/PlayScript.h"
#include "app/ScriptedInput.h"
#include "engine/math/Types.h"

namespace engine {
class Engine;
class SceneNode;
}  // namespace engine

namespace app {

class GoalAct;

class GoalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GoalPlayer {
 public:
  GoalPlayer(engine::Engine& engine, ScriptedInput& input);
  ~GoalPlayer();

  // Begins a goal command (Walk, Run, Use, Talk, LookAt, AimAt, Shoot, Fight, Fly, Drive, or a
  // mini-game's act of app/GoalAct.h).
  void Start(const PlayCommand& command);
  bool Active() const { return goal_ != nullptr; }
  // Queues this frame's input for the goal under way; false (input released) once it is reached.
  // Throws GoalError when it cannot be reached in its time limit.
  bool Step();
  // While an advert covers the game: lets go of what the goal held and presses Escape once the
  // advert's close control works. False when no advert shows.
  bool CloseAdvert();
  // Frames the last goal took, from its start to the frame it was reached.
  int FramesTaken() const { return frame_; }

  // Time limits, in frames of 1/60 s.
  static constexpr int kWalkLimit = 60 * 40;
  static constexpr int kTalkLimit = 60 * 120;
  static constexpr int kTurnLimit = 60 * 10;
  static constexpr int kShootLimit = 60 * 30;
  static constexpr int kDriveLimit = 60 * 150;
  static constexpr int kFightLimit = 60 * 180;
  // Within this distance (flat, to the goal's nearest collider) a goal without prompt is reached.
  static constexpr float kReach = 1.0f;

 private:
  // The mouse's two ways of turning the view.
  enum class TurnMode { Motion, Drag };

  engine::SceneNode* Hero() const;
  engine::SceneNode* Node(const std::string& path) const;
  // The goal node: of the live nodes the path names (siblings may share a name), the nearest to
  // the hero; else the node the path finds.
  engine::SceneNode& Goal() const;
  engine::SceneNode* NearestLive(const std::string& path) const;
  [[noreturn]] void Fail(const std::string& why) const;

  bool StepWalk();
  bool StepUse();
  bool StepTalk();
  bool StepTurn();
  bool StepShoot();
  // What a shooting goal still has to bring down: the node (the nearest of its live namesakes),
  // or every live member of the fight's groups. Empty once the goal is reached.
  std::vector<engine::SceneNode*> Targets();
  // Works the gun on what the view shows: the trigger while the cross-hair rests on a target,
  // the reload key when the counter shows an empty magazine, the sights (right button) for a
  // far target. point is where on the target the view is turned.
  void WorkTheGun(engine::SceneNode& view, const std::vector<engine::SceneNode*>& targets,
                  const engine::SceneNode* hero, engine::Vec3 point);
  void GoRound(engine::SceneNode& hero, engine::SceneNode& view, engine::SceneNode& target);
  void Press(engine::MouseButton button, bool held);
  bool StepFly();
  bool StepDrive();
  bool StepAct();
  // What flies: the top node that carries the main camera.
  engine::SceneNode* Flyer() const;

  // Walking.
  float Reach(const engine::SceneNode& hero, const engine::SceneNode& goal) const;
  void PlanRoute(engine::SceneNode& hero, engine::SceneNode& goal);
  engine::Vec3 NextPoint(const engine::SceneNode& hero, const engine::SceneNode& goal);
  void Hold(engine::Key key, bool held);
  // Viewing and turning.
  engine::SceneNode* ViewNode(engine::SceneNode* hero) const;
  static float Yaw(engine::Vec3 direction);
  static float Elevation(engine::Vec3 direction);
  // Queues mouse input that turns the view by the given degrees; pitch too when elevation set.
  void Turn(engine::SceneNode& view, float yawError, std::optional<float> elevationError);
  void MeasureTurn(engine::SceneNode& view);
  // Turns a view onto a target: as Turn does, but measured over half a second behind a locked
  // cursor, where the view follows the mouse with a lag.
  void AimTurn(engine::SceneNode& view, float yawError, float elevationError);
  engine::Vec2 FreeSpotOnTheRight() const;
  bool OnTarget(engine::SceneNode& view, const engine::SceneNode& goal, float tolerance) const;
  // Pointer and key input.
  void Queue(ScriptedInput::Event::Kind kind, int framesFromNow = 0,
             engine::MouseButton button = engine::MouseButton::Left);
  void QueueKey(ScriptedInput::Event::Kind kind, engine::Key key, int framesFromNow = 0);
  void QueuePointer(ScriptedInput::Event::Kind kind, engine::Vec2 point, int framesFromNow = 0);
  void ReleaseAll();
  engine::Vec2 PointerPosition() const;
  bool CursorLocked() const;
  bool ClickTakenBy(const engine::SceneNode& node, engine::Vec2& where) const;

  // Which scene is loaded: its name and its first root node.
  struct SceneMark {
    std::string name;
    const engine::SceneNode* root = nullptr;
    bool operator==(const SceneMark&) const = default;
  };
  SceneMark SceneNow() const;

  engine::Engine& engine_;
  ScriptedInput& input_;
  SceneMark scene_;
  const PlayCommand* goal_ = nullptr;
  int frame_ = 0;
  int limit_ = 0;

  // Walking state.
  std::vector<engine::Vec3> route_;
  int plannedAt_ = -1000;
  engine::Vec3 plannedGoal_{0.0f};
  engine::Vec3 progressMark_{0.0f};
  int progressFrame_ = 0;
  std::vector<engine::Key> held_;

  // Turning state: degrees of turn per pixel of motion, as last measured.
  TurnMode mode_ = TurnMode::Motion;
  static constexpr float kFirstGain = 0.3f;  // degrees per pixel, before any is measured
  float yawGain_ = kFirstGain;
  float elevationGain_ = kFirstGain;
  engine::Vec2 lastMotion_{0.0f};
  float lastYaw_ = 0.0f;
  float lastElevation_ = 0.0f;
  bool measuring_ = false;
  int unturnedFrames_ = 0;
  bool dragging_ = false;
  engine::Vec2 dragAnchor_{0.0f};

  GoalDrive drive_{engine_};

  // Talking.
  int quietFrames_ = 0;
  int nextAction_ = 0;
  bool seen_ = false;

  // Shooting: what the eye reads of the fight, the buttons held, a reload under way (the frame
  // its key went down, or −1).
  GoalAim aim_;
  // Aiming behind a locked cursor: the view watched, where it faced, the motion last sent.
  MouseGain aimGain_;
  const engine::SceneNode* aimWatching_ = nullptr;
  engine::Vec2 aimFacing_{0.0f};
  engine::Vec2 aimMotion_{0.0f};
  std::vector<engine::MouseButton> pressed_;
  int triggerUp_ = 0;
  int reloadFrom_ = -1;
  int unseenFrom_ = -1;  // the frame the target went out of sight, or −1

  // The mini-game act under way, if the goal is one.
  std::unique_ptr<GoalAct> act_;
};

}  // namespace app
