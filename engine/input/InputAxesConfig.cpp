/*
 * Reads named input axes from a JSON "axes" list and computes how an axis value ramps towards its
 * target over time. FromFile loads the text and FromJson parses it, giving each entry to an
 * AxisReader that checks the fields and fills an InputAxis. The first bad entry ends the load with
 * an InputError naming the source and the axis. RampStep keeps no state: the caller passes in the
 * current value and stores the result.
 */
#include "engine/input/InputAxesConfig.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads one axis entry. It holds references to the caller's JSON and source text, so it must not
// outlive them.
class AxisReader {
 public:
  AxisReader(const json& entry, std::string_view source, std::size_t index)
      : entry_(entry), source_(source), index_(index) {}

  InputAxis Read() {
    if (!entry_.is_object()) Fail("is not an object");
    InputAxis axis;
    axis.name = String("name", true);
    // Kept for Fail, which names the axis by its position until this is set, and also when the
    // name is empty.
    name_ = axis.name;
    axis.negativeKeys = Names<Key>("negativeKeys", KeyFromName);
    axis.positiveKeys = Names<Key>("positiveKeys", KeyFromName);
    axis.mouseButtons = Names<MouseButton>("mouseButtons", MouseButtonFromName);
    axis.gamepadButtons = Names<GamepadButton>("gamepadButtons", GamepadButtonFromName);
    if (const std::string pointer = String("pointer", false); !pointer.empty()) {
      axis.pointer = PointerFromName(pointer);
    }
    // The axis's own default is passed as the fallback, so a missing field leaves it unchanged.
    axis.pointerScale = Number("pointerScale", axis.pointerScale);
    if (const std::string pad = String("gamepadAxis", false); !pad.empty()) {
      axis.gamepadAxis = GamepadAxisFromName(pad);
      if (!axis.gamepadAxis) Fail("has unknown gamepadAxis \"" + pad + "\"");
    }
    axis.gamepadScale = Number("gamepadScale", axis.gamepadScale);
    axis.deadZone = Number("deadZone", axis.deadZone);
    // The range includes 0 but not 1.
    if (axis.deadZone < 0.0f || axis.deadZone >= 1.0f) Fail("has a deadZone outside 0..1");
    axis.sensitivity = Number("sensitivity", axis.sensitivity);
    axis.gravity = Number("gravity", axis.gravity);
    if (axis.sensitivity < 0.0f || axis.gravity < 0.0f) {
      Fail("has a negative sensitivity or gravity");
    }
    if (entry_.contains("snap")) {
      if (!entry_["snap"].is_boolean()) Fail("has a \"snap\" that is not true/false");
      axis.snap = entry_["snap"].get<bool>();
    }
    return axis;
  }

 private:
  std::string String(const char* field, bool required) {
    if (!entry_.contains(field)) {
      if (required) Fail(std::string("has no \"") + field + "\"");
      return {};
    }
    if (!entry_[field].is_string()) Fail(std::string("has a \"") + field + "\" that is not text");
    return entry_[field].get<std::string>();
  }

  float Number(const char* field, float fallback) {
    if (!entry_.contains(field)) return fallback;
    if (!entry_[field].is_number())
      Fail(std::string("has a \"") + field + "\" that is not a number");
    return entry_[field].get<float>();
  }

  template <typename T, typename Parse>
  std::vector<T> Names(const char* field, Parse parse) {
    // A missing list means no entries, but a single bad entry rejects the whole axis. Entries that
    // are not text become nullopt and so share the error for unknown names; dump() can print
    // either kind.
    std::vector<T> values;
    if (!entry_.contains(field)) return values;
    if (!entry_[field].is_array()) Fail(std::string("has a \"") + field + "\" that is not a list");
    for (const json& name : entry_[field]) {
      const std::optional<T> value =
          name.is_string() ? parse(name.get<std::string>()) : std::nullopt;
      if (!value) Fail(std::string("lists unknown ") + field + " entry " + name.dump());
      values.push_back(*value);
    }
    return values;
  }

  PointerSource PointerFromName(const std::string& name) {
    if (name == "MotionX") return PointerSource::MotionX;
    if (name == "MotionY") return PointerSource::MotionY;
    if (name == "Wheel") return PointerSource::Wheel;
    Fail("has unknown pointer \"" + name + "\" (MotionX, MotionY or Wheel)");
  }

  [[noreturn]] void Fail(const std::string& what) const {
    const std::string which =
        name_.empty() ? "axis #" + std::to_string(index_) : "axis \"" + name_ + "\"";
    throw InputError(std::string(source_) + ": " + which + " " + what);
  }

  const json& entry_;
  std::string_view source_;
  std::size_t index_;
  std::string name_;
};

}  // namespace

InputAxesConfig InputAxesConfig::FromJson(std::string_view text, std::string_view source) {
  json root;
  try {
    root = JsonFile::Parse(text, std::string(source));
  } catch (const LoadError& failure) {
    throw InputError(failure.what());
  }
  if (!root.is_object() || !root.contains("axes") || !root["axes"].is_array()) {
    throw InputError(std::string(source) + ": needs an \"axes\" list");
  }
  InputAxesConfig config;
  for (std::size_t i = 0; i < root["axes"].size(); ++i) {
    InputAxis axis = AxisReader(root["axes"][i], source, i).Read();
    // Looks among the axes added so far, which keeps names unique and makes Find's first match the
    // only one.
    if (config.Find(axis.name)) {
      throw InputError(std::string(source) + ": axis \"" + axis.name + "\" is defined twice");
    }
    config.axes_.push_back(std::move(axis));
  }
  return config;
}

InputAxesConfig InputAxesConfig::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), file.string());
}

namespace {

// Lands exactly on the target instead of passing it: from 0.9 to 1 with a step of 0.3 gives 1,
// from 0.2 gives 0.5. maxStep must not be negative.
float MoveTowards(float value, float target, float maxStep) {
  if (std::abs(target - value) <= maxStep) return target;
  return value + (target > value ? maxStep : -maxStep);
}

}  // namespace

// A sensitivity of 0 turns ramping off in both directions, so gravity then has no effect. With
// ramping on, a gravity of 0 holds the value after release, as the step towards 0 is 0.
float InputAxis::RampStep(float value, float target, float seconds) const {
  if (sensitivity <= 0.0f) return target;
  if (target == 0.0f) return MoveTowards(value, 0.0f, gravity * seconds);
  // The product is negative only when the value and target have opposite signs. From -0.5 towards
  // 1 with a sensitivity of 3 over 0.1 seconds, snap restarts at 0 and gives 0.3; without it the
  // result is -0.2.
  if (snap && value * target < 0.0f) value = 0.0f;
  return MoveTowards(value, target, sensitivity * seconds);
}

// The match is exact, including case. The pointer refers to an element of axes_, so it must not be
// kept longer than the config.
const InputAxis* InputAxesConfig::Find(std::string_view name) const {
  for (const InputAxis& axis : axes_) {
    if (axis.name == name) return &axis;
  }
  return nullptr;
}

}  // namespace engine
