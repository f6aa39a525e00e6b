// SentarAlumnosScriptNivel7 seats the pupils of the classroom once the key has been delivered
// (and for the teacher's talks): each pupil of Alumnos that has both a position and a rotation
// moves there, and the groups AlumnosAnim1..3 sit in their seated states from a random frame.
// Also reached by the message "Sertarlos".
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class SentarAlumnosScriptNivel7 : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> Alumnos;
  std::vector<engine::Ref<engine::SceneNode>> AlumnosAnim1;
  std::vector<engine::Ref<engine::SceneNode>> AlumnosAnim2;
  std::vector<engine::Ref<engine::SceneNode>> AlumnosAnim3;
  std::vector<engine::Vec3> posiciones;  // world positions, index-matched to Alumnos
  std::vector<engine::Vec3> rotaciones;  // world Euler angles in degrees

  void OnBegin() override;
  void Sertarlos();

  static void Describe(engine::ClassBuilder<SentarAlumnosScriptNivel7>& c);
};
