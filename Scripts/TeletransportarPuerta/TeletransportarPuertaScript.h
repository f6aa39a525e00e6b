// TeletransportarPuertaScript is a trigger box in front of a door that leads to another scene:
// when the player walks in, the box switches off (the door works once per visit), the door
// sound plays and the scene fades to Ubicacion.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
template <class T>
class ClassBuilder;
}  // namespace engine

class TeletransportarPuertaScript : public engine::GameScript {
 public:
  std::string Ubicacion;  // the target scene

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<TeletransportarPuertaScript>& c);

 private:
  engine::Ref<engine::BoxCollider> _boxCollider;
};
