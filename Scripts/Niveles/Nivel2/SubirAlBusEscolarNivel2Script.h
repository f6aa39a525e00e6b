// SubirAlBusEscolarNivel2Script is the boarding trigger by the school bus of "Nivel2": when the
// player walks in, the view cuts to the bus camera, the engine starts, the player and the HUD's
// objectives go, the bus drives off 1.5 s later and the scene changes to Ubicacion 4.5 s after
// that.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
template <class T>
class ClassBuilder;
}  // namespace engine

class SubirAlBusEscolarNivel2Script : public engine::GameScript {
 public:
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::string Ubicacion;
  engine::Ref<engine::SceneNode> BusEscolar;
  engine::Ref<engine::SceneNode> CameraBusEscolar;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  engine::TimedSequence IrAlSiguenteNivel();

  static void Describe(engine::ClassBuilder<SubirAlBusEscolarNivel2Script>& c);
};
