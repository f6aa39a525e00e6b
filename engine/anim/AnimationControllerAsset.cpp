/*
 * Turns a controller's JSON file into an AnimationControllerAsset. LoadAsset finds and parses the
 * file, then hands an empty asset to ControllerAssetReader, which walks the JSON top down and
 * swaps every name for an index: conditions point into the parameters, transitions into the states
 * of their own layer. Parameters are therefore read before layers, and a layer's states before its
 * default state and transitions. Each reading step throws FieldError with only the reason. The
 * reader's where_ keeps the place, and LoadAsset joins the two with the file name into one
 * LoadError.
 */
#include "engine/anim/AnimationControllerAsset.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/AssetCache.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"

namespace engine {

using json = nlohmann::json;

// Reads the file into an asset, naming the part of the file that is wrong.
class ControllerAssetReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader. The asset should be
  // empty, since Read appends to it.
  ControllerAssetReader(AssetCache& assets, AnimationControllerAsset& asset)
      : assets_(assets), asset_(asset) {}

  // Parameters go first because ReadCondition looks them up in asset_ while the layers are read. A
  // throw leaves the asset partly filled, and LoadAsset then drops it.
  void Read(const json& root) {
    if (!root.is_object()) throw FieldError("a controller file holds one JSON object");
    const json& parameters = Member(root, "parameters");
    for (size_t i = 0; i < parameters.size(); ++i) {
      Scope scope(where_, "parameter " + std::to_string(i));
      asset_.parameters_.push_back(ReadParameter(parameters[i]));
    }
    const json& layers = Member(root, "layers");
    // Member gives an empty array for a missing key, so this rejects both an absent "layers" and
    // an empty one.
    if (layers.empty()) throw FieldError("a controller needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) {
      Scope scope(where_, "layer " + std::to_string(i));
      asset_.layers_.push_back(ReadLayer(layers[i]));
    }
  }

  // Empty when the error lies outside any parameter or layer. LoadAsset then leaves out the place.
  const std::string& Where() const { return where_; }

 private:
  // Adds one part to where_ for the length of a block. Nested scopes build a path such as "layer
  // 0, transition 2, condition 1", with the numbers counted from 0.
  struct Scope {
    Scope(std::string& where, const std::string& part)
        : where_(where), saved_(where), pending_(std::uncaught_exceptions()) {
      where_ = saved_.empty() ? part : saved_ + ", " + part;
    }
    // Left as it is while an error unwinds, so the error can say where it happened.
    ~Scope() {
      if (std::uncaught_exceptions() == pending_) where_ = saved_;
    }
    std::string& where_;
    std::string saved_;
    // Exceptions in flight when the scope was opened. A different count in the destructor means a
    // throw is leaving this scope, as opposed to a normal end of the block.
    int pending_;
  };

  // Returns a reference into the document, or to one shared empty array when the key is missing,
  // so callers can loop without a check. The contains test must come first: operator[] on a const
  // json object needs the key to exist. A null value counts as present and is an error.
  static const json& Member(const json& object, const char* name) {
    static const json empty = json::array();
    if (!object.contains(name)) return empty;
    const json& value = object[name];
    if (!value.is_array()) throw FieldError(std::string("'") + name + "' must be an array");
    return value;
  }

  // An optional text that is missing comes back empty, so callers treat "" and an absent key
  // alike. A present value of another type throws even when the text is optional.
  static std::string Text(const json& object, const char* name, bool required = true) {
    if (!object.contains(name)) {
      if (required) throw FieldError(std::string("missing '") + name + "'");
      return {};
    }
    if (!object[name].is_string()) throw FieldError(std::string("'") + name + "' must be text");
    return object[name].get<std::string>();
  }

  // The fallback covers only a missing key; a value of another type, null included, throws. Whole
  // numbers are accepted and converted to float.
  static float Number(const json& object, const char* name, float fallback) {
    if (!object.contains(name)) return fallback;
    if (!object[name].is_number()) throw FieldError(std::string("'") + name + "' must be a number");
    return object[name].get<float>();
  }

  static bool Flag(const json& object, const char* name, bool fallback) {
    if (!object.contains(name)) return fallback;
    if (!object[name].is_boolean())
      throw FieldError(std::string("'") + name + "' must be true or false");
    return object[name].get<bool>();
  }

  AnimationControllerAsset::Parameter ReadParameter(const json& entry) {
    if (!entry.is_object()) throw FieldError("expected an object");
    AnimationControllerAsset::Parameter parameter;
    parameter.name = Text(entry, "name");
    std::string type = Text(entry, "type");
    if (type == "bool")
      parameter.type = ParameterType::Bool;
    else if (type == "float")
      parameter.type = ParameterType::Float;
    else if (type == "int")
      parameter.type = ParameterType::Int;
    else if (type == "trigger")
      parameter.type = ParameterType::Trigger;
    else
      throw FieldError("type must be bool, float, int or trigger, got \"" + type + "\"");
    if (entry.contains("default")) {
      const json& value = entry["default"];
      if (value.is_boolean())
        parameter.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
      else if (value.is_number())
        parameter.defaultValue = value.get<float>();
      else
        throw FieldError("'default' must be a number or true/false");
    }
    // The new parameter is not in the asset yet, so a match here can only be an earlier one.
    if (asset_.FindParameter(parameter.name) >= 0)
      throw FieldError("parameter '" + parameter.name + "' is declared twice");
    return parameter;
  }

  // States are all read before the transitions, so a transition may name any state of the layer,
  // wherever it stands in the list.
  AnimationControllerAsset::Layer ReadLayer(const json& entry) {
    if (!entry.is_object()) throw FieldError("expected an object");
    AnimationControllerAsset::Layer layer;
    layer.name = Text(entry, "name", false);
    layer.weight = Number(entry, "weight", 1.0f);
    const json& states = Member(entry, "states");
    if (states.empty()) throw FieldError("a layer needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
      Scope scope(where_, "state " + std::to_string(i));
      layer.states.push_back(ReadState(states[i]));
      // FindState returns the first match, so any index but the new state's own means the name was
      // taken. With states A, B, A the third gives 0 instead of 2.
      if (layer.FindState(layer.states.back().name) != static_cast<int>(i))
        throw FieldError("state '" + layer.states.back().name + "' is declared twice");
    }
    std::string defaultState = Text(entry, "defaultState", false);
    // Without a name the index keeps its initial 0, the first state, which exists because an empty
    // list was refused above.
    if (!defaultState.empty()) {
      layer.defaultState = layer.FindState(defaultState);
      if (layer.defaultState < 0)
        throw FieldError("default state '" + defaultState + "' is not a state of the layer");
    }
    const json& transitions = Member(entry, "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
      Scope scope(where_, "transition " + std::to_string(i));
      layer.transitions.push_back(ReadTransition(transitions[i], layer));
    }
    // Must be the stable form, as file order decides which transition is tried first within each
    // group. Transitions from Walk, any (1), from Idle, any (2) become any (1), any (2), from
    // Walk, from Idle.
    std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                          [](const auto& t) { return t.from < 0; });
    return layer;
  }

  AnimationControllerAsset::State ReadState(const json& entry) {
    if (!entry.is_object()) throw FieldError("expected an object");
    AnimationControllerAsset::State state;
    state.name = Text(entry, "name");
    state.speed = Number(entry, "speed", 1.0f);
    std::string clip = Text(entry, "clip", false);
    if (!clip.empty()) {
      // A clip's LoadError is rethrown as FieldError so that LoadAsset can add the controller file
      // and the state's place to it. The clip's own message stays at the end.
      try {
        state.clip = assets_.Load<AnimationClip>(clip);
      } catch (const LoadError& error) {
        throw FieldError("cannot load clip '" + clip + "': " + error.what());
      }
    }
    return state;
  }

  AnimationControllerAsset::Transition ReadTransition(
      const json& entry, const AnimationControllerAsset::Layer& layer) {
    if (!entry.is_object()) throw FieldError("expected an object");
    AnimationControllerAsset::Transition transition;
    std::string from = Text(entry, "from", false);
    // Left at -1, any state, when "from" is absent or empty.
    if (!from.empty()) transition.from = StateIndex(layer, from);
    transition.to = StateIndex(layer, Text(entry, "to"));
    transition.hasExitTime = Flag(entry, "hasExitTime", false);
    transition.exitTime = Number(entry, "exitTime", 1.0f);
    // A negative duration becomes 0: -0.5 in the file means no fade.
    transition.duration = std::max(0.0f, Number(entry, "duration", 0.0f));
    transition.offset = Number(entry, "offset", 0.0f);
    const json& conditions = Member(entry, "conditions");
    for (size_t i = 0; i < conditions.size(); ++i) {
      Scope scope(where_, "condition " + std::to_string(i));
      transition.conditions.push_back(ReadCondition(conditions[i]));
    }
    return transition;
  }

  // Throws where FindState would give -1. Stored in "from", that -1 would mean any state, and a
  // misspelt name would silently widen the transition.
  static int StateIndex(const AnimationControllerAsset::Layer& layer, const std::string& name) {
    int index = layer.FindState(name);
    if (index < 0) throw FieldError("'" + name + "' is not a state of the layer");
    return index;
  }

  // Checks the mode against the parameter's type while loading, so a stored condition has a mode
  // that suits its parameter. The parameter is kept as an index into parameters_, whose order must
  // not change afterwards.
  AnimationControllerAsset::Condition ReadCondition(const json& entry) {
    if (!entry.is_object()) throw FieldError("expected an object");
    AnimationControllerAsset::Condition condition;
    std::string name = Text(entry, "parameter");
    condition.parameter = asset_.FindParameter(name);
    if (condition.parameter < 0) throw FieldError("no parameter '" + name + "'");
    ParameterType type = asset_.parameters_[condition.parameter].type;
    std::string mode = Text(entry, "mode", false);
    bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
    // The default depends on the type: a trigger without a mode gets "if", a float or int gets
    // "greater", which with the default threshold of 0 tests for a positive value.
    if (mode.empty()) mode = flag ? "if" : "greater";
    if (mode == "if" && flag)
      condition.mode = ConditionMode::If;
    else if (mode == "ifNot" && flag)
      condition.mode = ConditionMode::IfNot;
    else if (mode == "greater" && !flag)
      condition.mode = ConditionMode::Greater;
    else if (mode == "less" && !flag)
      condition.mode = ConditionMode::Less;
    else if (mode == "equals" && type == ParameterType::Int)
      condition.mode = ConditionMode::Equals;
    else if (mode == "notEquals" && type == ParameterType::Int)
      condition.mode = ConditionMode::NotEquals;
    else
      throw FieldError("mode \"" + mode + "\" does not apply to parameter '" + name + "'");
    condition.threshold = Number(entry, "threshold", 0.0f);
    return condition;
  }

  AssetCache& assets_;
  AnimationControllerAsset& asset_;
  std::string where_;
};

// Compares names exactly, case included, and returns the first match or -1. ReadLayer also calls
// it on a layer still being filled, where it sees just the states read so far.
int AnimationControllerAsset::Layer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Same contract as FindState: exact name, first match, -1 for none. While loading, it sees the
// parameters read so far.
int AnimationControllerAsset::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimationControllerAsset> AnimationControllerAsset::LoadAsset(
    AssetCache& assets, const std::string& assetPath) {
  auto file = assets.FileOf(kFolder, assetPath, kExtension);
  json root = JsonFile::Read(file);
  auto asset = std::make_shared<AnimationControllerAsset>();
  asset->assetPath_ = assetPath;
  // Declared outside the try block so that the handlers can still ask it where the error happened.
  ControllerAssetReader reader(assets, *asset);
  try {
    reader.Read(root);
  } catch (const FieldError& error) {
    std::string where = reader.Where();
    throw LoadError(file.string(), "", (where.empty() ? "" : where + ": ") + error.what());
  } catch (const json::exception& error) {
    std::string where = reader.Where();
    throw LoadError(file.string(), "", (where.empty() ? "" : where + ": ") + error.what());
  }
  return asset;
}

}  // namespace engine
