// GoalSteer plays `steer MOVER over PATH and press CONTROL until PROMPT`: a player steers a
// machine's part (a claw's carriage) with the movement keys until it stands over the thing the
// path names (the live one nearest to it, a node pattern of GoalAct), presses the CONTROL there
// (the drop), waits while the machine does its round, and steers and drops again until the
// PROMPT shows. Which way each of W, A, S and D moves the part is learned the way a player learns
// it: from how the part answered the key held alone in the frame before. Until a key answers
// (the machine may still be busy) the keys are tried in turn, each for one frame after a frame
// in which the part stood still; a part moving with no key held is the machine's round, and the
// round is over once the part has stood still for half a second after it moved. A drop that sets
// nothing moving in a second did nothing, and the steering goes on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/GoalAct.h"

namespace app {

class GoalSteer : public GoalAct {
 public:
  GoalSteer(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command);

  int Limit() const override { return 60 * 60; }
  bool Step(int frame) override;
  std::string Seen() const override;
  void Release() override { ReleaseKeys(); }

  // Over the thing: this close on the flat.
  static constexpr float kOver = 0.03f;
  static constexpr int kSettleFrames = 30;
  // A drop that sets nothing moving in this long did nothing: steer again.
  static constexpr int kDropAnswerFrames = 60;

 private:
  enum class Phase { Steering, Dropped, Settling };
  struct Way {
    engine::Key key;
    std::optional<engine::Vec3> step;  // what the key moved the part in a frame (flat)
  };
  void Learn(engine::Vec3 moved);
  // The key that brings the part nearer to the goal; empty when none would.
  std::optional<size_t> Best(engine::Vec3 error) const;
  void Hold(std::optional<size_t> way);
  void BeginSteering();
  // Until a key answers: a key held alone for a frame after a frame of standing still; a part
  // that moves with no key held is the machine's round going on.
  bool Probe(bool still, engine::Vec3 moved);

  std::array<Way, 4> ways_;
  Phase phase_ = Phase::Steering;
  std::optional<size_t> held_;   // the key held in the last frame
  std::array<bool, 4> tried_{};  // keys held since the steering began
  size_t nextTry_ = 0;
  int droppedAt_ = 0;
  bool answered_ = false;  // some key moved the part since the steering began
  engine::Vec3 last_{0.0f};
  int stillFrames_ = 0;
  int drops_ = 0;
  std::string seen_ = "nothing yet";
};

}  // namespace app
