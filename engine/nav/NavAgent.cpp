/*
 * Ties a scene node to an agent in a Detour crowd: the crowd simulates the movement and Update
 * copies the position back to the node. crowdIndex_ is negative while the agent is outside the
 * crowd, and JoinCrowd and LeaveCrowd change it. SetDestination stores the goal in destination_,
 * and RequestPath sends it to the crowd and remembers it in requestedTarget_. A difference between
 * those two tells Update that a newer goal is waiting.
 */
#include "engine/nav/NavAgent.h"

#include <DetourCrowd.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavAgent::Describe(ClassBuilder<NavAgent>& c) {
  c.Field("Speed", &NavAgent::speed_)
      .Field("AngularSpeed", &NavAgent::angularSpeed_)
      .Field("Acceleration", &NavAgent::acceleration_)
      .Field("StoppingDistance", &NavAgent::stoppingDistance_)
      .Field("Radius", &NavAgent::radius_)
      .Field("Height", &NavAgent::height_);
}

NavigationSystem* NavAgent::Navigation() const {
  return GetEngine().FindSystem<NavigationSystem>();
}

void NavAgent::OnLiveChanged(bool live) {
  NavigationSystem* navigation = Navigation();
  if (!navigation) return;
  if (live)
    navigation->AddAgent(*this);
  else
    navigation->RemoveAgent(*this);
}

void NavAgent::OnDetach() {
  // Asks for removal without checking whether the agent was added or has already been removed.
  if (NavigationSystem* navigation = Navigation()) navigation->RemoveAgent(*this);
}

void NavAgent::ApplyParameters(NavigationSystem& navigation) {
  if (crowdIndex_ < 0) return;
  // updateAgentParameters replaces the whole set, so every value is filled in even when only the
  // speed has changed.
  dtCrowdAgentParams params{};
  params.radius = radius_;
  params.height = height_;
  params.maxAcceleration = acceleration_;
  params.maxSpeed = speed_;
  // Both ranges grow with the agent: a radius of 0.5 gives 6 here and 15 below.
  params.collisionQueryRange = radius_ * 12.0f;
  params.pathOptimizationRange = radius_ * 30.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  // An index into the crowd's table of avoidance settings, not a strength.
  params.obstacleAvoidanceType = 3;
  params.separationWeight = 2.0f;
  navigation.Crowd()->updateAgentParameters(crowdIndex_, &params);
}

void NavAgent::JoinCrowd(NavigationSystem& navigation) {
  Vec3 onMesh;
  unsigned int polygon = 0;
  // Giving up here leaves crowdIndex_ negative, which is how Warp learns that joining failed.
  if (!navigation.Crowd() || !navigation.Project(Node().Position(), onMesh, polygon)) return;
  dtCrowdAgentParams params{};
  params.radius = radius_;
  params.height = height_;
  crowdIndex_ = navigation.Crowd()->addAgent(&onMesh.x, &params);
  // addAgent returns -1 when the crowd has no free slot.
  if (crowdIndex_ < 0) return;
  ApplyParameters(navigation);
  Node().SetPosition(onMesh);
  // Picks up a destination that was set before joining, or kept through a Warp.
  if (hasDestination_ && !stopped_) RequestPath(navigation);
}

void NavAgent::LeaveCrowd(NavigationSystem& navigation) {
  if (crowdIndex_ >= 0 && navigation.Crowd()) navigation.Crowd()->removeAgent(crowdIndex_);
  // Reset even without a crowd, so no later call uses a stale index. The destination is kept for
  // the next JoinCrowd.
  crowdIndex_ = -1;
  moving_ = false;
}

// A true result means the destination was stored, not that a path to it exists.
bool NavAgent::SetDestination(Vec3 destination) {
  NavigationSystem* navigation = Navigation();
  if (!navigation || !navigation->HasMesh()) return false;
  destination_ = destination;
  hasDestination_ = true;
  double now = GetEngine().Time().TimeSinceStart();
  bool far = glm::distance(destination, requestedTarget_) > kReplanDistance;
  bool due = now - requestTime_ >= kReplanSeconds && destination != requestedTarget_;
  // While moving, a goal that shifted only slightly waits until kReplanSeconds have passed, so
  // following a moving target does not replan on every call. While stopped, the goal is only
  // stored.
  if ((!moving_ || far || due) && !stopped_) RequestPath(*navigation);
  return true;
}

void NavAgent::RequestPath(NavigationSystem& navigation) {
  // Recorded before the checks, so an attempt that fails below also restarts the replan interval.
  requestedTarget_ = destination_;
  requestTime_ = GetEngine().Time().TimeSinceStart();
  Vec3 onMesh;
  unsigned int polygon = 0;
  if (crowdIndex_ < 0 || !navigation.Project(destination_, onMesh, polygon)) return;
  // True means the crowd accepted the request; the path itself is worked out in later crowd
  // updates.
  moving_ = navigation.Crowd()->requestMoveTarget(crowdIndex_, polygon, &onMesh.x);
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  NavigationSystem* navigation = Navigation();
  if (!navigation || crowdIndex_ < 0) return;
  if (stopped) {
    navigation->Crowd()->resetMoveTarget(crowdIndex_);
    // hasDestination_ stays set, so SetStopped(false) can request the path again.
    moving_ = false;
  } else if (hasDestination_) {
    RequestPath(*navigation);
  }
}

float NavAgent::RemainingDistance() const {
  NavigationSystem* navigation = Navigation();
  if (!hasDestination_ || crowdIndex_ < 0 || !navigation) return 0.0f;
  const dtCrowdAgent* agent = navigation->Crowd()->getAgent(crowdIndex_);
  Vec3 at{agent->npos[0], agent->npos[1], agent->npos[2]};
  // Without corners to follow, the straight distance is the only estimate available.
  if (!moving_ || agent->ncorners == 0) return glm::distance(at, requestedTarget_);
  float total = 0.0f;
  for (int i = 0; i < agent->ncorners; ++i) {
    Vec3 corner{agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1],
                agent->cornerVerts[i * 3 + 2]};
    total += glm::distance(at, corner);
    at = corner;
  }
  // The crowd keeps just the next few corners, so the last one may lie short of the goal. Legs of
  // 3 and 4 plus 5 from there to the target give 12.
  if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END))
    total += glm::distance(at, requestedTarget_);
  return total;
}

Vec3 NavAgent::Velocity() const {
  NavigationSystem* navigation = Navigation();
  if (crowdIndex_ < 0 || !navigation) return Vec3(0.0f);
  const float* v = navigation->Crowd()->getAgent(crowdIndex_)->vel;
  return {v[0], v[1], v[2]};
}

bool NavAgent::Warp(Vec3 position) {
  NavigationSystem* navigation = Navigation();
  if (!navigation || !navigation->HasMesh() || !IsLive()) return false;
  // The crowd takes an agent's position when it is added, so a jump means leaving and joining
  // again. If position does not project onto the mesh, the node still moves there but the agent
  // stays outside the crowd.
  LeaveCrowd(*navigation);
  Node().SetPosition(position);
  JoinCrowd(*navigation);
  return crowdIndex_ >= 0;
}

void NavAgent::SetSpeed(float speed) {
  speed_ = speed;
  if (NavigationSystem* navigation = Navigation()) ApplyParameters(*navigation);
}

void NavAgent::SetAcceleration(float acceleration) {
  acceleration_ = acceleration;
  if (NavigationSystem* navigation = Navigation()) ApplyParameters(*navigation);
}

void NavAgent::TurnToward(Vec3 velocity, float seconds) {
  Vec3 flat{velocity.x, 0.0f, velocity.z};
  // At very low speed the direction is unreliable, so the node keeps its facing.
  if (glm::length(flat) < 0.05f) return;
  SceneNode& node = Node();
  Quat wanted = LookRotation(glm::normalize(flat), kUp);
  // At 120 degrees per second and a step of 0.02 seconds, the node turns at most 2.4 degrees.
  node.SetRotation(RotateTowards(node.Rotation(), wanted, angularSpeed_ * seconds));
}

void NavAgent::Update(NavigationSystem& navigation, float seconds) {
  if (crowdIndex_ < 0) return;
  const dtCrowdAgent* agent = navigation.Crowd()->getAgent(crowdIndex_);
  Node().SetPosition({agent->npos[0], agent->npos[1], agent->npos[2]});
  TurnToward(Velocity(), seconds);
  if (!moving_) return;
  // The floor of 0.01 lets an agent with a stopping distance of zero still count as arrived.
  if (RemainingDistance() <= std::max(stoppingDistance_, 0.01f)) {
    navigation.Crowd()->resetMoveTarget(crowdIndex_);
    moving_ = false;
  } else if (destination_ != requestedTarget_ &&
             GetEngine().Time().TimeSinceStart() - requestTime_ >= kReplanSeconds) {
    // Sends a newer goal that SetDestination stored but held back, even if SetDestination is not
    // called again.
    RequestPath(navigation);
  }
}

}  // namespace engine
