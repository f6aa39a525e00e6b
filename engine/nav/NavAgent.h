// NavAgent moves its node over the navigation mesh toward a destination, at its speed and
// acceleration, avoiding other agents and the mesh's obstacles, and turns the node's yaw toward
// its velocity at AngularSpeed (°/s), keeping +Z forward.
//
// A switched-on agent places its node on the mesh. Destinations project onto the mesh with at
// least 2 units of vertical reach; one off the mesh goes to the nearest point. Setting the same
// or a nearby destination every frame does not restart the search: the agent replans when the
// destination moved more than 0.5 units, or every 0.5 s. Within StoppingDistance of the
// destination it stops. Switched off, it leaves its node alone; switched on again it snaps back
// onto the mesh and goes on toward its destination.
//
// Scene fields: "Speed" (3.5), "AngularSpeed" (120), "Acceleration" (8), "StoppingDistance" (0),
// "Radius" (0.5), "Height" (2).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class NavigationSystem;
template <class T>
class ClassBuilder;

class NavAgent : public Component {
 public:
  static constexpr float kReplanDistance = 0.5f;
  static constexpr double kReplanSeconds = 0.5;

  // Returns false when no mesh is there to go on.
  bool SetDestination(Vec3 destination);
  Vec3 Destination() const { return destination_; }
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);
  // Along the path's corners to the destination; 0 when it has none.
  float RemainingDistance() const;
  bool HasPath() const { return moving_; }
  Vec3 Velocity() const;
  // Places the agent (and its node) at the mesh point nearest to position.
  bool Warp(Vec3 position);

  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

  // --- for NavigationSystem
  int CrowdIndex() const { return crowdIndex_; }
  void JoinCrowd(NavigationSystem& navigation);
  void LeaveCrowd(NavigationSystem& navigation);
  void Update(NavigationSystem& navigation, float seconds);

  static void Describe(ClassBuilder<NavAgent>& c);

 protected:
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  NavigationSystem* Navigation() const;
  void RequestPath(NavigationSystem& navigation);
  void ApplyParameters(NavigationSystem& navigation);
  void TurnToward(Vec3 velocity, float seconds);

  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;

  int crowdIndex_ = -1;
  bool hasDestination_ = false;
  bool stopped_ = false;
  bool moving_ = false;
  Vec3 destination_{0.0f};
  Vec3 requestedTarget_{0.0f};
  double requestTime_ = -1e9;
};

}  // namespace engine
