// A small test script: walks its node along +X at Speed units a second, counts presses of Space,
// left clicks and touches it sees, and has methods and a static for play scripts to reach.
#pragma once

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"

namespace app::testing {

class Walker : public engine::GameScript {
 public:
  float Speed = 0.0f;
  int Jumps = 0;
  int Clicks = 0;
  int Touches = 0;
  int SpaceHeldFrames = 0;
  int Steps = 0;
  std::string Label;
  static int created;

  void OnCreate() override;
  void OnTick() override;

  void AddSteps(int steps) { Steps += steps; }
  void Rename(std::string label) { Label = std::move(label); }
  void Stop() { Speed = 0.0f; }
  void Announce();

  static void Describe(engine::ClassBuilder<Walker>& c);
};

}  // namespace app::testing
