// Engine is the world the game's scripts run in: the scene graph of the active scene and of the
// nodes kept alive across loads, the clocks, the random source, the sequence scheduler, the
// asset cache and the engine systems (physics, input, audio, rendering...) that modules install.
//
// One frame, in order:
//   0. the frame's time: scaled as usual, or none while a system holds the game (an advert
//      covering the screen), whatever the time scale
//   1. systems' BeginFrame (input), then OnBegin of scripts that went live during the last frame
//   2. fixed steps due (0.02 s of scaled time each): OnPhysicsTick, then systems' FixedStep
//      (the physics step, zone and contact events)
//   3. OnTick
//   4. timed sequences, then delayed calls (CallLater)
//   5. systems' Animate (animation and its events)
//   6. OnLateTick
//   7. systems' Render, which calls DrawOverlays for OnDrawOverlay
//   8. end of frame: destroys that are due, then a requested scene load
//
// Loading a scene, in order:
//   1. scripts of the old scene that are not kept alive get OnDeactivated, then OnDestroyed
//   2. the new scene becomes the active scene (its name and build index can be read)
//   3. all its nodes and components are built and references bound (a broken file is refused
//      before step 1 and nothing changes; a load requested during play that is refused so
//      loads the title scene, build index 0, instead, after logging why)
//   4. for each script in creation order: OnCreate, then OnActivated when it is live
//   5. destroys requested so far are carried out
//   6. the scene-loaded notification goes to every subscriber, kept-alive nodes included
//   7. OnBegin of the live scripts at the start of the next frame; then that frame
// Creation order: nodes in file order, depth first, parent before children; a node's components
// in the order they are attached. Per-frame hooks run by class tick order, then creation order.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetCache.h"
#include "engine/core/Contact.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameTime.h"
#include "engine/core/LayerTable.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

class Component;
class GameScript;
class OverlayPainter;
class SceneNode;

struct EngineOptions {
  std::filesystem::path contentRoot = "content";
  uint64_t seed = 0x5eed;
};

enum class ZoneEvent { Enter, Exit, Enter2D };

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- services
  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  RandomSource& Random() { return random_; }
  SceneLoader& Scenes() { return sceneLoader_; }
  LayerTable& Layers() { return layers_; }
  AssetCache& Assets() { return assets_; }
  SequenceScheduler& Sequences() { return scheduler_; }
  const EngineOptions& Options() const { return options_; }

  // --- systems installed by engine modules, one per type
  template <class S>
  S& AddSystem(std::unique_ptr<S> system);
  template <class S>
  S* FindSystem() const;
  template <class S>
  S& System() const;

  // --- services: plain objects the app provides for scripts (preferences, the data folder,
  // string tables, the advert service), one per type. Engine systems are services too.
  template <class T>
  T& Provide(std::unique_ptr<T> service);
  // A service owned elsewhere too (the platform, say), shared with the engine.
  template <class T>
  T& Provide(std::shared_ptr<T> service);
  template <class T>
  T* FindService() const;
  template <class T>
  T& Service() const;

  // --- frames
  // Runs one frame of unscaledSeconds (headless: exactly 1/60 s).
  void RunFrame(double unscaledSeconds);
  uint64_t FrameNumber() const { return time_.FrameCount(); }
  // Called by the render system inside its Render step.
  void DrawOverlays(OverlayPainter& painter);

  // --- scenes
  // Loads at once, outside any frame (start-up, tests); returns false after logging an error.
  bool LoadSceneNow(std::string_view name);
  bool LoadSceneFileNow(const std::filesystem::path& file, std::string name, int buildIndex = -1);
  const nlohmann::json& ActiveSceneSettings() const { return *sceneSettings_; }
  const std::vector<std::unique_ptr<SceneNode>>& SceneRoots() const { return sceneRoots_; }
  const std::vector<std::unique_ptr<SceneNode>>& KeptAliveRoots() const { return keptAlive_; }

  // --- nodes
  SceneNode& CreateNode(std::string name, SceneNode* parent = nullptr);
  SceneNode* Instantiate(const NodeTemplate& nodeTemplate, SceneNode* parent = nullptr);
  void Destroy(SceneNode& node, double delaySeconds = 0.0);
  void Destroy(Component& component);
  // The node and its children survive scene loads; a node with a parent leaves it first and
  // becomes a root, so the rest of its old hierarchy still unloads with its scene.
  void KeepAlive(SceneNode& node);
  // Destroys every kept-alive node at once, outside any frame: a session that starts over (as
  // at launch) keeps nothing of the one before.
  void UnloadKeptAlive();
  // By name (first match, depth first over scene then kept-alive roots) or by "/A/B" path.
  SceneNode* FindNode(std::string_view nameOrPath, bool includeInactive = false) const;
  SceneNode* FindWithTag(std::string_view tag) const;
  std::vector<SceneNode*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindAllComponents(bool includeInactive = false) const;

  // --- changed nodes, for the one system that mirrors node poses (3D physics): a watched node
  // whose pose or layer changes is listed once until the list is taken, so the system looks at
  // what changed instead of at everything it mirrors.
  void WatchNodeChanges(SceneNode& node);
  void NoteNodeChanged(SceneNode& node);
  std::vector<Ref<SceneNode>> TakeChangedNodes();

  // --- events from engine systems
  void DispatchZone(ZoneEvent event, SceneNode& self, SceneNode& other);
  void DispatchContact(SceneNode& self, const Contact& contact);

 private:
  friend class SceneNode;
  friend class Component;
  friend class SceneLoader;

  struct HookList {
    struct Entry {
      int order;
      uint64_t serial;
      GameScript* script;
    };
    std::vector<Entry> entries;
    bool unsorted = false;
    void Add(GameScript* script, int order, uint64_t serial);
    template <class F>
    void Run(F&& call);
  };

  void AttachTree(SceneNode& root, bool keptAlive, std::vector<SceneNode*>* creationOrder);
  void AttachComponent(Component& component);
  void CreateComponents(const std::vector<SceneNode*>& creationOrder);
  void CreateComponent(Component& component);
  void OnNodeActiveChanged(SceneNode& node);
  void PropagateActive(SceneNode& node);
  void UpdateLiveness(Component& component);
  void UpdateTicking(GameScript& script);
  void RunPendingBegins();
  void RequestDestroy(SceneNode& node);
  void MarkDestroyRequested(SceneNode& node);
  void CarryOutDestroys();
  void DestroyNow(SceneNode& node);
  void DestroyNow(const std::vector<SceneNode*>& roots);
  void DropReleasedFromHookLists();
  void DestroyComponentNow(Component& component);
  void ReleaseComponent(Component& component);
  void EndFrame();
  bool PerformLoad(const std::filesystem::path& file, std::string name, int buildIndex);
  void UnloadScene();
  std::unique_ptr<SceneNode> Detach(SceneNode& node);
  static void CollectSubtree(SceneNode& node, std::vector<SceneNode*>& out);
  SceneNode* FindByPath(std::string_view path) const;
  void LoadProjectSettings();
  static std::vector<std::string> ReadBuildList(const nlohmann::json& project,
                                                const std::string& file);
  void ReadProjectLayers(const nlohmann::json& project, const std::string& file);
  // After a load the game asked for failed: loads the title scene (build index 0) instead.
  void ReturnToTitle(const std::string& failedScene);
  std::shared_ptr<const nlohmann::json> SceneDocument(const std::filesystem::path& file);

  EngineOptions options_;
  GameTime time_;
  RandomSource random_;
  LayerTable layers_;
  AssetCache assets_;
  SequenceScheduler scheduler_;
  SceneLoader sceneLoader_;

  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::vector<std::unique_ptr<SceneNode>> sceneRoots_;
  std::vector<std::unique_ptr<SceneNode>> keptAlive_;
  std::vector<Ref<SceneNode>> changedNodes_;
  std::unique_ptr<nlohmann::json> sceneSettings_;

  HookList tick_, lateTick_, physicsTick_, drawOverlay_;
  std::vector<Ref<GameScript>> pendingBegins_;
  std::vector<Ref<Object>> pendingDestroys_;
  struct DelayedDestroy {
    Ref<SceneNode> node;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  uint64_t nextSerial_ = 1;
  struct CachedDocument {
    std::filesystem::file_time_type modified;
    uintmax_t size;
    std::shared_ptr<const nlohmann::json> document;
  };
  std::map<std::string, CachedDocument> sceneDocuments_;
};

// ----------------------------------------------------------------------------------------------
template <class S>
S& Engine::AddSystem(std::unique_ptr<S> system) {
  S& added = *system;
  systems_.emplace_back(std::type_index(typeid(S)), std::move(system));
  std::stable_sort(systems_.begin(), systems_.end(), [](const auto& a, const auto& b) {
    return a.second->Order() < b.second->Order();
  });
  added.Installed(*this);
  return added;
}

template <class S>
S* Engine::FindSystem() const {
  for (const auto& [type, system] : systems_)
    if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
  return nullptr;
}

template <class S>
S& Engine::System() const {
  S* system = FindSystem<S>();
  if (!system)
    throw std::logic_error(std::string("engine system not installed: ") + typeid(S).name());
  return *system;
}

template <class T>
T& Engine::Provide(std::unique_ptr<T> service) {
  return Provide(std::shared_ptr<T>(std::move(service)));
}

template <class T>
T& Engine::Provide(std::shared_ptr<T> service) {
  T& provided = *service;
  std::erase_if(services_,
                [](const auto& entry) { return entry.first == std::type_index(typeid(T)); });
  services_.emplace_back(std::type_index(typeid(T)), std::move(service));
  return provided;
}

template <class T>
T* Engine::FindService() const {
  if constexpr (std::is_base_of_v<EngineSystem, T>) {
    if (T* system = FindSystem<T>()) return system;
  }
  for (const auto& [type, service] : services_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
  return nullptr;
}

template <class T>
T& Engine::Service() const {
  T* service = FindService<T>();
  if (!service)
    throw std::logic_error(std::string("engine service not provided: ") + typeid(T).name());
  return *service;
}

}  // namespace engine

// The component searches below walk nodes, which must be complete there for every compiler.
#include "engine/core/SceneNode.h"

namespace engine {

template <class T>
T* Engine::FindComponent(bool includeInactive) const {
  for (const auto* roots : {&sceneRoots_, &keptAlive_})
    for (const auto& root : *roots)
      if (T* found = root->template GetInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindAllComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto* roots : {&sceneRoots_, &keptAlive_})
    for (const auto& root : *roots) {
      auto more = root->template GetAllInChildren<T>(includeInactive);
      found.insert(found.end(), more.begin(), more.end());
    }
  return found;
}

}  // namespace engine
