// AnimationController runs an AnimationControllerAsset on its node: the parameters scripts set,
// one state machine per layer, cross-fades, and the pose its clips give the node and the nodes
// below it. The animation system updates every live controller once per frame in the Animate
// phase, in scaled time (a time scale of 0 freezes it), times its own Speed.
//
// Layers: layer 0 is the base; each layer above it blends its pose over the layers below by its
// weight (properties it does not animate are left to the layers below). Inside a layer a
// cross-fade blends the state being left into the new one over the fade's duration; during a
// fade the layer takes no other transition.
//
// Parameters keep their values from the first write on, even when written before the first
// update; a trigger stays set until a transition that tests it fires, or ResetTrigger. A name the
// asset lacks (parameter or state), or a parameter of another type, logs one warning per name
// and does nothing.
//
// Events: a clip's event calls its method on the scripts of the controller's node (SendMessage,
// with the event's argument) when the state's time passes the event's time: once per pass of a
// looping clip, once for a clip that plays to its end and holds. Both states of a cross-fade
// fire their events.
//
// To pose a node at once (a frozen character, a door that must be shut this frame): Play the
// state, Update(0), then switch the controller off; a switched-off controller leaves its node
// alone. Replacing the asset (SetController, or a scene field) restarts every layer at its
// default state and keeps the values of parameters that have the same name and type.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationControllerAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class ClassBuilder;

class AnimationController : public Component {
 public:
  static void Describe(ClassBuilder<AnimationController>& c);

  // --- the state machine asset
  const std::shared_ptr<const AnimationControllerAsset>& Controller() const { return asset_; }
  void SetController(std::shared_ptr<const AnimationControllerAsset> asset);

  // --- parameters
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name);

  // --- states; layer -1 means the first layer that has the state. The normalized time is where
  // the state starts: 0 its start, 1 its end. Playing the state that plays restarts it.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  void CrossFade(std::string_view state, float seconds, int layer = -1,
                 float normalizedTime = 0.0f);

  // --- reading the layers (an out-of-range layer reads as empty, 0 or false)
  int LayerCount() const;
  int LayerIndex(std::string_view layerName) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  std::string CurrentStateName(int layer = 0) const;
  bool IsInState(int layer, std::string_view state) const;
  // Time in the current state over its clip's length; goes past 1 as a looping clip repeats.
  float NormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Length in seconds and frame rate of the clip of the layer's current state (0 without one).
  float ClipLength(int layer = 0) const;
  float ClipFrameRate(int layer = 0) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Advances by seconds (0: only applies the pose) and poses the nodes; the animation system
  // calls it each frame.
  void Update(float seconds);

 protected:
  void OnAttach() override;
  void OnDetach() override;

 private:
  struct Value {
    ParameterType type;
    float number = 0.0f;  // bools and triggers: 0 or 1
  };
  struct Playback {
    int state = -1;
    double time = 0.0;  // seconds into the state, times its speeds
    bool fresh = true;  // just entered: events at its start time fire too
  };
  struct LayerRun {
    Playback current;
    Playback leaving;  // the state a cross-fade leaves
    bool fading = false;
    double fadeDuration = 0.0;
    double fadeElapsed = 0.0;
    float weight = 1.0f;
  };

  using Layer = AnimationControllerAsset::Layer;
  using State = AnimationControllerAsset::State;

  void Rebuild();
  void EnsureBuilt();
  Value* FindValue(std::string_view name, ParameterType type);
  void Warn(std::string_view kind, std::string_view name);
  bool ResolveState(std::string_view name, int& layer, int& state);
  const State* StateOf(int layer, const Playback& playback) const;
  static float LengthOf(const State* state);
  void Advance(int layer, Playback& playback, double seconds);
  void FireEvents(const State& state, double from, double to, bool inclusive);
  void TakeTransition(int layer);
  bool ConditionsHold(const AnimationControllerAsset::Transition& transition) const;
  void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
  void ApplyPose();
  SceneNode* CurveNode(const AnimationClip& clip, size_t curve);

  std::shared_ptr<const AnimationControllerAsset> asset_;
  std::shared_ptr<const AnimationControllerAsset> built_;
  std::vector<std::string> valueNames_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  std::set<std::string, std::less<>> warned_;

  // The node each curve of a clip animates, found once by path. One that is missing (or was
  // destroyed) is looked for again at the next pose, so a child added later is animated.
  struct ClipNodes {
    const AnimationClip* clip;
    std::vector<Ref<SceneNode>> nodes;
  };
  std::vector<ClipNodes> clipNodes_;
  // What one pose writes, kept between frames to spare the allocations.
  struct Target {
    SceneNode* node;
    const PropertyBinding* binding;
    PropertyValues value{};
    bool readable = false;
    bool touched = false;
  };
  struct Accumulated {
    size_t target;
    PropertyValues sum{};
    PropertyValues weight{};
    PropertyValues first{};  // angular channels are summed near their first value
  };
  std::vector<Target> targets_;
  std::vector<Accumulated> layerPose_;
};

}  // namespace engine
