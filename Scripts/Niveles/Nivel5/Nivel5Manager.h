// Nivel5Manager runs the school-bus ride, a scene without player control. On the way to school
// the bus drives its route and leaves for its Ubicacion by itself. On the way back (history exam
// done) the manager puts the bus at the start of the return route with its return camera, sets
// it off a second later with the engine sounds, and returns to "Nivel2" after 10 s.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class Nivel5Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel5Manager> nivel5Manager;

  engine::Ref<engine::SceneNode> BusEscolar;
  engine::Ref<engine::SceneNode> Camera;
  engine::Ref<engine::SceneNode> CameraRegreso;
  engine::Ref<engine::SceneNode> SonidoEnciendeMotor;
  engine::Ref<engine::SceneNode> SonidoMotorAndando;

  void OnCreate() override;
  void OnBegin() override;

  void DarCamaraABus();
  void IrAlNivel2();
  engine::TimedSequence TiempoDeSonidos();

  static void Describe(engine::ClassBuilder<Nivel5Manager>& c);

 private:
  void PrepararRegreso();
};
