/*
 * Turns hook calls into text and lists the test scripts' members for the class registry. Each
 * Recorder hook appends its label and hook name to the one journal all recorders share, so the
 * order of entries is the order of calls across scripts. FieldHolder has no behaviour here; it
 * just describes its fields and statics by name.
 */
#include "TestScripts.h"

#include "engine/core/ClassBuilder.h"

namespace engine::testing {

// The list is built on the first call and lives until the program ends. Entries pile up across
// tests unless a test clears it through the returned reference.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

namespace {
void Note(const std::string& label, const char* hook) {
  Journal().push_back(label + "." + hook);
}
}  // namespace

void Recorder::OnCreate() {
  Note(Label, "OnCreate");
  // Noted first, so the OnCreate entry stands before any entry the deactivation itself causes.
  if (deactivateSelfOnCreate) Node().SetActive(false);
}
void Recorder::OnBegin() {
  Note(Label, "OnBegin");
}
void Recorder::OnTick() {
  ++ticks;
  Note(Label, "OnTick");
}
void Recorder::OnLateTick() {
  Note(Label, "OnLateTick");
}
void Recorder::OnPhysicsTick() {
  Note(Label, "OnPhysicsTick");
}
void Recorder::OnActivated() {
  Note(Label, "OnActivated");
}
void Recorder::OnDeactivated() {
  Note(Label, "OnDeactivated");
}
void Recorder::OnDestroyed() {
  Note(Label, "OnDestroyed");
}
void Recorder::OnZoneEnter(SceneNode& other) {
  Journal().push_back(Label + ".OnZoneEnter " + other.Name());
}

// The start is noted in the starting call, the end 0.1 s later; a sequence stopped in between
// leaves no end entry.
TimedSequence Recorder::Sequence() {
  Note(Label, "Sequence start");
  co_await WaitSeconds(0.1);
  Note(Label, "Sequence end");
}

void Recorder::Describe(ClassBuilder<Recorder>& c) {
  // The name in quotes is the one data must use, and it can differ from the member's, as with the
  // capital D of DeactivateSelfOnCreate.
  c.Field("Label", &Recorder::Label)
      .Field("DeactivateSelfOnCreate", &Recorder::deactivateSelfOnCreate)
      .Method("Ping", &Recorder::Ping)
      .Method("Take", &Recorder::Take)
      .Method("Sequence", &Recorder::Sequence);
}

int FieldHolder::counter = 3;
bool FieldHolder::flagged = false;

void FieldHolder::Describe(ClassBuilder<FieldHolder>& c) {
  c.Field("Flag", &FieldHolder::Flag)
      .Field("Count", &FieldHolder::Count)
      .Field("Speed", &FieldHolder::Speed)
      .Field("Text", &FieldHolder::Text)
      .Field("Offset", &FieldHolder::Offset)
      .Field("Tint", &FieldHolder::Tint)
      .Field("Turn", &FieldHolder::Turn)
      .Field("Mask", &FieldHolder::Mask)
      .Field("How", &FieldHolder::How)
      .Field("Curve", &FieldHolder::Curve)
      .Field("Target", &FieldHolder::Target)
      .Field("Other", &FieldHolder::Other)
      .Field("Targets", &FieldHolder::Targets)
      .Field("Numbers", &FieldHolder::Numbers)
      .Field("Prefab", &FieldHolder::Prefab)
      .Field("OnUse", &FieldHolder::OnUse)
      .Static("counter", &FieldHolder::counter)
      .Static("flagged", &FieldHolder::flagged);
}

}  // namespace engine::testing

using engine::testing::FieldHolder;
using engine::testing::Recorder;
REGISTER_CLASS(Recorder)
REGISTER_CLASS(FieldHolder)
