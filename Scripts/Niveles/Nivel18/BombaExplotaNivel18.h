// BombaExplotaNivel18 is the blast of the bank's bomb: it sounds the alarm and the explosion when
// it appears, is deadly for its first second (a hero caught in its trigger box loses the attempt
// and completes the "caught in the explosion" side mission), and removes itself after 3 s.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
template <class T>
class ClassBuilder;
}  // namespace engine

class BombaExplotaNivel18 : public engine::GameScript {
 public:
  engine::Ref<engine::BoxCollider> _boxCollider;

  void OnCreate() override;
  void OnBegin() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  void DesactivarCollider();

  static void Describe(engine::ClassBuilder<BombaExplotaNivel18>& c);
};
