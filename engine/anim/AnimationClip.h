// AnimationClip is a keyframed animation asset: curves that drive properties of a node and of the
// nodes below it (see AnimatedProperties.h for what can be driven), and events that call a
// method of the animated node's scripts by name at a time of the clip.
//
// File content/clips/<path>.json (comments allowed):
//   { "length": 1.0,        seconds; default: the last key or event time
//     "frameRate": 30,      frames per second the clip was authored at (default 60)
//     "loop": false,
//     "curves": [ { "path": "Brazo/Mano",          relative node path; "" is the animated node
//                   "property": "rotation.y",      a property channel, or a whole property
//                   "interpolation": "linear",     or "step" (holds each key until the next)
//                   "keys": [[0, 0], [0.5, 90]] }  [time, value]; [time, [v0, v1, ...]] for a
//                 ],                               whole property
//     "events": [ { "time": 1.0, "method": "CambiaNivel", "argument": "Nivel2" } ] }
// Before the first key a curve holds the first value, after the last key the last value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/MethodArg.h"

namespace engine {

class AssetCache;

class AnimationClip {
 public:
  static constexpr const char* kFolder = "clips";
  static constexpr const char* kExtension = ".json";

  struct Key {
    float time;
    float value;
  };
  struct Curve {
    std::string path;
    std::string property;
    const PropertyBinding* binding = nullptr;
    int channel = 0;
    bool step = false;
    std::vector<Key> keys;  // by time

    float Evaluate(float time) const;
  };
  struct Event {
    float time;
    std::string method;
    MethodArg argument;
  };

  static std::shared_ptr<const AnimationClip> LoadAsset(AssetCache& assets,
                                                        const std::string& assetPath);
  // Reads a clip from its JSON text; throws LoadError naming `file` and what is wrong.
  static std::shared_ptr<const AnimationClip> FromJson(const std::string& text,
                                                       const std::string& file,
                                                       std::string assetPath = {});

  const std::string& AssetPath() const { return assetPath_; }
  float Length() const { return length_; }
  float FrameRate() const { return frameRate_; }
  bool Loops() const { return loop_; }
  const std::vector<Curve>& Curves() const { return curves_; }
  const std::vector<Event>& Events() const { return events_; }  // by time

 private:
  std::string assetPath_;
  float length_ = 0.0f;
  float frameRate_ = 60.0f;
  bool loop_ = false;
  std::vector<Curve> curves_;
  std::vector<Event> events_;
};

}  // namespace engine
