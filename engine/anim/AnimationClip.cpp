/*
 * Turns the JSON text of a clip into a read-only AnimationClip and samples its curves. LoadAsset
 * reads the file and hands the text to FromJson, which reads the settings, the curves and the
 * events in turn and then works out the length. The helpers report a bad value by throwing
 * FieldError; FromJson catches it and throws a LoadError that adds the file and the entry at
 * fault. Keys and events end up sorted by time and a curve has at least one key, which Evaluate
 * relies on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/AssetCache.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"

namespace engine {

namespace {

using json = nlohmann::json;

// A property name resolved against the global table. `binding` is a plain pointer to the table's
// entry, and the finished curves carry it on.
struct Target {
  const PropertyBinding* binding;
  std::string property;
  int channel;  // -1: every channel, keys give arrays
};

// The whole name is tried before the split at the last dot, because registered names may contain
// dots themselves: "Image.color" is found as it stands, "Image.color.a" as "Image.color" with
// channel 3. A one-channel property gets channel 0 instead of -1, so its keys are plain numbers. A
// suffix beyond the binding's channel count makes the property unknown.
Target ResolveProperty(const std::string& name) {
  const auto& table = AnimatedProperties::Global();
  if (const PropertyBinding* whole = table.Find(name))
    return {whole, name, whole->channels == 1 ? 0 : -1};
  if (size_t dot = name.rfind('.'); dot != std::string::npos) {
    int channel = ChannelIndex(std::string_view(name).substr(dot + 1));
    const PropertyBinding* binding = table.Find(std::string_view(name).substr(0, dot));
    if (binding && channel >= 0 && channel < binding->channels)
      return {binding, name.substr(0, dot), channel};
  }
  throw FieldError("unknown property '" + name + "'");
}

float Number(const json& value, const char* what) {
  if (!value.is_number())
    throw FieldError(std::string(what) + " must be a number, got " + value.dump());
  return value.get<float>();
}

// One JSON entry gives one curve per channel it drives. A whole property of 3 channels with the
// key [0.5, [1, 2, 3]] becomes curves for channels 0, 1 and 2 with the values 1, 2 and 3 at 0.5; a
// name with a channel suffix gives a single curve.
std::vector<AnimationClip::Curve> ReadCurve(const json& entry) {
  if (!entry.is_object()) throw FieldError("expected an object");
  Target target = ResolveProperty(entry.value("property", std::string()));
  std::string interpolation = entry.value("interpolation", std::string("linear"));
  if (interpolation != "linear" && interpolation != "step")
    throw FieldError("interpolation must be \"linear\" or \"step\", got \"" + interpolation + "\"");
  const json& keys = entry.contains("keys") ? entry["keys"] : json::array();
  if (!keys.is_array() || keys.empty()) throw FieldError("a curve needs at least one key");

  int first = target.channel < 0 ? 0 : target.channel;
  int count = target.channel < 0 ? target.binding->channels : 1;
  std::vector<AnimationClip::Curve> curves(count);
  for (int i = 0; i < count; ++i) {
    curves[i].path = entry.value("path", std::string());
    curves[i].property = target.property;
    curves[i].binding = target.binding;
    curves[i].channel = first + i;
    curves[i].step = interpolation == "step";
  }
  for (size_t k = 0; k < keys.size(); ++k) {
    const json& key = keys[k];
    if (!key.is_array() || key.size() != 2)
      throw FieldError("key " + std::to_string(k) + " must be [time, value]");
    float time = Number(key[0], "a key time");
    const json& value = key[1];
    if (count == 1) {
      curves[0].keys.push_back({time, Number(value, "a key value")});
      continue;
    }
    if (!value.is_array() || static_cast<int>(value.size()) != count)
      throw FieldError("key " + std::to_string(k) + " of '" + target.property + "' needs " +
                       std::to_string(count) + " values");
    for (int i = 0; i < count; ++i) curves[i].keys.push_back({time, Number(value[i], "a value")});
  }
  // Sorting waits until the keys are read, so that key numbers in errors match the file. It is
  // stable: of two keys at the same time, the later one in the file stays later, which lets a
  // curve jump.
  for (auto& curve : curves)
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
  return curves;
}

AnimationClip::Event ReadEvent(const json& entry) {
  if (!entry.is_object()) throw FieldError("expected an object");
  AnimationClip::Event event;
  // A missing time arrives as a JSON null, which Number rejects, so the time is as mandatory as
  // the method.
  event.time = Number(entry.value("time", json()), "the event time");
  event.method = entry.value("method", std::string());
  if (event.method.empty()) throw FieldError("an event needs a method name");
  if (entry.contains("argument")) event.argument = detail::ReadMethodArg(entry["argument"]);
  return event;
}

}  // namespace

float AnimationClip::Curve::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the first and the last key, so both neighbours
  // exist. With the keys [0, 0] and [0.5, 90], time 0.25 gives t = 0.5 and the value 45; a step
  // curve still gives 0.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  if (step || b.time <= a.time) return a.value;
  float t = (time - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * t;
}

std::shared_ptr<const AnimationClip> AnimationClip::LoadAsset(AssetCache& assets,
                                                              const std::string& assetPath) {
  auto file = assets.FileOf(kFolder, assetPath, kExtension);
  std::ifstream in(file);
  if (!in) throw LoadError(file.string(), "", "cannot open the clip file");
  std::stringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), file.string(), assetPath);
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const std::string& text,
                                                             const std::string& file,
                                                             std::string assetPath) {
  json root = JsonFile::Parse(text, file);
  if (!root.is_object()) throw LoadError(file, "", "a clip file holds one JSON object");
  auto clip = std::make_shared<AnimationClip>();
  clip->assetPath_ = std::move(assetPath);
  std::string where;
  // `where` is set ahead of the part being read, so both handlers can say what failed: a fault in
  // the third curve starts with "curve 2: ". The json::exception handler covers what the library
  // itself throws, such as for a "path" that is not a string.
  try {
    where = "frameRate";
    if (root.contains("frameRate")) clip->frameRate_ = Number(root["frameRate"], "frameRate");
    if (clip->frameRate_ <= 0) throw FieldError("frameRate must be above 0");
    where = "loop";
    if (root.contains("loop")) FieldCodec<bool>::Read(root["loop"], clip->loop_, nullptr);
    const json& curves = root.contains("curves") ? root["curves"] : json::array();
    for (size_t i = 0; i < curves.size(); ++i) {
      where = "curve " + std::to_string(i);
      for (Curve& curve : ReadCurve(curves[i])) clip->curves_.push_back(std::move(curve));
    }
    const json& events = root.contains("events") ? root["events"] : json::array();
    for (size_t i = 0; i < events.size(); ++i) {
      where = "event " + std::to_string(i);
      clip->events_.push_back(ReadEvent(events[i]));
    }
    where = "length";
    float last = 0.0f;
    // back() is the latest key because ReadCurve sorted them and refused an empty list. A length
    // given in the file wins over `last`, even when it is shorter.
    for (const Curve& curve : clip->curves_) last = std::max(last, curve.keys.back().time);
    for (const Event& event : clip->events_) last = std::max(last, event.time);
    clip->length_ = root.contains("length") ? Number(root["length"], "length") : last;
    if (clip->length_ < 0) throw FieldError("length must not be negative");
  } catch (const FieldError& error) {
    throw LoadError(file, "", where + ": " + error.what());
  } catch (const json::exception& error) {
    throw LoadError(file, "", where + ": " + error.what());
  }
  // Stable, so events at the same time keep the order of the file, which is also the order they
  // fire in.
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  return clip;
}

}  // namespace engine
