// GoalDrive plays the goal "drive CAR through CHECKPOINTS [until PROMPT]": it drives a car
// through a race's chain of checkpoints with the keys a player has, W (accelerator), A / D
// (steering), Space (brake) and S (reverse), never touching the car itself. Each frame it heads
// for the live child of CHECKPOINTS nearest the car (a race shows only its next checkpoint): for
// the point of that checkpoint's gate (its zone across the road) nearest to where the car would
// cross it anyway whose way is free of tyre stacks and fences, or, with no way to the gate clear,
// along the heading with the most free road. It steers by the car's heading and how fast that
// heading turns, so that it eases off a key before the car points at its aim, lets go of the
// accelerator into a bend and brakes into a sharp one; a car that has not moved for a second
// (pinned against something) backs out for a second and drives on. The goal is reached when
// PROMPT shows, or without PROMPT when no checkpoint is left.
//
//   GoalDrive drive(engine);
//   drive.Start(command);
//   GoalDrive::Decision d = drive.Step();  // every frame: the keys to hold, reached, or a problem
#pragma once

#include <optional>
#include <string>

#include "app/PlayScript.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Engine;
class SceneNode;
}  // namespace engine

namespace app {

class GoalDrive {
 public:
  explicit GoalDrive(engine::Engine& engine) : engine_(engine) {}

  struct Decision {
    bool reached = false;
    std::string problem;  // set when the goal cannot go on (a node missing)
    bool accelerate = false, reverse = false, brake = false, left = false, right = false;
  };

  void Start(const PlayCommand& command);
  Decision Step();
  // Where the car is and how far from the checkpoint it was last heading for.
  std::string Stuck() const;

  // The steering looks this far ahead in time at the car's turning (seconds).
  static constexpr float kLookAhead = 0.35f;
  // The car steers while the predicted heading is off by more than this (degrees).
  static constexpr float kAim = 2.0f;
  // Below this speed (units per second) for kStuckFrames the car counts as stuck.
  static constexpr float kStuckSpeed = 1.0f;
  static constexpr int kStuckFrames = 60;
  static constexpr int kBackOutFrames = 60;
  // Obstacles are looked for this far ahead on the way to the checkpoint.
  static constexpr float kSightRange = 30.0f;

 private:
  engine::SceneNode* Car() const;
  engine::SceneNode* NextCheckpoint(const engine::SceneNode& car) const;
  // The point across the checkpoint's gate to head for: the nearest to where the car would cross
  // it whose way is free of obstacles (else its centre).
  engine::Vec3 AimPoint(const engine::SceneNode& car, const engine::SceneNode& checkpoint) const;
  // The nearest solid thing on the car's way to the point (within kSightRange), a car wide.
  std::optional<engine::RaycastHit> Obstacle(const engine::SceneNode& car, engine::Vec3 to) const;
  // Chooses the steering keys; returns how far off the aim the heading is (degrees).
  float Steer(const engine::SceneNode& car, engine::Vec3 aim, Decision& decision);

  engine::Engine& engine_;
  const PlayCommand* goal_ = nullptr;
  int frame_ = 0;
  int slowFrames_ = 0;
  int backOutUntil_ = -1;
  bool hadYaw_ = false;
  float lastYaw_ = 0.0f;
  engine::Vec3 lastCheckpoint_{0.0f};
  std::string lastCheckpointName_;
  bool sawCheckpoint_ = false;
};

}  // namespace app
