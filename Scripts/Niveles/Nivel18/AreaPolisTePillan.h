// AreaPolisTePillan is the zone where the police catch the hero: a policeman at the end of his
// route switches it on, and a hero inside it loses the attempt (the "caught" end screen).
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class AreaPolisTePillan : public engine::GameScript {
 public:
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<AreaPolisTePillan>& c);
};
