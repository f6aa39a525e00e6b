// AnimEstudiantesManagerNivel6 sets the students of the school moving: the sleeping pupil sleeps,
// the walkers walk, and each idle student starts its group's idle at a random frame so that
// neighbours do not move in step. Only the floor the player starts on is populated.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class AnimEstudiantesManagerNivel6 : public engine::GameScript {
 public:
  using Estudiantes = std::vector<engine::Ref<engine::SceneNode>>;

  static engine::Ref<AnimEstudiantesManagerNivel6> animEstudiantesManagerNivel6;

  engine::Ref<engine::SceneNode> EstudianteDormido;
  Estudiantes EstudiantesQueCaminan;
  Estudiantes EstudiantesIdleTipo1;
  Estudiantes EstudiantesIdleTipo2;
  Estudiantes EstudiantesIdleTipo3;
  Estudiantes EstudiantesIdleTipo4;
  Estudiantes EstudiantesIdleTipo5;
  Estudiantes EstudiantesPrimerPiso;
  Estudiantes EstudiantesSegundoPiso;

  void OnCreate() override;
  void OnBegin() override;

  void EstablecerAnimacionesGenerales();
  engine::TimedSequence OcultarElOtroPiso(bool jugadorArriba);

  // Hides every node of the list (a floor's students).
  static void Ocultar(const Estudiantes& estudiantes);

  static void Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel6>& c);
};
