// AnimationControllerAsset is the state machine an AnimationController runs: parameters, and
// layers each with its states (a clip and a speed) and transitions between them.
//
// File content/controllers/<path>.json (comments allowed):
//   { "parameters": [ {"name": "Fade", "type": "trigger"},          bool, float, int, trigger
//                     {"name": "Velocidad", "type": "float", "default": 0} ],
//     "layers": [ { "name": "Base", "weight": 1,        a layer's weight (layer 0 is always 1)
//                   "defaultState": "Quieto",           default: the first state
//                   "states": [ {"name": "Quieto", "clip": "gente/Quieto", "speed": 1} ],
//                   "transitions": [
//                     { "from": "Quieto",    absent: from any state (checked before the others)
//                       "to": "Andar",
//                       "conditions": [ {"parameter": "Velocidad", "mode": "greater",
//                                        "threshold": 0.1} ],
//                       "hasExitTime": false, "exitTime": 1,   normalized time of "from"
//                       "duration": 0.25,                      cross-fade, seconds
//                       "offset": 0 } ] } ] }                  normalized start time of "to"
// Condition modes: bool and trigger "if" / "ifNot"; float "greater" / "less"; int "greater",
// "less", "equals", "notEquals". A transition fires when all its conditions hold and, with an
// exit time, once the state's normalized time has reached it; a transition with neither
// conditions nor exit time never fires. A state without a clip lasts no time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AssetCache;

enum class ParameterType { Bool, Float, Int, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

class AnimationControllerAsset {
 public:
  static constexpr const char* kFolder = "controllers";
  static constexpr const char* kExtension = ".json";

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1; ints: whole
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be none
    float speed = 1.0f;
  };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
  };
  struct Layer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // any-state ones first, then in file order

    int FindState(std::string_view stateName) const;
  };

  static std::shared_ptr<const AnimationControllerAsset> LoadAsset(AssetCache& assets,
                                                                   const std::string& assetPath);

  const std::string& AssetPath() const { return assetPath_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  int FindParameter(std::string_view name) const;

 private:
  friend class ControllerAssetReader;
  std::string assetPath_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace engine
