/*
 * Plays a controller asset on a node: one current state per layer, plus the state being left while
 * a fade runs. Update moves these playbacks on, fires the clip events they pass, takes at most one
 * transition per layer, then has ApplyPose blend the layers and write the result to the nodes.
 * Play, CrossFade and transitions all start a state through Enter. The run-time data matches the
 * asset in `built_` by index, so Rebuild replaces it as a whole when `asset_` differs, which an
 * event handler can cause in the middle of an update.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationController::Describe(ClassBuilder<AnimationController>& c) {
  c.Field("Controller", &AnimationController::asset_).Field("Speed", &AnimationController::speed_);
}

void AnimationController::OnAttach() {
  EnsureBuilt();
  if (auto* system = GetEngine().FindSystem<AnimationSystem>()) system->Add(*this);
}

void AnimationController::OnDetach() {
  if (auto* system = GetEngine().FindSystem<AnimationSystem>()) system->Remove(*this);
}

// --- asset --------------------------------------------------------------------------------------

void AnimationController::SetController(std::shared_ptr<const AnimationControllerAsset> asset) {
  asset_ = std::move(asset);
  EnsureBuilt();
}

// Describe exposes `asset_` as a field, so it can change without SetController being called.
// Comparing it with `built_` at the entry points catches that. The const readers further down do
// not call this and report the state of the last build.
void AnimationController::EnsureBuilt() {
  if (asset_ != built_) Rebuild();
}

// Parameter values survive a change of asset when name and type both match: a Float "speed" set to
// 3 stays 3 if the new asset also has a Float "speed", but takes the default if it is now an Int.
// Layers do not survive: they go back to their default state and to the weight in the asset.
void AnimationController::Rebuild() {
  std::vector<std::string> oldNames = std::move(valueNames_);
  std::vector<Value> oldValues = std::move(values_);
  built_ = asset_;
  // The cache finds clips by address, and those addresses are good only while the asset that holds
  // the clips is kept, so it must go together with the old asset.
  clipNodes_.clear();
  valueNames_.clear();
  values_.clear();
  layers_.clear();
  if (!built_) return;
  for (const auto& parameter : built_->Parameters()) {
    Value value{parameter.type, parameter.defaultValue};
    for (size_t i = 0; i < oldNames.size(); ++i)
      if (oldNames[i] == parameter.name && oldValues[i].type == parameter.type)
        value = oldValues[i];
    // Names and values are pushed in the order of the asset's parameters, because conditions refer
    // to a parameter by its index in that list.
    valueNames_.push_back(parameter.name);
    values_.push_back(value);
  }
  for (const Layer& layer : built_->Layers()) {
    LayerRun run;
    run.weight = layer.weight;
    run.current.state = layer.defaultState;
    layers_.push_back(run);
  }
}

// --- parameters ---------------------------------------------------------------------------------

void AnimationController::Warn(std::string_view kind, std::string_view name) {
  std::string key = std::string(kind) + ":" + std::string(name);
  if (!warned_.insert(key).second) return;
  std::string where = Node().IsInWorld() ? Node().Path() : Node().Name();
  log::Warning("AnimationController on " + where + ": " + std::string(kind) + " '" +
               std::string(name) + "'");
}

// The pointer leads into `values_` and is good only until the next rebuild, so callers use it at
// once. A name of another type counts as not found: setters then do nothing and getters return
// false or 0.
AnimationController::Value* AnimationController::FindValue(std::string_view name,
                                                           ParameterType type) {
  EnsureBuilt();
  for (size_t i = 0; i < valueNames_.size(); ++i) {
    if (valueNames_[i] != name) continue;
    if (values_[i].type != type) {
      Warn("parameter of another type", name);
      return nullptr;
    }
    return &values_[i];
  }
  Warn("no parameter", name);
  return nullptr;
}

// The parameter types share one float, with 1 for true or set and 0 for false or unset, so
// ConditionsHold can compare them without looking at the type.
void AnimationController::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValue(name, ParameterType::Bool)) v->number = value ? 1.0f : 0.0f;
}
bool AnimationController::GetBool(std::string_view name) {
  Value* v = FindValue(name, ParameterType::Bool);
  return v && v->number != 0.0f;
}
void AnimationController::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValue(name, ParameterType::Float)) v->number = value;
}
float AnimationController::GetFloat(std::string_view name) {
  Value* v = FindValue(name, ParameterType::Float);
  return v ? v->number : 0.0f;
}
void AnimationController::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValue(name, ParameterType::Int)) v->number = static_cast<float>(value);
}
int AnimationController::GetInteger(std::string_view name) {
  Value* v = FindValue(name, ParameterType::Int);
  return v ? static_cast<int>(v->number) : 0;
}
// A trigger stays set until a transition that tests it is taken, or until ResetTrigger.
void AnimationController::SetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, ParameterType::Trigger)) v->number = 1.0f;
}
void AnimationController::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, ParameterType::Trigger)) v->number = 0.0f;
}
bool AnimationController::IsTriggerSet(std::string_view name) {
  Value* v = FindValue(name, ParameterType::Trigger);
  return v && v->number != 0.0f;
}

// --- states -------------------------------------------------------------------------------------

bool AnimationController::ResolveState(std::string_view name, int& layer, int& state) {
  EnsureBuilt();
  if (built_) {
    const auto& layers = built_->Layers();
    if (layer < 0) {
      for (size_t i = 0; i < layers.size(); ++i)
        if ((state = layers[i].FindState(name)) >= 0) {
          layer = static_cast<int>(i);
          return true;
        }
    } else if (layer < static_cast<int>(layers.size())) {
      if ((state = layers[layer].FindState(name)) >= 0) return true;
    }
  }
  Warn("no state", name);
  return false;
}

void AnimationController::Play(std::string_view stateName, int layer, float normalizedTime) {
  int state = -1;
  if (ResolveState(stateName, layer, state)) Enter(layer, state, normalizedTime, 0.0f);
}

void AnimationController::CrossFade(std::string_view stateName, float seconds, int layer,
                                    float normalizedTime) {
  int state = -1;
  if (ResolveState(stateName, layer, state))
    Enter(layer, state, normalizedTime, std::max(0.0f, seconds));
}

// Makes `state` the current one, either by a cut or with a fade from what was playing. A fade
// started during another one leaves from the newer state, and the older one drops out at once.
void AnimationController::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
  LayerRun& run = layers_[layer];
  if (fadeSeconds > 0.0f && run.current.state >= 0) {
    run.leaving = run.current;
    run.fading = true;
    run.fadeDuration = fadeSeconds;
    run.fadeElapsed = 0.0;
  } else {
    run.fading = false;
  }
  const State& entered = built_->Layers()[layer].states[state];
  // The start is given as a fraction of the clip: 0.5 in a clip of 2 seconds starts at 1.0. A
  // state without a clip has length 0 and starts at 0. The last member marks the playback as
  // fresh, so that its first step also fires events lying exactly on the start time.
  run.current = Playback{state, static_cast<double>(normalizedTime) * LengthOf(&entered), true};
}

// Returns null for a playback without a state. The layer index is not checked here, so callers
// must pass a valid one.
const AnimationController::State* AnimationController::StateOf(int layer,
                                                               const Playback& playback) const {
  if (!built_ || playback.state < 0) return nullptr;
  return &built_->Layers()[layer].states[playback.state];
}

float AnimationController::LengthOf(const State* state) {
  return state && state->clip ? state->clip->Length() : 0.0f;
}

// --- reading layers -----------------------------------------------------------------------------

int AnimationController::LayerCount() const {
  return static_cast<int>(layers_.size());
}

int AnimationController::LayerIndex(std::string_view layerName) const {
  if (!built_) return -1;
  const auto& layers = built_->Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

float AnimationController::LayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  // Layer 0 is the base and has full weight whatever the asset says; SetLayerWeight ignores it for
  // the same reason.
  return layer == 0 ? 1.0f : layers_[layer].weight;
}

void AnimationController::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < LayerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

std::string AnimationController::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const State* state = StateOf(layer, layers_[layer].current);
  return state ? state->name : std::string();
}

bool AnimationController::IsInState(int layer, std::string_view state) const {
  // CurrentStateName returns an empty string when there is no state, so an empty name must be
  // ruled out first or it would match.
  return !state.empty() && CurrentStateName(layer) == state;
}

// The time is not wrapped: a looping clip of 2 seconds that has played for 5 gives 2.5. A state
// without a clip, or with one of length 0, counts as finished and gives 1, so a transition with an
// exit time of up to 1 can leave it immediately.
float AnimationController::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  const Playback& playback = layers_[layer].current;
  float length = LengthOf(StateOf(layer, playback));
  return length > 0.0f ? static_cast<float>(playback.time / length) : 1.0f;
}

bool AnimationController::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

float AnimationController::ClipLength(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return LengthOf(StateOf(layer, layers_[layer].current));
}

float AnimationController::ClipFrameRate(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  const State* state = StateOf(layer, layers_[layer].current);
  return state && state->clip ? state->clip->FrameRate() : 0.0f;
}

// --- update -------------------------------------------------------------------------------------

void AnimationController::Update(float seconds) {
  EnsureBuilt();
  if (!built_) return;
  // Holding the old asset also keeps its address from being reused, so the comparison after the
  // events cannot mistake a new asset for it.
  auto asset = built_;
  double step = static_cast<double>(seconds) * speed_;
  for (size_t i = 0; i < layers_.size(); ++i) {
    int layer = static_cast<int>(i);
    Advance(layer, layers_[i].current, step);
    if (layers_[i].fading) {
      Advance(layer, layers_[i].leaving, step);
      // Fades run on the controller's speed but not on the state's own speed: with a Speed of 2, a
      // fade of 0.5 seconds takes 0.25. At Speed 0 both clips and fades stand still.
      layers_[i].fadeElapsed += step;
      if (layers_[i].fadeElapsed >= layers_[i].fadeDuration) layers_[i].fading = false;
    }
    // An event may have replaced the asset: the new one starts fresh next frame.
    if (built_ != asset) return;
    // No transition is looked for while a fade runs, but one can be taken in the same update in
    // which the fade ends.
    if (!layers_[i].fading) TakeTransition(layer);
  }
  ApplyPose();
}

void AnimationController::Advance(int layer, Playback& playback, double seconds) {
  const State* state = StateOf(layer, playback);
  if (!state) return;
  double from = playback.time;
  // The new time and the cleared flag are stored before the events fire, because a handler may
  // call Play and overwrite this playback; writing afterwards would undo that.
  playback.time += seconds * state->speed;
  bool inclusive = playback.fresh;
  playback.fresh = false;
  FireEvents(*state, from, playback.time, inclusive);
}

// Fires the events in the span from `from` to `to`. The start is left out unless `inclusive` is
// set, since the previous step already fired what lay on it. Time running backwards fires nothing.
void AnimationController::FireEvents(const State& state, double from, double to, bool inclusive) {
  if (!state.clip || state.clip->Events().empty() || to < from) return;
  const AnimationClip& clip = *state.clip;
  double length = clip.Length();
  auto due = [&](double at, double start, double end) {
    return (inclusive ? at >= start : at > start) && at <= end;
  };
  std::vector<const AnimationClip::Event*> firing;
  if (!clip.Loops() || length <= 0.0) {
    // Playback time goes on growing after a clip that does not loop has ended. Clamping both ends
    // to the length makes the span empty from then on, so an event at the very end does not fire
    // again.
    double start = std::min(from, length), end = std::min(to, length);
    if (start == end && !inclusive) return;
    for (const auto& event : clip.Events())
      if (due(event.time, start, end)) firing.push_back(&event);
  } else {
    // Goes through each pass the step touches. With length 1 and an event at 0.25, a step from 0.9
    // to 1.3 covers passes 0 and 1; the event lies at 0.25 and 1.25, and the second one fires. A
    // step longer than the clip can fire the same event several times.
    for (double pass = std::floor(from / length); pass <= std::floor(to / length); ++pass)
      for (const auto& event : clip.Events())
        // On a loop the clip's end is the next pass's start: fire it there only.
        if (event.time < length && due(pass * length + event.time, from, to))
          firing.push_back(&event);
  }
  // Events are fired after the search, holding the clip: a handler may play another state or
  // replace the asset (and so drop the clip).
  auto keepClip = state.clip;
  for (const auto* event : firing) Node().SendMessage(event->method, event->argument);
}

// The conditions must hold together, and an empty list holds. Triggers are only read here;
// TakeTransition resets them once the transition is certain.
bool AnimationController::ConditionsHold(
    const AnimationControllerAsset::Transition& transition) const {
  for (const auto& condition : transition.conditions) {
    float value = values_[condition.parameter].number;
    bool holds = false;
    switch (condition.mode) {
      case ConditionMode::If:
        holds = value != 0.0f;
        break;
      case ConditionMode::IfNot:
        holds = value == 0.0f;
        break;
      case ConditionMode::Greater:
        holds = value > condition.threshold;
        break;
      case ConditionMode::Less:
        holds = value < condition.threshold;
        break;
      case ConditionMode::Equals:
        holds = value == condition.threshold;
        break;
      case ConditionMode::NotEquals:
        holds = value != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void AnimationController::TakeTransition(int layer) {
  const Layer& definition = built_->Layers()[layer];
  int current = layers_[layer].current.state;
  float normalized = NormalizedTime(layer);
  // The asset's order is the priority: the first transition that fits is taken and the rest wait
  // for a later update.
  for (const auto& transition : definition.transitions) {
    // A negative `from` means any state. Such a transition is skipped when its target is already
    // current, or it would restart that state again and again while its conditions hold. A
    // transition that names its `from` may lead back to the same state.
    if (transition.from >= 0 && transition.from != current) continue;
    if (transition.from < 0 && transition.to == current) continue;
    if (!transition.hasExitTime && transition.conditions.empty()) continue;
    if (transition.hasExitTime && normalized < transition.exitTime) continue;
    if (!ConditionsHold(transition)) continue;
    // Triggers are used up by the transition that tests them. Layers are updated in order, so a
    // later layer no longer sees a trigger that an earlier one took in the same update.
    for (const auto& condition : transition.conditions)
      if (values_[condition.parameter].type == ParameterType::Trigger)
        values_[condition.parameter].number = 0.0f;
    Enter(layer, transition.to, transition.offset, transition.duration);
    return;
  }
}

// Finds the node a curve drives and remembers it per clip and curve, which saves a path search on
// each frame. When the stored reference gives no node the path is searched again, so a child that
// is added later still gets animated.
SceneNode* AnimationController::CurveNode(const AnimationClip& clip, size_t curve) {
  auto found = std::find_if(clipNodes_.begin(), clipNodes_.end(),
                            [&](const ClipNodes& nodes) { return nodes.clip == &clip; });
  if (found == clipNodes_.end())
    found = clipNodes_.insert(clipNodes_.end(),
                              {&clip, std::vector<Ref<SceneNode>>(clip.Curves().size())});
  Ref<SceneNode>& bound = found->nodes[curve];
  if (SceneNode* node = bound.Get()) return node;
  const std::string& path = clip.Curves()[curve].path;
  SceneNode* node = path.empty() ? &Node() : Node().FindChild(path);
  bound = node;
  return node;
}

void AnimationController::ApplyPose() {
  // The signed difference of two angles, in (-180, 180].
  auto shortest = [](float degrees) { return degrees - 360.0f * std::round(degrees / 360.0f); };
  // The scratch lists are members so that their memory is reused from frame to frame.
  std::vector<Target>& targets = targets_;
  targets.clear();
  // Gives the index of the entry for a node and property, reading the node's present value on
  // first use. Later layers then build on the blended value instead of the node's. It is an index
  // and not a pointer because push_back may move the entries.
  auto targetFor = [&](SceneNode* node, const PropertyBinding* binding) {
    for (size_t i = 0; i < targets.size(); ++i)
      if (targets[i].node == node && targets[i].binding == binding) return i;
    Target target{node, binding};
    target.readable = binding->read(*node, target.value);
    targets.push_back(target);
    return targets.size() - 1;
  };

  for (size_t i = 0; i < layers_.size(); ++i) {
    const LayerRun& run = layers_[i];
    float layerWeight = i == 0 ? 1.0f : run.weight;
    if (layerWeight <= 0.0f) continue;
    float blend = run.fading && run.fadeDuration > 0.0
                      ? static_cast<float>(std::min(1.0, run.fadeElapsed / run.fadeDuration))
                      : 1.0f;
    // The two weights add up to 1 during a fade: 0.125 seconds into a fade of 0.5, the current
    // state has 0.25 and the one being left 0.75.
    std::pair<const Playback*, float> parts[2] = {{&run.current, blend},
                                                  {&run.leaving, run.fading ? 1.0f - blend : 0}};
    std::vector<Accumulated>& layerPose = layerPose_;
    layerPose.clear();
    for (const auto& [playback, weight] : parts) {
      const State* state = StateOf(static_cast<int>(i), *playback);
      if (weight <= 0.0f || !state || !state->clip) continue;
      const AnimationClip& clip = *state->clip;
      double length = clip.Length();
      double at = clip.Loops() && length > 0.0 ? std::fmod(playback->time, length)
                                               : std::clamp(playback->time, 0.0, length);
      for (size_t k = 0; k < clip.Curves().size(); ++k) {
        const AnimationClip::Curve& curve = clip.Curves()[k];
        SceneNode* node = CurveNode(clip, k);
        if (!node) continue;
        size_t target = targetFor(node, curve.binding);
        if (!targets[target].readable) continue;
        auto found = std::find_if(layerPose.begin(), layerPose.end(),
                                  [target](const Accumulated& a) { return a.target == target; });
        if (found == layerPose.end()) found = layerPose.insert(layerPose.end(), {target});
        float value = curve.Evaluate(static_cast<float>(at));
        int c = curve.channel;
        if (curve.binding->angular) {
          // Angles are summed relative to the first one seen, so that the average does not go the
          // long way round. With 350 first, a 10 is counted as 370; at equal weights the average
          // is 360, not 180.
          if (found->weight[c] == 0.0f) found->first[c] = value;
          value = found->first[c] + shortest(value - found->first[c]);
        }
        found->sum[c] += weight * value;
        found->weight[c] += weight;
      }
    }
    for (const Accumulated& pose : layerPose) {
      Target& target = targets[pose.target];
      for (int c = 0; c < 4; ++c) {
        if (pose.weight[c] <= 0.0f) continue;
        // Dividing by the weight gives the average of the states that drive this channel, and that
        // weight then limits how far the value moves. If only the state being left drives it, with
        // weight 0.75 and value 10 over a present value of 2, the change is 8 and the result on a
        // full layer is 2 + 8 * 0.75 = 8.
        float change = pose.sum[c] / pose.weight[c] - target.value[c];
        if (target.binding->angular) change = shortest(change);
        float amount = layerWeight * std::min(1.0f, pose.weight[c]);
        target.value[c] += change * amount;
        target.touched = true;
      }
    }
  }
  // Writing once after the last layer means a node never receives a half-blended value. Channels
  // that no curve drives are written back as they were read.
  for (Target& target : targets)
    if (target.touched) target.binding->write(*target.node, target.value);
}

}  // namespace engine
