// Nivel7Manager arranges the classroom for the part of the school story the main missions have
// reached when the scene starts: the pupils who need a key and the teacher who misses a pupil
// (signs, objectives, who can be addressed), the pupil found asleep, the key delivered (the
// mission-complete panel, the pupils seated), and back from the exam the cut to the teacher who
// gives the marks. It greens the school's side missions done in the hallway.
//
// DialogoCamaraPofresora is bound to the mission-complete panel: the teacher, seen through her
// camera, sets the history exam. The bubbles of the level finish their steps through the
// references and DesactivarHUDMisiones below.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel7Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel7Manager> nivel7Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneNode> SignoExclamacionAlumnos;
  engine::Ref<engine::SceneNode> SignoExclamacionProfesor;
  engine::Ref<engine::SceneNode> Mision1EsperaLasClases;
  engine::Ref<engine::SceneNode> Mision2BuscaLlave;
  engine::Ref<engine::SceneNode> Mision3BuscaAlAlumno;
  engine::Ref<engine::SceneNode> Mision4EntregaLaLLave;
  engine::Ref<engine::SceneNode> Mision5EsperaTucalificacion;
  engine::Ref<engine::SceneNode> BurbujaTextoAlumnos;
  engine::Ref<engine::SceneNode> ComoHablarConAlumnos;
  engine::Ref<engine::SceneNode> BoxAlumnos;
  engine::Ref<engine::SceneNode> BurbujaTextoProfesora;
  engine::Ref<engine::SceneNode> ComoHablarConProfesora;
  engine::Ref<engine::SceneNode> BoxProfesora;
  engine::Ref<engine::SceneNode> WeyDurmiendo;
  engine::Ref<engine::SceneNode> PanelMisionCompleta;
  engine::Ref<engine::SceneNode> SentarAlumnos;
  engine::Ref<engine::SceneNode> CameraPlayer;
  engine::Ref<engine::SceneNode> CameraProfesora;
  engine::Ref<engine::SceneNode> CameraExamenEntregado;
  engine::Ref<engine::SceneNode> ProfesoraModel;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckFurro;
  engine::Ref<engine::Image> CheckMquina;
  engine::Ref<engine::Image> CheckAgua;
  engine::Ref<engine::Image> CheckCasillero;
  engine::Ref<engine::TextLabel> TextoMisionNinoFurro;
  engine::Ref<engine::TextLabel> TextoJugarMaquina;
  engine::Ref<engine::TextLabel> TextoTomarAgua;
  engine::Ref<engine::TextLabel> TextoCasillero;

  void OnCreate() override;
  void OnBegin() override;

  void DesactivarHUDMisiones();
  void CargarMisionesSecundarias();
  void OcultarCursor();
  void DialogoCamaraPofresora();

  engine::TimedSequence TiempoExamenEntregado();
  engine::TimedSequence TiempoDialogoProfesora();

  static void Describe(engine::ClassBuilder<Nivel7Manager>& c);

 private:
  void ExamenEntregado();
  void MostrarSoloObjetivo(engine::SceneNode* siguiente);
};
