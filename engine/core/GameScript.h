// GameScript is the base of every game class. The engine calls its hooks at fixed points of the
// node's life and of each frame; the frame order and the load order are written down in Engine.h.
//
//   OnCreate       once, when its scene loads (active or not) or its template is instantiated
//   OnActivated    each time the script goes live: after OnCreate when live, when its node becomes
//                  active in the hierarchy, when the script is switched on
//   OnBegin        once, at the start of the frame after it first went live
//   OnPhysicsTick  every fixed step (0.02 s of scaled time)
//   OnTick         every frame
//   OnLateTick     every frame, after every OnTick, sequences and animation
//   OnDeactivated  the reverse of OnActivated (also when destroyed while live)
//   OnDestroyed    once, when the node or the script is destroyed
//   OnZoneEnter / OnZoneExit / OnZoneEnter2D / OnContact   physics events
//   OnDrawOverlay  immediate-mode drawing over the screen
//
// A switched-off script gets no per-frame, physics or zone hooks; its sequences and delayed calls
// go on. A script's registration (Describe) names its scene fields and the methods callable by
// name; see ClassRegistry.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/TimedSequence.h"
#include "engine/math/Types.h"

namespace engine {

class GameTime;
class OverlayPainter;
class RandomSource;
class SceneLoader;

class GameScript : public Component {
 public:
  // --- hooks
  virtual void OnCreate() {}
  virtual void OnBegin() {}
  virtual void OnTick() {}
  virtual void OnPhysicsTick() {}
  virtual void OnLateTick() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}
  virtual void OnZoneEnter(SceneNode& other) {}
  virtual void OnZoneExit(SceneNode& other) {}
  virtual void OnZoneEnter2D(SceneNode& other) {}
  virtual void OnContact(const Contact& contact) {}
  virtual void OnDrawOverlay(OverlayPainter& painter) {}

  bool HasBegun() const { return begun_; }

  // --- timed sequences owned by this script
  SequenceHandle StartSequence(TimedSequence sequence);
  // Starts the sequence returned by a registered method, as a call by name would.
  SequenceHandle StartSequence(std::string_view method, const MethodArg& argument = {});
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();

  // --- delayed calls of this script's registered methods, in scaled time; they happen even while
  // the node is inactive, and only destroying the script (or cancelling) removes them.
  void CallLater(std::string_view method, double seconds);
  void CallRepeating(std::string_view method, double delay, double interval);
  void CancelCallLater(std::string_view method = {});
  bool IsCallLaterPending(std::string_view method) const;

  // --- the world
  const GameTime& Time() const;
  GameTime& MutableTime() const;
  RandomSource& Random() const;
  SceneLoader& Scenes() const;
  // Instantiates a template at its own pose (under parent when given); runs OnCreate inside.
  // An empty template logs an error and gives nullptr.
  SceneNode* Instantiate(const TemplateRef& nodeTemplate, SceneNode* parent = nullptr);
  SceneNode* Instantiate(const TemplateRef& nodeTemplate, Vec3 position, Quat rotation,
                         SceneNode* parent = nullptr);
  // Deferred to the end of the frame, or delay seconds of scaled time later.
  void Destroy(SceneNode* node, double delay = 0.0);
  void Destroy(Component* component);
  void KeepAlive(SceneNode& node);  // survive scene loads (node becomes a root)
  // The first active node with that name (or "/A/B" path) in the world.
  SceneNode* FindNode(std::string_view nameOrPath) const;
  SceneNode* FindWithTag(std::string_view tag) const;
  template <class S>
  S& System() const;
  // A service the app provided (PreferenceStore, DataFolder, LocalizedStrings...), or nullptr.
  template <class S>
  S* FindService() const;

 private:
  friend class Engine;
  bool begun_ = false;
  bool beginQueued_ = false;
  bool ticking_ = false;   // live, begun and not being destroyed: gets per-frame hooks
  bool released_ = false;  // destroyed: about to leave the hook lists
};

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
template <class S>
S& GameScript::System() const {
  return GetEngine().template System<S>();
}
template <class S>
S* GameScript::FindService() const {
  return GetEngine().template FindService<S>();
}
}  // namespace engine
