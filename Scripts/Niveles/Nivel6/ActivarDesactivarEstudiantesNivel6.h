// ActivarDesactivarEstudiantesNivel6 is a trigger at a passage between the floors: when the player
// walks in, the students of the floor ahead appear (and start their animations) and those of the
// floor behind disappear a moment later. A floor already shown is left as it is.
#pragma once

#include "Scripts/Niveles/Nivel6/AnimEstudiantesManagerNivel6.h"

class ActivarDesactivarEstudiantesNivel6 : public engine::GameScript {
 public:
  bool PlayerUsoTrigger = false;
  AnimEstudiantesManagerNivel6::Estudiantes EstudiantesParaActivar;
  AnimEstudiantesManagerNivel6::Estudiantes EstudiantesParaDesactivar;

  void OnZoneEnter(engine::SceneNode& other) override;
  void OnZoneExit(engine::SceneNode& other) override;

  engine::TimedSequence DesactivarMasTarde();

  static void Describe(engine::ClassBuilder<ActivarDesactivarEstudiantesNivel6>& c);
};
