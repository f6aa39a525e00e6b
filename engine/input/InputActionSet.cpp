/*
 * Turns the JSON text of an input-action set into maps, actions and bindings, and then finds,
 * enables and updates them. FromFile reads the text and passes it to FromJson, which gives each
 * map entry to its own MapReader. The reader creates the actions before the bindings, because a
 * binding finds its action by name in the map being built. Helpers carry a "where" text down
 * through the steps, so that an error says which file, map and entry it belongs to. The first
 * error ends the load with an InputError, and no partly read set is returned.
 */
#include "engine/input/InputActionSet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Lower(std::string_view text) {
  std::string out;
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
  // values, which a plain char can hold for non-ASCII bytes.
  for (const char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Empty pieces are dropped, so ";Keyboard;;Gamepad" gives "Keyboard" and "Gamepad", and an empty
// text gives no groups.
std::vector<std::string> SplitGroups(const std::string& groups) {
  std::vector<std::string> out;
  std::stringstream stream(groups);
  for (std::string group; std::getline(stream, group, ';');) {
    if (!group.empty()) out.push_back(group);
  }
  return out;
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw InputError(where + " " + what);
}

// A null counts as a missing field. A required field must be present and be text, but an empty
// text passes, which is how a binding can have an empty path.
std::string Text(const json& object, const char* field, const std::string& where, bool required) {
  if (!object.contains(field) || object[field].is_null()) {
    if (required) Fail(where, std::string("has no \"") + field + "\"");
    return {};
  }
  if (!object[field].is_string()) {
    Fail(where, std::string("has a \"") + field + "\" that is not text");
  }
  return object[field].get<std::string>();
}

const json& List(const json& object, const char* field, const std::string& where, bool required) {
  // The result is a reference, so the empty list for a missing field has to outlive the call.
  // Unlike in Text, a null here is an error, because the field is present but is not a list.
  static const json kEmpty = json::array();
  if (!object.contains(field)) {
    if (required) Fail(where, std::string("has no \"") + field + "\" list");
    return kEmpty;
  }
  if (!object[field].is_array()) {
    Fail(where, std::string("has a \"") + field + "\" that is not a list");
  }
  return object[field];
}

bool Flag(const json& object, const char* field, const std::string& where) {
  if (!object.contains(field)) return false;
  if (!object[field].is_boolean()) {
    Fail(where, std::string("has a \"") + field + "\" that is not true/false");
  }
  return object[field].get<bool>();
}

// Runs a parse step and puts `where` in front of its error.
template <typename Step>
auto Guard(const std::string& where, Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const InputError& e) {
    // Only InputError gets the prefix; other exceptions pass through unchanged. Fail does not
    // return, so this branch needs no value.
    Fail(where, e.what());
  }
}

std::vector<InputProcessor> Processors(const json& entry, const std::string& where) {
  return Guard(where,
               [&] { return InputProcessor::ParseList(Text(entry, "processors", where, false)); });
}

std::optional<PressInteraction> Interaction(const json& entry, const std::string& where) {
  return Guard(where, [&] {
    return PressInteraction::ParseList(Text(entry, "interactions", where, false));
  });
}

InputActionType Type(const std::string& type, const std::string& where) {
  if (type == "Value") return InputActionType::Value;
  if (type == "Button") return InputActionType::Button;
  if (type == "PassThrough") return InputActionType::PassThrough;
  Fail(where, "has unknown type \"" + type + "\" (Value, Button or PassThrough)");
}

BoundControl Control(const json& entry, const std::string& path, const std::string& where) {
  BoundControl bound;
  // An empty path is accepted and leaves the control unset, while its processors and groups are
  // still read. Only a path with text that does not parse is an error.
  if (!path.empty()) {
    bound.control = InputControl::Parse(path);
    if (!bound.control) Fail(where, "has an unknown control path");
  }
  bound.processors = Processors(entry, where);
  bound.groups = SplitGroups(Text(entry, "groups", where, false));
  return bound;
}

// The path of a composite is not a control path but a call: a name, compared without regard to
// case, and optional parameters.
void ReadComposite(const std::string& path, const std::string& where, InputBinding& binding) {
  const InputCall call = Guard(where, [&] { return InputCall::Parse(path); });
  const std::string kind = Lower(call.name);
  if (kind == "1daxis") {
    Guard(where, [&] { call.RequireOnly({"minValue", "maxValue"}); });
    binding.kind = InputBinding::Kind::Axis1D;
    binding.minValue = call.Parameter("minValue", -1.0f);
    binding.maxValue = call.Parameter("maxValue", 1.0f);
    // The check runs after the defaults are filled in, so giving only minValue=2 fails against the
    // default maxValue of 1. Equal limits pass.
    if (binding.minValue > binding.maxValue) Fail(where, "has minValue greater than maxValue");
  } else if (kind == "2dvector") {
    Guard(where, [&] { call.RequireOnly({}); });
    binding.kind = InputBinding::Kind::Vector2D;
  } else {
    Fail(where, "is an unknown composite \"" + call.name + "\" (1DAxis or 2DVector)");
  }
}

std::optional<CompositeRole> RoleOf(InputBinding::Kind kind, const std::string& name) {
  // The order matters: the loop below picks a composite's roles by position, 0 and 1 for an axis,
  // 2 to 5 for a vector. Thus "up" on an axis gives nullopt, although the table holds it. Names
  // must be lower case here, as they are compared with the lowered input.
  static const std::pair<std::string_view, CompositeRole> kRoles[] = {
      {"negative", CompositeRole::Negative},
      {"positive", CompositeRole::Positive},
      {"up", CompositeRole::Up},
      {"down", CompositeRole::Down},
      {"left", CompositeRole::Left},
      {"right", CompositeRole::Right}};
  const std::string lower = Lower(name);
  const bool axis = kind == InputBinding::Kind::Axis1D;
  for (std::size_t i = axis ? 0 : 2; i < (axis ? 2 : 6); ++i) {
    if (kRoles[i].first == lower) return kRoles[i].second;
  }
  return std::nullopt;
}

// Reads one map; every error message starts with the file and the map.
class MapReader {
 public:
  MapReader(const json& entry, std::string_view source, std::size_t index)
      : entry_(entry), source_(source) {
    // Until the name has been read, errors can only point to the map by its position, counted from
    // 0.
    where_ = std::string(source_) + ": map #" + std::to_string(index);
  }

  // Good for one call per reader, since the finished map is moved out at the end.
  std::unique_ptr<InputActionMap> Read() {
    if (!entry_.is_object()) Fail(where_, "is not an object");
    const std::string name = Text(entry_, "name", where_, true);
    where_ = std::string(source_) + ": map \"" + name + "\"";
    map_ = std::make_unique<InputActionMap>(name, Text(entry_, "id", where_, false),
                                            std::string(source_));
    ReadActions();
    ReadBindings();
    return std::move(map_);
  }

 private:
  void ReadActions() {
    const json& actions = List(entry_, "actions", where_, true);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const json& action = actions[i];
      std::string where = where_ + ", action #" + std::to_string(i);
      if (!action.is_object()) Fail(where, "is not an object");
      const std::string name = Text(action, "name", where, true);
      where = where_ + ", action \"" + name + "\"";
      // Checked before the action is added, so names stay unique within a map and a binding's
      // action name has one meaning.
      if (map_->FindAction(name)) Fail(where, "appears twice");
      map_->AddAction(std::make_unique<InputAction>(
          name, Text(action, "id", where, false), Type(Text(action, "type", where, true), where),
          Text(action, "expectedControlType", where, false), Processors(action, where),
          Interaction(action, where)));
    }
  }

  // Composites are written flat: one composite entry, then its parts as separate entries. The
  // composite is held in composite_ while its parts arrive and is added to its action when the
  // next entry that is not a part is met. For a composite, "negative", "positive" and then a stick
  // binding, the first three become one binding, added when the fourth is read.
  void ReadBindings() {
    const json& bindings = List(entry_, "bindings", where_, false);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      const json& entry = bindings[i];
      std::string where = where_ + ", binding #" + std::to_string(i);
      if (!entry.is_object()) Fail(where, "is not an object");
      const std::string path = Text(entry, "path", where, true);
      where += " (\"" + path + "\")";
      // Tested before "action" is required, since a part may leave it out and take the action of
      // its composite. An entry flagged both as part and as composite is read as a part.
      if (Flag(entry, "isPartOfComposite", where)) {
        AddPart(entry, path, where);
        continue;
      }
      // Must come before composite_ is assigned below, or a composite directly followed by another
      // would be overwritten and lost. It also keeps the bindings of an action in file order.
      FinishComposite();
      const std::string actionName = Text(entry, "action", where, true);
      InputAction* action = map_->FindAction(actionName);
      if (!action) Fail(where, "names unknown action \"" + actionName + "\"");
      InputBinding binding;
      const auto interaction = Interaction(entry, where);
      if (Flag(entry, "isComposite", where)) {
        ReadComposite(path, where, binding);
        binding.processors = Processors(entry, where);
        composite_ = Pending{action, std::move(binding), interaction};
      } else {
        binding.single = Control(entry, path, where);
        action->AddBinding(std::move(binding), interaction);
      }
    }
    // A composite at the end of the list has no later entry to complete it.
    FinishComposite();
  }

  // Adds a control to the pending composite. Processors and groups of the part stay with its own
  // control; interactions are read from the composite entry only.
  void AddPart(const json& entry, const std::string& path, const std::string& where) {
    if (!composite_) Fail(where, "is a composite part with no composite before it");
    const std::string actionName = Text(entry, "action", where, false);
    if (!actionName.empty() && actionName != composite_->action->Name()) {
      Fail(where, "is a part of a composite of \"" + composite_->action->Name() +
                      "\" but names action \"" + actionName + "\"");
    }
    const std::string name = Text(entry, "name", where, true);
    const auto role = RoleOf(composite_->binding.kind, name);
    if (!role) Fail(where, "has part name \"" + name + "\" that its composite does not have");
    composite_->binding.parts.emplace_back(*role, Control(entry, path, where));
  }

  void FinishComposite() {
    if (!composite_) return;
    composite_->action->AddBinding(std::move(composite_->binding), composite_->interaction);
    // Cleared so that a part following a plain binding is reported as having no composite, instead
    // of joining an earlier one.
    composite_.reset();
  }

  struct Pending {
    // Not owned: the action belongs to map_, which keeps it alive while its bindings are read.
    InputAction* action;
    InputBinding binding;
    std::optional<PressInteraction> interaction;
  };

  // This and source_ refer to the caller's data, so a reader must not outlive the parsed JSON or
  // the source text. FromJson uses each reader as a temporary.
  const json& entry_;
  std::string_view source_;
  std::string where_;
  std::unique_ptr<InputActionMap> map_;
  std::optional<Pending> composite_;
};

}  // namespace

InputActionSet InputActionSet::FromJson(std::string_view text, std::string_view source) {
  json root;
  try {
    root = JsonFile::Parse(text, std::string(source));
  } catch (const LoadError& failure) {
    // Rethrown as InputError, so callers handle malformed JSON and bad content as one type.
    throw InputError(failure.what());
  }
  const std::string where(source);
  if (!root.is_object()) Fail(where + ":", "is not a JSON object");
  InputActionSet set;
  set.source_ = where;
  set.name_ = Text(root, "name", where + ": the set", false);
  for (const json& scheme : List(root, "controlSchemes", where + ": the set", false)) {
    // Schemes are read leniently: an entry without a text name is skipped, not reported.
    if (scheme.is_object() && scheme.contains("name") && scheme["name"].is_string()) {
      set.controlSchemes_.push_back(scheme["name"].get<std::string>());
    }
  }
  const json& maps = List(root, "maps", where + ": the set", true);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    auto map = MapReader(maps[i], source, i).Read();
    // Map names must be unique, because lookups stop at the first match.
    if (set.FindMap(map->Name())) {
      Fail(where + ": map \"" + map->Name() + "\"", "appears twice");
    }
    set.maps_.push_back(std::move(map));
  }
  return set;
}

InputActionSet InputActionSet::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), file.string());
}

InputActionMap* InputActionSet::FindMap(std::string_view name) const {
  for (const auto& map : maps_) {
    if (map->Name() == name) return map.get();
  }
  return nullptr;
}

InputActionMap& InputActionSet::Map(std::string_view name) const {
  if (InputActionMap* map = FindMap(name)) return *map;
  throw InputError(source_ + ": no action map \"" + std::string(name) + "\"");
}

// The split is at the first slash: "Player/Interact" looks for "Interact" in map "Player" alone,
// and "a/b/c" looks for "b/c" in map "a". An unknown map gives nullptr without trying the others.
// With no slash, the first map that has the name wins, so an action of the same name in a later
// map needs the "map/action" form.
InputAction* InputActionSet::FindAction(std::string_view name) const {
  const std::size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    const InputActionMap* map = FindMap(name.substr(0, slash));
    return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
  }
  for (const auto& map : maps_) {
    if (InputAction* action = map->FindAction(name)) return action;
  }
  return nullptr;
}

InputAction& InputActionSet::Action(std::string_view name) const {
  if (InputAction* action = FindAction(name)) return *action;
  throw InputError(source_ + ": no action \"" + std::string(name) + "\"");
}

// The pointers are borrowed from the maps. They stay valid when the set is moved, because each map
// and action has its own allocation.
std::vector<InputAction*> InputActionSet::Actions() const {
  std::vector<InputAction*> actions;
  for (const auto& map : maps_) {
    for (const auto& action : map->Actions()) actions.push_back(action.get());
  }
  return actions;
}

bool InputActionSet::Contains(const InputAction& action) const {
  const auto actions = Actions();
  // Compares addresses, so an action of the same name from another set, or from a second load of
  // the same file, is not contained.
  return std::find(actions.begin(), actions.end(), &action) != actions.end();
}

void InputActionSet::Enable() {
  for (const auto& map : maps_) map->Enable();
}

void InputActionSet::Disable() {
  for (const auto& map : maps_) map->Disable();
}

bool InputActionSet::IsEnabled() const {
  return std::any_of(maps_.begin(), maps_.end(), [](const auto& map) { return map->IsEnabled(); });
}

void InputActionSet::Update(const InputState& state) {
  for (const auto& map : maps_) map->Update(state, filter_);
}

}  // namespace engine
