/*
 * Checks scene requests against the build list and keeps the accepted one in pending_; neither
 * Load switches scenes itself. A later accepted request replaces an earlier one still waiting,
 * while a refused one logs an error and leaves it alone. Listeners are tied to an owner object,
 * and NotifyLoaded hands active_ to those whose owner still lives.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int SceneLoader::IndexOf(std::string_view name) const {
  auto found = std::find(buildList_.begin(), buildList_.end(), name);
  return found == buildList_.end() ? -1 : static_cast<int>(found - buildList_.begin());
}

std::string SceneLoader::NotInBuildList(std::string_view name) const {
  std::string scenes;
  for (const std::string& scene : buildList_) scenes += (scenes.empty() ? "" : ", ") + scene;
  return "cannot load scene '" + std::string(name) + "': it is not in the build list (" +
         (scenes.empty() ? "which is empty" : scenes) + ")";
}

void SceneLoader::Load(std::string_view name) {
  if (name.empty() || IndexOf(name) < 0) {
    log::Error(NotInBuildList(name));
    return;
  }
  pending_ = std::string(name);
}

void SceneLoader::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log::Error("cannot load scene number " + std::to_string(buildIndex) + ": the build list has " +
               std::to_string(buildList_.size()));
    return;
  }
  pending_ = buildList_[buildIndex];
}

SceneLoader::Subscription SceneLoader::SubscribeSceneLoaded(
    const Object& owner, std::function<void(const SceneInfo&)> callback) {
  // The id stored is the one returned below, where the counter then moves on.
  subscribers_.push_back({nextSubscription_, owner.Handle(), std::move(callback)});
  return nextSubscription_++;
}

void SceneLoader::Unsubscribe(Subscription subscription) {
  // An id that is unknown or already removed changes nothing.
  std::erase_if(subscribers_, [&](const Subscriber& s) { return s.id == subscription; });
}

// Subscribers of deleted owners stay in the list until the next NotifyLoaded, so they are skipped
// here.
size_t SceneLoader::SubscriberCount() const {
  return std::count_if(subscribers_.begin(), subscribers_.end(),
                       [](const Subscriber& s) { return Object::Resolve(s.owner) != nullptr; });
}

void SceneLoader::NotifyLoaded() {
  std::erase_if(subscribers_, [](const Subscriber& s) { return !Object::Resolve(s.owner); });
  // Callbacks may subscribe or unsubscribe, so they run from a copy, each checked again.
  std::vector<Subscriber> current = subscribers_;
  for (const Subscriber& subscriber : current) {
    bool stillSubscribed = std::any_of(subscribers_.begin(), subscribers_.end(),
                                       [&](const Subscriber& s) { return s.id == subscriber.id; });
    // The owner is resolved again because an earlier callback in this loop may have destroyed it.
    // Subscribers added during the loop are not in the copy and wait for the next load.
    if (stillSubscribed && Object::Resolve(subscriber.owner)) subscriber.callback(active_);
  }
}

}  // namespace engine
