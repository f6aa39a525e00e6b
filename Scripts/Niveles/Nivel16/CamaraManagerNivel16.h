// CamaraManagerNivel16 moves the mini-game camera from nail to nail. Each SiguientePunto takes it
// to the next marker of Puntos (wrapping to the first after the last): the marker's x, a height
// that alternates every two stops between posicionYAlta and posicionYBaja (the two rows of nails),
// and the camera's own z, with an ease-in-out of duracionMovimiento seconds. A request while a
// move is still running is refused.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CamaraManagerNivel16 : public engine::GameScript {
 public:
  static engine::Ref<CamaraManagerNivel16> camaraManagerNivel16;

  std::vector<engine::Ref<engine::SceneNode>> Puntos;  // one marker per camera stop
  float duracionMovimiento = 1.0f;
  float posicionYAlta = 7.12613f;
  float posicionYBaja = 5.5f;

  void OnCreate() override;

  void SiguientePunto();
  float DeterminarPosicionY(int indice) const;
  engine::TimedSequence MoverCamaraConEfecto(engine::Vec3 destino);

  int IndiceActual() const { return indiceActual; }
  bool EnMovimiento() const { return enMovimiento; }

  static void Describe(engine::ClassBuilder<CamaraManagerNivel16>& c);

 private:
  int indiceActual = 0;
  bool enMovimiento = false;
};
