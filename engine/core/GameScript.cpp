/*
 * Forwards a script's requests to the engine's services, passing the script itself as owner of the
 * sequences and delayed calls it starts. That ownership lets StopAllSequences and CancelCallLater
 * work from the script, without a handle for each item. Lookups, templates and destruction go to
 * the engine directly, with empty templates and null pointers stopped here first.
 */
#include "engine/core/GameScript.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ObjectHandle ScriptHandleOf(const GameScript& script) {
  return script.Handle();
}

SequenceHandle GameScript::StartSequence(TimedSequence sequence) {
  return GetEngine().Sequences().Start(*this, std::move(sequence));
}

// returnsSequence is checked before invoking, so naming an ordinary method logs a warning and does
// not run it. invoke reports only whether the call happened, so the handle is fetched from
// LastStarted right afterwards, before another start can replace it.
SequenceHandle GameScript::StartSequence(std::string_view method, const MethodArg& argument) {
  const MethodInfo* info = Class().FindMethod(method);
  if (!info || !info->returnsSequence) {
    log::Warning(Class().name + " has no sequence named " + std::string(method));
    return {};
  }
  // The registered call starts the returned sequence on this script.
  if (info->invoke(*this, argument) != InvokeResult::Called) return {};
  return GetEngine().Sequences().LastStarted();
}

void GameScript::StopSequence(SequenceHandle& handle) {
  handle.Stop();
  handle.Reset();
}

void GameScript::StopAllSequences() {
  GetEngine().Sequences().StopAllOwnedBy(*this);
}

void GameScript::CallLater(std::string_view method, double seconds) {
  GetEngine().Sequences().CallLater(*this, std::string(method), seconds, 0.0);
}

// CallLater makes the same request with interval 0.0, so a zero interval here asks for a single
// call.
void GameScript::CallRepeating(std::string_view method, double delay, double interval) {
  GetEngine().Sequences().CallLater(*this, std::string(method), delay, interval);
}

void GameScript::CancelCallLater(std::string_view method) {
  GetEngine().Sequences().CancelCalls(*this, method);
}

bool GameScript::IsCallLaterPending(std::string_view method) const {
  return GetEngine().Sequences().IsCallPending(*this, method);
}

const GameTime& GameScript::Time() const {
  return GetEngine().Time();
}
GameTime& GameScript::MutableTime() const {
  return GetEngine().Time();
}
RandomSource& GameScript::Random() const {
  return GetEngine().Random();
}
SceneLoader& GameScript::Scenes() const {
  return GetEngine().Scenes();
}

SceneNode* GameScript::Instantiate(const TemplateRef& nodeTemplate, SceneNode* parent) {
  if (!nodeTemplate) {
    log::Error(Class().name + " on " + Node().Path() + ": instantiate of an empty template");
    return nullptr;
  }
  return GetEngine().Instantiate(*nodeTemplate, parent);
}

// The pose is set after the other overload returns, so OnCreate of the new scripts still sees the
// template's own pose.
SceneNode* GameScript::Instantiate(const TemplateRef& nodeTemplate, Vec3 position, Quat rotation,
                                   SceneNode* parent) {
  SceneNode* instance = Instantiate(nodeTemplate, parent);
  if (instance) instance->SetPositionAndRotation(position, rotation);
  return instance;
}

// Null is ignored, so a lookup's result can be passed unchecked.
void GameScript::Destroy(SceneNode* node, double delay) {
  if (node) GetEngine().Destroy(*node, delay);
}

void GameScript::Destroy(Component* component) {
  if (component) GetEngine().Destroy(*component);
}

void GameScript::KeepAlive(SceneNode& node) {
  GetEngine().KeepAlive(node);
}

SceneNode* GameScript::FindNode(std::string_view nameOrPath) const {
  return GetEngine().FindNode(nameOrPath);
}

SceneNode* GameScript::FindWithTag(std::string_view tag) const {
  return GetEngine().FindWithTag(tag);
}

}  // namespace engine
