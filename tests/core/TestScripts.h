// Small scripts that write what happens to them into one journal, so tests can compare the
// order of hooks with a table.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/MethodCall.h"
#include "engine/math/ResponseCurve.h"

namespace engine::testing {

std::vector<std::string>& Journal();

// Records every hook as "<Label>.<Hook>".
class Recorder : public GameScript {
 public:
  std::string Label = "R";
  int ticks = 0;
  bool deactivateSelfOnCreate = false;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnPhysicsTick() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void OnZoneEnter(SceneNode& other) override;

  void Ping() { Journal().push_back(Label + ".Ping"); }
  void Take(float value) { Journal().push_back(Label + ".Take " + std::to_string(value)); }
  TimedSequence Sequence();

  static void Describe(ClassBuilder<Recorder>& c);
};

// Holds one field of every supported kind.
class FieldHolder : public GameScript {
 public:
  enum class Mode { Walk, Run };
  bool Flag = false;
  int Count = 0;
  float Speed = 0;
  std::string Text;
  Vec3 Offset{0};
  Color Tint;
  Quat Turn{1, 0, 0, 0};
  LayerMask Mask;
  Mode How = Mode::Walk;
  ResponseCurve Curve;
  Ref<SceneNode> Target;
  Ref<Recorder> Other;
  std::vector<Ref<SceneNode>> Targets;
  std::vector<float> Numbers;
  TemplateRef Prefab;
  MethodCall OnUse;

  static int counter;
  static bool flagged;
  static void Describe(ClassBuilder<FieldHolder>& c);
};

constexpr auto EnumMembers(FieldHolder::Mode) {
  return std::array{std::pair{"Walk", FieldHolder::Mode::Walk},
                    std::pair{"Run", FieldHolder::Mode::Run}};
}

}  // namespace engine::testing
