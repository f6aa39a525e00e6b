// The game's clocks. Scaled by the time scale: the frame time of OnTick and OnLateTick, the
// fixed-step clock, animation, sequence waits, delayed calls and TimeSinceStart. Not scaled:
// unscaled time, audio, HUD input and the frame clock itself. Time is kept in double precision.
#pragma once

#include <cstdint>

namespace engine {

class GameTime {
 public:
  static constexpr double kFixedStep = 0.02;

  // Frame time in seconds, scaled; inside a fixed step it reads as the fixed step.
  float DeltaTime() const {
    return inFixedStep_ ? static_cast<float>(kFixedStep) : static_cast<float>(scaledDelta_);
  }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float FixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  // Scaled seconds since the application started ("time since start").
  double TimeSinceStart() const { return scaledTime_; }
  double UnscaledTime() const { return unscaledTime_; }
  float TimeScale() const { return timeScale_; }
  // Held, the frames that begin pass no scaled time whatever the time scale, which stays as set.
  bool Held() const { return held_; }
  void SetHeld(bool held) { held_ = held; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  uint64_t FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // Engine side: start a frame that lasted unscaledSeconds; returns the number of fixed steps due.
  int BeginFrame(double unscaledSeconds);
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

 private:
  double scaledDelta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = 60;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  bool held_ = false;
};

}  // namespace engine
