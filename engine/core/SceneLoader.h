// SceneLoader loads scenes by name or build index and reports the active scene. A load requested
// during a frame happens at the end of that frame; several requests in one frame make one load,
// the last. A null, empty or unknown name logs an error and loads nothing. The build list comes
// from content/project.json ("buildList"), and scene files are content/scenes/<name>.scene.json.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  void Load(std::string_view name);
  void Load(int buildIndex);
  const SceneInfo& Active() const { return active_; }
  const std::string& ActiveName() const { return active_.name; }
  int ActiveIndex() const { return active_.buildIndex; }

  const std::vector<std::string>& BuildList() const { return buildList_; }
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  int IndexOf(std::string_view name) const;
  // The error for a scene name that is not in the build list, naming the scenes that are.
  std::string NotInBuildList(std::string_view name) const;
  bool LoadPending() const { return pending_.has_value(); }

  // The callback runs after each load, once the new scene's nodes exist; it is dropped when the
  // owner is destroyed, so a subscriber that forgets to unsubscribe is never called dangling.
  using Subscription = uint64_t;
  Subscription SubscribeSceneLoaded(const Object& owner,
                                    std::function<void(const SceneInfo&)> callback);
  void Unsubscribe(Subscription subscription);
  size_t SubscriberCount() const;

 private:
  friend class Engine;
  struct Subscriber {
    Subscription id;
    ObjectHandle owner;
    std::function<void(const SceneInfo&)> callback;
  };
  void NotifyLoaded();

  Engine& engine_;
  std::vector<std::string> buildList_;
  SceneInfo active_;
  std::optional<std::string> pending_;
  std::vector<Subscriber> subscribers_;
  Subscription nextSubscription_ = 1;
};

}  // namespace engine
