// Nivel16Manager runs the hammering mini-game played on the HUD. Each nail of InstruccionesDeFuerza
// asks for one of three forces; the instruction line names it and the player presses the button
// of that force (Martillar, bound to the three buttons with 0, 1 and 2):
//   - a right press drives the nail (it shows, the hammer strikes), then, a second later, the
//     camera and the hammer move on to the next nail; after the 3rd nail and every fourth one
//     from there a wall section goes up; the 28th right press wins;
//   - a wrong press costs one of two chances; the second one loses the attempt and pauses the
//     game (time scale 0);
//   - the countdown of Tiempo seconds loses the attempt when it runs out.
// While a press is being answered BordeBloqueoControles covers the buttons. The 28th right press
// decides the attempt at once: the countdown stops there, so a time-out in the second before the
// win panel cannot lose a won game. The texts written from code (the countdown, the instruction
// line) follow a change of language at once, like the scene's own labels. Tiempo, Reinicios and
// VecesQuePerdio outlive a reload of the scene, so every new attempt of a run of the game gets
// more time: 60 s at the first start, 65, 75, then 90 s.
//
// The win panel's button calls CompletarMision (mission 19 and back to "Nivel15"); the failure
// panel's buttons restart the level or go to the menu through the HUD.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Niveles/NivelComun/CambioDeIdioma.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel16Manager : public engine::GameScript {
 public:
  static constexpr int kClavos = 28;

  engine::Ref<engine::SceneNode> InstruccionesGenerales;
  engine::Ref<engine::SceneNode> Instrucciones;
  engine::Ref<engine::SceneNode> NivelesFuerza;
  engine::Ref<engine::SceneNode> PanelObjetivoCompleto;
  engine::Ref<engine::SceneNode> PanelObjetivoFallido;
  engine::Ref<engine::SceneNode> TiempoRestante;
  std::string TiempoRestanteTraducido;
  std::vector<int> InstruccionesDeFuerza;  // the force (0, 1 or 2) of each nail in order
  int Martilladas = 0;
  engine::Ref<engine::SceneNode> Martillo;
  std::vector<engine::Ref<engine::SceneNode>> MartilloPoints;
  std::vector<std::string> TiposDeFuerza;
  engine::Ref<engine::TextLabel> TextoNivelesFuerza;
  std::string NivelesFuerzaTraducido;
  engine::Ref<engine::SceneNode> BordeBloqueoControles;
  float duracionMovimiento = 0.5f;
  std::vector<engine::Ref<engine::SceneNode>> Paredes;
  engine::Ref<engine::TextLabel> ContadorText;
  static float Tiempo;
  int VecesFallado = 0;
  std::vector<engine::Ref<engine::SceneNode>> Clavos;
  static int VecesQuePerdio;
  engine::Ref<engine::SceneNode> PersonaMartilladora;
  std::string Incorrecto0;
  std::string Incorrecto1;
  std::string Correcto;

  void OnBegin() override;

  engine::TimedSequence TiempoTraduccion();
  void IniciarJuego();
  engine::TimedSequence ContadorDeTiempo();
  void Martillar(int TipoDeFuerza);
  engine::TimedSequence FalloReintentar();
  engine::TimedSequence TiempoSiguienteMartillazo();
  engine::TimedSequence MoverMartilloSuavemente(engine::Vec3 destino);
  void PonerSiguientePared();
  void CompletarMision();
  engine::TimedSequence CambiarAlNivel15();

  static void Describe(engine::ClassBuilder<Nivel16Manager>& c);

 private:
  // What the instruction line says: the force asked for, or the answer to the last press.
  enum class Linea { FuerzaPedida, Correcto, Incorrecto0, Incorrecto1 };

  static int Reinicios;
  int NumeroDePuerta = 0;
  Linea linea_ = Linea::FuerzaPedida;
  engine::SequenceHandle contador_;
  CambioDeIdioma cambioDeIdioma_;

  void ComprobarContenido() const;
  std::string TextoDeTabla(const char* clave) const;
  // Loads the strings of the selected language and writes the countdown and the instruction line
  // with them.
  void TraducirTextos();
  // Writes the instruction line; for the force asked for, "label: force" of the current nail.
  void MostrarLinea(Linea linea);
  void MostrarContador(float segundos);
  void Mostrar(const engine::Ref<engine::SceneNode>& nodo);
  void Ocultar(const engine::Ref<engine::SceneNode>& nodo);
  void OcultarPanelesDeJuego();
  void PerderIntento();
  void ReglaDePerdida();
};
