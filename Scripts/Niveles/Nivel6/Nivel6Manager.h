// Nivel6Manager arranges the school for the part of the story the main missions have reached when
// the scene starts (find your classroom, go to it, look for the key, look for the sleeping pupil,
// wait for the lessons, hand in the keys, go home), marks the four side missions of the building
// (the boy in the costume, the claw machine, the water fountain, the locker) and shows the plush
// toy won at the machine. Every reference is set in the scene; missing optional ones are skipped.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class Camera;
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel6Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel6Manager> nivel6Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneNode> Profesor;
  engine::Ref<engine::SceneNode> SignoExclamacionProfesor;
  engine::Ref<engine::SceneNode> SignoExclamacionWeyDurmiendo;
  engine::Ref<engine::SceneNode> Mision1BuscaTuSalon;
  engine::Ref<engine::SceneNode> Mision2VaATuSalon;
  engine::Ref<engine::SceneNode> Mision3BuscaLlave;
  engine::Ref<engine::SceneNode> Mision4BuscaAlAlumno;
  engine::Ref<engine::SceneNode> Mision5EsperaLasClases;
  engine::Ref<engine::SceneNode> Mision6EntregaLasLlaves;
  engine::Ref<engine::SceneNode> Mision7VeACasa;
  engine::Ref<engine::SceneNode> ComoHablarConProfesor;
  engine::Ref<engine::SceneNode> BurbujaTextoIProfesor;
  engine::Ref<engine::SceneNode> ComoHablarWeyDurmiendo;
  engine::Ref<engine::SceneNode> BurbujaTextoWeyDurmiendo;
  engine::Ref<engine::SceneNode> WeyDurmiendo;
  engine::Ref<engine::SceneNode> BoxWeyDurmiendo;
  engine::Ref<engine::AnimationController> ObtuvisteDinero;
  engine::Ref<engine::SceneNode> FlechasEntrarSalon;
  engine::Ref<engine::SceneNode> FlechasEntrarSalonPequeno;
  engine::Ref<engine::SceneNode> FlechaSalirEscuela;
  engine::TemplateRef PeluchesPrefab;
  engine::Ref<engine::SceneNode> PeluchesInstanciados;
  engine::Ref<engine::SceneNode> CamaraMaquinaPremio;
  engine::Ref<engine::SceneNode> MaquinaPremio;
  engine::Ref<engine::SceneNode> PaloGarra;
  engine::Ref<engine::SceneNode> MusicaFondo;
  engine::Ref<engine::SceneNode> MusicaMaquinita;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckFurro;
  engine::Ref<engine::Image> CheckMquina;
  engine::Ref<engine::Image> CheckAgua;
  engine::Ref<engine::Image> CheckCasillero;
  engine::Ref<engine::TextLabel> TextoMisionNinoFurro;
  engine::Ref<engine::TextLabel> TextoJugarMaquina;
  engine::Ref<engine::TextLabel> TextoTomarAgua;
  engine::Ref<engine::TextLabel> TextoCasillero;
  engine::Ref<engine::SceneNode> ComoHablarConFurro;
  engine::Ref<engine::SceneNode> BurbujaTextoFurro;
  engine::Ref<engine::SceneNode> ComoUsarMaquina;
  engine::Ref<engine::SceneNode> ControlesMaquinaPremio;
  engine::Ref<engine::SceneNode> ComoTomarAgua;
  engine::Ref<engine::SceneNode> Agua;
  engine::Ref<engine::SceneNode> ComoAbrirCasillero;
  engine::Ref<engine::SceneNode> Casillero;
  engine::Ref<engine::SceneNode> SignoExclamacionCasillero;

  void OnCreate() override;
  void OnBegin() override;

  void CargarMisionesSecundarias();
  // The objective lines shown together, one under another (a later stage adds its line).
  void ApilarObjetivos();
  // Shows the plush toy the prize node's name (0 to 7) stands for and leaves the machine later.
  void InstanciarPeluchesEnPlayer(const std::string& PelucheGanador);

  // --- the machine's music and the claw's carriage (its rod and claw, seen only while the
  // machine is played), shared by entering and leaving it
  void CambiarMusica(bool haciaLaMaquina);
  void MostrarMallaGarra(bool visible);

  static void Describe(engine::ClassBuilder<Nivel6Manager>& c);

 private:
  void PrepararSegunMisiones();
  engine::TimedSequence SalirDeLaMaquinaMasTarde();
};
