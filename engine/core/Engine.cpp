/*
 * Runs scripts, nodes and components through a life of attach, create, live, begin, tick and
 * teardown. A tree is attached whole first, which gives serials and fills the hook lists, then
 * created in order, and from there UpdateLiveness queues OnBegin for scripts that go live. Only a
 * live script that has begun and is not marked for destruction ticks or receives zone and contact
 * events. Destroy calls just queue work, which EndFrame or a scene load carries out, so hook lists
 * are not shortened under a running hook. Callbacks may add nodes, components and requests at
 * almost any point, so loops go by index and queues are moved out before they are walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameScript.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/OverlayPainter.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneNode.h"

namespace engine {

// --- hook lists --------------------------------------------------------------------------------

void Engine::HookList::Add(GameScript* script, int order, uint64_t serial) {
  // Appends without placing the entry in order, because a Run may be walking this vector; the next
  // Run sorts it.
  entries.push_back({order, serial, script});
  unsorted = true;
}

// Entries must not be erased while a Run is in progress: the count is taken once and the raw
// script pointers are read as the loop goes.
template <class F>
void Engine::HookList::Run(F&& call) {
  if (unsorted) {
    // Lower order runs first and the serial breaks ties: entries (0, serial 5), (-10, serial 9)
    // and (0, serial 2) run as serials 9, 2, 5.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    });
    unsorted = false;
  }
  // Scripts added during the run are appended and wait for the next frame.
  size_t count = entries.size();
  // An index survives the reallocation that a script added by the call can cause; an iterator
  // would not.
  for (size_t i = 0; i < count; ++i) {
    GameScript* script = entries[i].script;
    // Tested at the moment of the call, so a script that an earlier one in this pass deactivated
    // or marked for destruction is skipped at once.
    if (script && script->ticking_) call(*script);
  }
}

// --- construction ------------------------------------------------------------------------------

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      assets_(*this, options_.contentRoot),
      scheduler_(time_),
      sceneLoader_(*this),
      sceneSettings_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
  // Fills sceneLoader_ and layers_, so it needs every member constructed.
  LoadProjectSettings();
}

Engine::~Engine() {
  // Nodes go while systems_ and services_ are still filled, since OnDeactivated, OnDestroyed and
  // OnDetach run here and may look them up. The pointers are copied because DestroyNow removes
  // each root from the list being read.
  for (auto* roots : {&sceneRoots_, &keptAlive_}) {
    std::vector<SceneNode*> all;
    for (const auto& root : *roots) all.push_back(root.get());
    DestroyNow(all);
  }
  systems_.clear();
  services_.clear();
}

void Engine::LoadProjectSettings() {
  std::filesystem::path file = options_.contentRoot / "project.json";
  // A project without the file is valid and keeps an empty build list and the default layers.
  if (!std::filesystem::exists(file)) return;
  try {
    nlohmann::json project = JsonFile::Read(file);
    if (!project.is_object()) throw LoadError(file.string(), "", "the file holds one JSON object");
    // The build list comes first: if it is refused, the LoadError skips the layers as well, and
    // the engine still starts after logging it.
    sceneLoader_.SetBuildList(ReadBuildList(project, file.string()));
    ReadProjectLayers(project, file.string());
  } catch (const LoadError& failure) {
    log::Error(failure.what());
  }
}

// All or nothing: one wrong entry refuses the whole list, while a missing key gives an empty one.
// Order matters, as the first name is the title scene that ReturnToTitle falls back to.
std::vector<std::string> Engine::ReadBuildList(const nlohmann::json& project,
                                               const std::string& file) {
  std::vector<std::string> buildList;
  auto names = project.find("buildList");
  if (names == project.end()) return buildList;
  if (!names->is_array()) throw LoadError(file, "", "buildList is an array of scene names");
  for (size_t i = 0; i < names->size(); ++i) {
    const nlohmann::json& name = (*names)[i];
    // The type test must stay first, since get<std::string> throws nlohmann's own exception on a
    // non-string, and the handler in LoadProjectSettings catches only LoadError.
    if (!name.is_string() || name.get<std::string>().empty())
      throw LoadError(
          file, "",
          "buildList entry " + std::to_string(i) + " (" + name.dump() + ") is not a scene name");
    buildList.push_back(name.get<std::string>());
  }
  return buildList;
}

void Engine::ReadProjectLayers(const nlohmann::json& project, const std::string& file) {
  // Each entry is checked on its own: a wrong one is reported and the others still apply.
  auto layers = project.find("layers");
  if (layers == project.end()) return;
  if (!layers->is_object()) {
    log::Error(file + ": layers is an object {\"8\": \"Name\"}");
    return;
  }
  for (const auto& [number, name] : layers->items()) {
    int layer = -1;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), layer);
    // The parse has to use up the whole key: "8" is taken, "8a" stops at the letter and is
    // refused, an empty key is a parse error, and "-1" and "32" parse but fall outside the range.
    if (error != std::errc() || end != number.data() + number.size() || layer < 0 || layer > 31 ||
        !name.is_string())
      log::Error(file + ": layers entry \"" + number + "\": " + name.dump(-1, ' ', true) +
                 " is not a layer number 0..31 with a name");
    else
      layers_.SetName(layer, name.get<std::string>());
  }
}

// --- frames ------------------------------------------------------------------------------------

void Engine::RunFrame(double unscaledSeconds) {
  // Decided before BeginFrame, which works out this frame's time with the hold in effect. One
  // holding system is enough.
  time_.SetHeld(std::any_of(systems_.begin(), systems_.end(),
                            [](const auto& entry) { return entry.second->HoldsTheGame(); }));
  int fixedSteps = time_.BeginFrame(unscaledSeconds);
  for (auto& [type, system] : systems_) system->BeginFrame();
  // Comes before the fixed steps so that a script which went live last frame has had OnBegin by
  // its first OnPhysicsTick.
  RunPendingBegins();
  for (int step = 0; step < fixedSteps; ++step) {
    // The flag covers both the script hooks and the systems' step, and is down again before
    // OnTick. With no step due it is not raised at all.
    time_.SetInFixedStep(true);
    physicsTick_.Run([](GameScript& script) { script.OnPhysicsTick(); });
    for (auto& [type, system] : systems_) system->FixedStep(GameTime::kFixedStep);
    time_.SetInFixedStep(false);
  }
  tick_.Run([](GameScript& script) { script.OnTick(); });
  scheduler_.Run();
  for (auto& [type, system] : systems_) system->Animate(time_.DeltaTime());
  lateTick_.Run([](GameScript& script) { script.OnLateTick(); });
  for (auto& [type, system] : systems_) system->Render();
  EndFrame();
}

void Engine::DrawOverlays(OverlayPainter& painter) {
  drawOverlay_.Run([&](GameScript& script) { script.OnDrawOverlay(painter); });
}

void Engine::RunPendingBegins() {
  // The queue is moved out because OnBegin can make other scripts live; those land in the emptied
  // queue and begin next frame.
  std::vector<Ref<GameScript>> due = std::move(pendingBegins_);
  pendingBegins_.clear();
  for (const Ref<GameScript>& ref : due) {
    GameScript* script = ref.Get();
    if (!script) continue;
    // Cleared even when the script is passed over below: one that was deactivated while waiting
    // can then be queued again when it next goes live.
    script->beginQueued_ = false;
    if (!script->live_ || script->begun_ || script->Node().destroyRequested_) continue;
    // Set before the call, so an OnBegin that switches its own script off and on does not queue a
    // second begin.
    script->begun_ = true;
    script->OnBegin();
    // Ticking depends on begun_, and OnBegin may itself have disabled the script or asked for its
    // destruction, so the flag is worked out afterwards.
    UpdateTicking(*script);
  }
}

void Engine::EndFrame() {
  // The small slack absorbs rounding in summed frame times: with due at 1.0 and now at 0.9999995,
  // the node goes this frame instead of one frame late.
  double now = time_.TimeSinceStart();
  for (DelayedDestroy& delayed : delayedDestroys_)
    if (delayed.node && now + 1e-6 >= delayed.due) {
      RequestDestroy(*delayed.node);
      delayed.node.Reset();
    }
  // Drops the entries just requested, whose Ref was reset above, along with those whose node was
  // destroyed some other way before its time.
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.node; });
  CarryOutDestroys();
  for (HookList* list : {&tick_, &lateTick_, &physicsTick_, &drawOverlay_})
    std::erase_if(list->entries, [](const HookList::Entry& e) { return e.script == nullptr; });
  if (sceneLoader_.pending_) {
    // The request is copied and cleared before loading, because the load runs scripts that may ask
    // for another scene. Their request then stays for the end of the next frame; clearing
    // afterwards would lose it.
    std::string name = *sceneLoader_.pending_;
    sceneLoader_.pending_.reset();
    if (!LoadSceneNow(name)) ReturnToTitle(name);
  }
}

void Engine::ReturnToTitle(const std::string& failedScene) {
  // The scene the game asked for cannot be played; the title scene lets the player go on.
  const std::vector<std::string>& buildList = sceneLoader_.BuildList();
  // When the title scene is the one that failed there is nothing to fall back to. A refused load
  // leaves the current scene in place, so play goes on there.
  if (buildList.empty() || buildList.front() == failedScene) return;
  log::Error("returning to the title scene '" + buildList.front() + "' since scene '" +
             failedScene + "' cannot be loaded");
  LoadSceneNow(buildList.front());
}

// --- scenes ------------------------------------------------------------------------------------

bool Engine::LoadSceneNow(std::string_view name) {
  int index = sceneLoader_.IndexOf(name);
  if (index < 0) {
    log::Error(sceneLoader_.NotInBuildList(name));
    return false;
  }
  // With the default content root, "Level1" becomes content/scenes/Level1.scene.json.
  return PerformLoad(options_.contentRoot / "scenes" / (std::string(name) + ".scene.json"),
                     std::string(name), index);
}

// Skips the build list, so a scene outside it can be loaded; buildIndex is recorded as given.
bool Engine::LoadSceneFileNow(const std::filesystem::path& file, std::string name, int buildIndex) {
  return PerformLoad(file, std::move(name), buildIndex);
}

// All the steps that can refuse the file sit inside the try, before the old scene is touched. Past
// it the load is committed and returns true.
bool Engine::PerformLoad(const std::filesystem::path& file, std::string name, int buildIndex) {
  SceneBuilder::BuiltScene built;
  try {
    std::shared_ptr<const nlohmann::json> document = SceneDocument(file);
    built = SceneBuilder(*this).BuildScene(*document, file.string());
  } catch (const LoadError& failure) {
    log::Error("scene '" + name + "' not loaded: " + failure.what());
    return false;
  } catch (const std::exception& failure) {
    // Exceptions other than LoadError, such as a JSON type error, do not name the scene file, so
    // its path is added.
    log::Error("scene '" + name + "' not loaded: " + file.string() + ": " + failure.what());
    return false;
  }
  for (auto& [type, system] : systems_) system->SceneUnloading();
  UnloadScene();

  // Name, index and settings are in place before any node is attached, so OnAttach and OnCreate
  // already read those of the new scene.
  sceneLoader_.active_ = {std::move(name), buildIndex};
  *sceneSettings_ = std::move(built.settings);
  // Every root is attached before the first OnCreate, so a script can find nodes anywhere in the
  // new scene from there. The reference is taken first because the move empties the pointer.
  for (auto& root : built.roots) {
    SceneNode& added = *root;
    sceneRoots_.push_back(std::move(root));
    AttachTree(added, false, nullptr);
  }
  CreateComponents(built.creationOrder);
  CarryOutDestroys();
  for (auto& [type, system] : systems_) system->SceneLoaded();
  sceneLoader_.NotifyLoaded();
  return true;
}

std::shared_ptr<const nlohmann::json> Engine::SceneDocument(const std::filesystem::path& file) {
  // A scene loaded again (a retry, a return) reuses its parsed file while the file is unchanged.
  std::error_code error;
  auto modified = std::filesystem::last_write_time(file, error);
  auto size = std::filesystem::file_size(file, error);
  auto cached = sceneDocuments_.find(file.string());
  // Both time and size must match, so an edit within one tick of the file clock is still noticed
  // when it changes the length.
  if (!error && cached != sceneDocuments_.end() && cached->second.modified == modified &&
      cached->second.size == size)
    return cached->second.document;
  // Callers share ownership, so a document in use outlives the replacement of its cache entry.
  auto document = std::make_shared<const nlohmann::json>(JsonFile::Read(file));
  if (!error) sceneDocuments_[file.string()] = {modified, size, document};
  return document;
}

void Engine::UnloadScene() {
  // Copied out because DestroyNow takes each root off sceneRoots_ as it goes.
  std::vector<SceneNode*> roots;
  for (const auto& root : sceneRoots_) roots.push_back(root.get());
  DestroyNow(roots);
  pendingDestroys_.clear();
}

// --- building into the world -------------------------------------------------------------------

void Engine::AttachTree(SceneNode& root, bool keptAlive, std::vector<SceneNode*>* creationOrder) {
  // Detach reads this on a root to choose between keptAlive_ and sceneRoots_, so it has to agree
  // with the list that owns the node.
  root.keptAlive_ = keptAlive;
  std::vector<SceneNode*> nodes;
  CollectSubtree(root, nodes);
  for (SceneNode* node : nodes) {
    node->engine_ = this;
    // The size is read anew each time, since OnAttach may add a component to the node; one that is
    // already attached is passed over by AttachComponent.
    for (size_t i = 0; i < node->components_.size(); ++i) AttachComponent(*node->components_[i]);
  }
  if (creationOrder) *creationOrder = std::move(nodes);
}

void Engine::AttachComponent(Component& component) {
  if (component.attached_) return;
  component.attached_ = true;
  // Serials only grow, so among scripts of equal tick order the one attached first runs first.
  component.serial_ = nextSerial_++;
  if (component.class_->isScript) {
    auto* script = static_cast<GameScript*>(&component);
    const ClassInfo& info = *component.class_;
    // The hook bits are independent, so one script can enter several lists under the same order
    // and serial. It is listed from here on, but Run passes over it until ticking_ is set.
    if (info.hooks & kHookTick) tick_.Add(script, info.tickOrder, component.serial_);
    if (info.hooks & kHookLateTick) lateTick_.Add(script, info.tickOrder, component.serial_);
    if (info.hooks & kHookPhysicsTick) physicsTick_.Add(script, info.tickOrder, component.serial_);
    if (info.hooks & kHookDrawOverlay) drawOverlay_.Add(script, info.tickOrder, component.serial_);
  }
  component.OnAttach();
}

void Engine::CreateComponents(const std::vector<SceneNode*>& creationOrder) {
  for (SceneNode* node : creationOrder) {
    if (node->destroyRequested_ && !node->engine_) continue;
    // Parents precede children in the list, so the parent's state is already settled when a child
    // reads it. A child with activeSelf_ true under an inactive parent ends up inactive.
    bool parentActive = node->parent_ ? node->parent_->activeInHierarchy_ : true;
    node->activeInHierarchy_ = node->activeSelf_ && parentActive;
    for (size_t i = 0; i < node->components_.size(); ++i) CreateComponent(*node->components_[i]);
  }
}

void Engine::CreateComponent(Component& component) {
  if (component.created_) return;
  // Set before OnCreate, so a nested pass over the same node cannot run it twice. OnCreate runs
  // even on an inactive node; only activation depends on UpdateLiveness.
  component.created_ = true;
  if (component.class_->isScript) static_cast<GameScript&>(component).OnCreate();
  UpdateLiveness(component);
}

SceneNode& Engine::CreateNode(std::string name, SceneNode* parent) {
  auto node = std::make_unique<SceneNode>(std::move(name));
  SceneNode& created = *node;
  // Parent and ownership are set before attaching, so callbacks see the node in its final place.
  // The reference stays good after the move, as only the pointer changes hands.
  created.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(node));
  else
    sceneRoots_.push_back(std::move(node));
  AttachTree(created, false, nullptr);
  // Needed even for a node without components, since this is where activeInHierarchy_ is worked
  // out.
  CreateComponents({&created});
  return created;
}

SceneNode* Engine::Instantiate(const NodeTemplate& nodeTemplate, SceneNode* parent) {
  std::vector<SceneNode*> creationOrder;
  std::unique_ptr<SceneNode> root;
  try {
    root = SceneBuilder(*this).BuildTemplate(nodeTemplate, creationOrder);
  } catch (const LoadError& failure) {
    // The failed tree was not yet part of the world, so nothing has to be undone; callers must
    // expect null.
    log::Error(std::string("cannot instantiate: ") + failure.what());
    return nullptr;
  }
  SceneNode& instance = *root;
  instance.name_ = nodeTemplate.Name() + "(Clone)";
  instance.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(root));
  else
    sceneRoots_.push_back(std::move(root));
  AttachTree(instance, false, nullptr);
  CreateComponents(creationOrder);
  // Valid even if an OnCreate asked to destroy the instance, since that request is only queued.
  return &instance;
}

// --- activation and liveness -------------------------------------------------------------------

void Engine::OnNodeActiveChanged(SceneNode& node) {
  PropagateActive(node);
}

void Engine::PropagateActive(SceneNode& node) {
  bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : true;
  bool active = node.activeSelf_ && parentActive;
  // Stops at the first node whose result is unchanged: activating a child under an inactive parent
  // gives true && false, which is what it had, so no callback runs and its subtree is left alone.
  if (active == node.activeInHierarchy_) return;
  node.activeInHierarchy_ = active;
  // Sequences stop because the node went inactive, and before OnDeactivated is called. Disabling
  // just the component goes through UpdateLiveness, which does not touch the scheduler.
  if (!active)
    for (const auto& component : node.components_) {
      if (!component->class_->isScript) continue;
      if (component->created_)
        scheduler_.StopAllOwnedBy(static_cast<GameScript&>(*component));
      else
        scheduler_.RecheckOwners();
    }
  // The node's own components hear of the change before its children do. Both loops go by index
  // because the callbacks may add components or children.
  for (size_t i = 0; i < node.components_.size(); ++i) UpdateLiveness(*node.components_[i]);
  for (size_t i = 0; i < node.children_.size(); ++i) PropagateActive(*node.children_[i]);
}

// Acts only on a change, so repeated calls are harmless and OnActivated and OnDeactivated
// alternate. A component not yet created is left for CreateComponent, which calls this once
// OnCreate is done.
void Engine::UpdateLiveness(Component& component) {
  if (!component.created_) return;
  bool live = component.enabled_ && component.node_->activeInHierarchy_;
  if (live == component.live_) return;
  component.live_ = live;
  if (!component.class_->isScript) {
    component.OnLiveChanged(live);
    return;
  }
  auto& script = static_cast<GameScript&>(component);
  if (live) {
    script.OnActivated();
    // OnBegin happens once in a script's life: begun_ rules out a second one, and beginQueued_
    // prevents a double entry when a script goes off and on again before the queue runs.
    if (!script.begun_ && !script.beginQueued_) {
      script.beginQueued_ = true;
      pendingBegins_.push_back(&script);
    }
  } else {
    script.OnDeactivated();
  }
  UpdateTicking(script);
}

void Engine::UpdateTicking(GameScript& script) {
  // Caches three conditions so hook lists and event dispatch test a single flag; a change to any
  // of them needs this call for the script to start or stop ticking.
  script.ticking_ = script.live_ && script.begun_ && !script.Node().destroyRequested_;
}

// --- changed nodes -----------------------------------------------------------------------------

void Engine::WatchNodeChanges(SceneNode& node) {
  node.changesWatched_ = true;
  // A node already dirty would not be listed by its next move.
  if (node.worldDirty_) NoteNodeChanged(node);
}

void Engine::NoteNodeChanged(SceneNode& node) {
  // However often a node moves before the list is taken, it appears once.
  if (node.changeListed_) return;
  node.changeListed_ = true;
  changedNodes_.push_back(&node);
}

std::vector<Ref<SceneNode>> Engine::TakeChangedNodes() {
  std::vector<Ref<SceneNode>> changed = std::move(changedNodes_);
  changedNodes_.clear();
  // A node destroyed since it was listed stays in the result as a null Ref, so the caller has to
  // test each one.
  for (const Ref<SceneNode>& ref : changed)
    if (SceneNode* node = ref.Get()) {
      node->changeListed_ = false;
      node->LocalToWorld();  // clean again, so that its next move lists it
    }
  return changed;
}

// --- destruction -------------------------------------------------------------------------------

void Engine::Destroy(SceneNode& node, double delaySeconds) {
  // Asked at 10.0 s with a delay of 2.5, the node is due at 12.5. Until then it carries no mark
  // and goes on ticking; a zero or negative delay marks it now.
  if (delaySeconds > 0.0) {
    delayedDestroys_.push_back({&node, time_.TimeSinceStart() + delaySeconds});
    return;
  }
  RequestDestroy(node);
}

void Engine::Destroy(Component& component) {
  // Unlike a node, a component gets no mark, so its script may still tick until the queue is
  // carried out.
  pendingDestroys_.push_back(&component);
}

void Engine::RequestDestroy(SceneNode& node) {
  // Also true for a node under one already requested, which will go with its ancestor.
  if (node.destroyRequested_) return;
  MarkDestroyRequested(node);
  pendingDestroys_.push_back(&node);
}

void Engine::MarkDestroyRequested(SceneNode& node) {
  // Silences the whole subtree at once, while OnDeactivated and OnDestroyed wait for DestroyNow.
  node.destroyRequested_ = true;
  for (const auto& component : node.components_)
    if (component->class_->isScript) UpdateTicking(static_cast<GameScript&>(*component));
  for (const auto& child : node.children_) MarkDestroyRequested(*child);
}

void Engine::CarryOutDestroys() {
  // Teardown callbacks may request further destroys, so batches are taken until none is left.
  while (!pendingDestroys_.empty()) {
    std::vector<Ref<Object>> due = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    std::vector<SceneNode*> nodes;
    for (const Ref<Object>& ref : due) {
      // Null when the object has gone since the request, as when a component was requested twice;
      // both casts then give null and it is skipped.
      Object* object = ref.Get();
      if (auto* node = dynamic_cast<SceneNode*>(object)) {
        nodes.push_back(node);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
      }
    }
    // A node whose ancestor goes in the same batch goes with it.
    // (Its parent then carries the destroy mark, set by the ancestor's request.)
    std::erase_if(
        nodes, [](SceneNode* node) { return node->parent_ && node->parent_->destroyRequested_; });
    if (!nodes.empty()) DestroyNow(nodes);
  }
}

void Engine::CollectSubtree(SceneNode& node, std::vector<SceneNode*>& out) {
  out.push_back(&node);
  for (const auto& child : node.children_) CollectSubtree(*child, out);
}

void Engine::ReleaseComponent(Component& component) {
  if (component.class_->isScript) {
    auto& script = static_cast<GameScript&>(component);
    // OnDestroyed pairs with OnCreate, so a script that was never created gets neither. Sequences
    // and delayed calls are cleared afterwards, which also catches any that OnDestroyed started.
    if (component.created_) script.OnDestroyed();
    scheduler_.StopAllOwnedBy(script);
    scheduler_.CancelAllCallsOf(script);
    scheduler_.RecheckOwners();
    // The hook lists hold raw pointers, so DropReleasedFromHookLists must run between this mark
    // and the freeing of the script.
    script.released_ = true;
  }
}

void Engine::DestroyNow(SceneNode& node) {
  DestroyNow(std::vector<SceneNode*>{&node});
}

// Works in passes over the whole batch: all deactivations, then all OnDestroyed calls, then the
// hook lists, then OnDetach, and only then the freeing. A callback can therefore still reach the
// other nodes of the batch.
void Engine::DestroyNow(const std::vector<SceneNode*>& roots) {
  std::vector<Ref<SceneNode>> kept(roots.begin(), roots.end());
  std::vector<SceneNode*> nodes;
  for (SceneNode* root : roots) {
    // Marking first stops ticking and turns any Destroy of these nodes from a callback into a
    // no-op.
    MarkDestroyRequested(*root);
    CollectSubtree(*root, nodes);
  }
  for (SceneNode* each : nodes)
    for (size_t i = 0; i < each->components_.size(); ++i) {
      Component& component = *each->components_[i];
      if (!component.live_) continue;
      component.live_ = false;
      if (component.class_->isScript)
        static_cast<GameScript&>(component).OnDeactivated();
      else
        component.OnLiveChanged(false);
    }
  for (SceneNode* each : nodes)
    for (size_t i = 0; i < each->components_.size(); ++i) ReleaseComponent(*each->components_[i]);
  DropReleasedFromHookLists();
  for (SceneNode* each : nodes)
    for (size_t i = 0; i < each->components_.size(); ++i)
      if (each->components_[i]->attached_) each->components_[i]->OnDetach();
  // Dropping the owning pointer frees the root with its subtree. The Ref guards against a root
  // that a callback has already removed.
  for (const Ref<SceneNode>& root : kept)
    if (root) Detach(*root).reset();
}

void Engine::DropReleasedFromHookLists() {
  // One pass per list for a whole batch: unloading a big scene stays linear.
  for (HookList* list : {&tick_, &lateTick_, &physicsTick_, &drawOverlay_})
    std::erase_if(list->entries,
                  [](const HookList::Entry& e) { return e.script && e.script->released_; });
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.live_) {
    component.live_ = false;
    if (component.class_->isScript)
      static_cast<GameScript&>(component).OnDeactivated();
    else
      component.OnLiveChanged(false);
  }
  ReleaseComponent(component);
  DropReleasedFromHookLists();
  if (component.attached_) component.OnDetach();
  auto& list = component.node_->components_;
  // This frees the component, so the reference passed in is dead from here on.
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

std::unique_ptr<SceneNode> Engine::Detach(SceneNode& node) {
  auto& owners =
      node.parent_ ? node.parent_->children_ : (node.keptAlive_ ? keptAlive_ : sceneRoots_);
  for (size_t i = owners.size(); i-- > 0;)
    if (owners[i].get() == &node) {
      std::unique_ptr<SceneNode> owned = std::move(owners[i]);
      owners.erase(owners.begin() + i);
      // The node is in neither root list now; KeepAlive sets the flag again when it files the
      // node. parent_ is left as it was.
      node.keptAlive_ = false;
      return owned;
    }
  return nullptr;
}

void Engine::KeepAlive(SceneNode& node) {
  if (node.keptAlive_) return;
  // Only this node and its children survive: one under a scene node leaves its parent (keeping
  // its world pose), so the rest of that hierarchy still goes with its scene.
  if (node.parent_) node.SetParent(nullptr, true);
  std::unique_ptr<SceneNode> owned = Detach(node);
  if (!owned) return;
  owned->keptAlive_ = true;
  keptAlive_.push_back(std::move(owned));
}

void Engine::UnloadKeptAlive() {
  // A copy, since DestroyNow shrinks keptAlive_ while it works.
  std::vector<SceneNode*> roots;
  for (const auto& root : keptAlive_) roots.push_back(root.get());
  DestroyNow(roots);
}

// --- lookups -----------------------------------------------------------------------------------

namespace {
SceneNode* FindByName(SceneNode& node, std::string_view name, bool includeInactive) {
  // An inactive node hides its whole subtree, so the search need not go below it.
  if (!includeInactive && !node.ActiveInHierarchy()) return nullptr;
  if (node.Name() == name) return &node;
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (SceneNode* found = FindByName(*node.Child(i), name, includeInactive)) return found;
  return nullptr;
}

void CollectWithTag(SceneNode& node, std::string_view tag, std::vector<SceneNode*>& out) {
  // Inactive subtrees are left out here too, with no option to include them.
  if (!node.ActiveInHierarchy()) return;
  if (node.CompareTag(tag)) out.push_back(&node);
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectWithTag(*node.Child(i), tag, out);
}
}  // namespace

SceneNode* Engine::FindByPath(std::string_view path) const {
  // The path must start with '/', which FindNode checks. "/World/Door/Handle" gives the root name
  // "World" and leaves "Door/Handle" for FindChild; "/World" has no further slash and returns the
  // root itself.
  std::string_view rest = path.substr(1);
  size_t slash = rest.find('/');
  std::string_view rootName = rest.substr(0, slash);
  for (const auto* roots : {&sceneRoots_, &keptAlive_})
    for (const auto& root : *roots)
      if (root->Name() == rootName) {
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below one moves on to the next.
        if (SceneNode* found = root->FindChild(rest.substr(slash + 1))) return found;
      }
  return nullptr;
}

SceneNode* Engine::FindNode(std::string_view nameOrPath, bool includeInactive) const {
  // includeInactive has no part in this branch: a root named by path is returned whether active or
  // not.
  if (!nameOrPath.empty() && nameOrPath[0] == '/') return FindByPath(nameOrPath);
  for (const auto* roots : {&sceneRoots_, &keptAlive_})
    for (const auto& root : *roots)
      if (SceneNode* found = FindByName(*root, nameOrPath, includeInactive)) return found;
  return nullptr;
}

SceneNode* Engine::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneNode*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneNode*> found;
  for (const auto* roots : {&sceneRoots_, &keptAlive_})
    for (const auto& root : *roots) CollectWithTag(*root, tag, found);
  return found;
}

// --- events ------------------------------------------------------------------------------------

void Engine::DispatchZone(ZoneEvent event, SceneNode& self, SceneNode& other) {
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component& component = *self.components_[i];
    if (!component.class_->isScript) continue;
    auto& script = static_cast<GameScript&>(component);
    // Checked for each script in turn, so once a handler destroys or deactivates this node, its
    // remaining scripts hear nothing.
    if (!script.ticking_) continue;
    switch (event) {
      case ZoneEvent::Enter:
        script.OnZoneEnter(other);
        break;
      case ZoneEvent::Exit:
        script.OnZoneExit(other);
        break;
      case ZoneEvent::Enter2D:
        script.OnZoneEnter2D(other);
        break;
    }
  }
}

void Engine::DispatchContact(SceneNode& self, const Contact& contact) {
  // Reaches the scripts of self only. The other body needs a call with a Contact of its own, as
  // other and normal depend on the side.
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component& component = *self.components_[i];
    if (!component.class_->isScript) continue;
    auto& script = static_cast<GameScript&>(component);
    if (script.ticking_) script.OnContact(contact);
  }
}

}  // namespace engine
