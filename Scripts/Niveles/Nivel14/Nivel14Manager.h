// Nivel14Manager runs the crash site: the plane's fall and the captain's parachute on the first
// visit, then the first-person search (the radio, the captain's first talk, the key, the chest,
// the burgers, the second talk), the helicopter that flies the hero to "Nivel15", and the four
// side missions (the twelve practice targets, the jump off the roof, five zombies, the glasses
// on the stone head) with their counters on the side-mission list. Every reference is set in the
// scene; missing optional ones are skipped.
//
// The crash is shown once per trip: CinematicaVista stays set across reloads (after the roof
// jump fails, say) until the hero leaves for "Nivel15".
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"
#include "engine/math/Types.h"

namespace engine {
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel14Manager : public engine::GameScript {
 public:
  using NodoRef = engine::Ref<engine::SceneNode>;

  static engine::Ref<Nivel14Manager> nivel14Manager;

  NodoRef Mision1BuscaComoComunicarte;
  NodoRef Mision2HablaConElCapitan;
  NodoRef Mision3BuscaComida;
  NodoRef Mision4EntregaLasBurgers;
  NodoRef Mision5SubeAlHelicoptero;
  NodoRef ObtuvisteObjeto;
  NodoRef BurbujaTextoCapitan;
  NodoRef ContadorBalas;
  NodoRef CamaraCinematica0;
  NodoRef PlayerFPS;
  NodoRef CamaraDelPlayerFPS;
  NodoRef CapitanParacaidas;
  NodoRef CapitanParacaidasSentado;
  NodoRef Capitan;
  NodoRef SignoDeExclamacionCapitan;
  bool DebugCinematicaVista = false;
  static bool CinematicaVista;
  NodoRef EsferaRadio;
  NodoRef TomarRadio;
  NodoRef TomarMunicion;
  NodoRef TomarLlave;
  NodoRef AbrirCofre;
  NodoRef TomarHamburguesas;
  NodoRef HablarCapitan;
  NodoRef SubirAlHelicoptero;
  NodoRef SignoExclamacionParaCinematicaRadio;
  NodoRef CamaraCinematicaRadio;
  NodoRef BoxCinematicaRadio;
  engine::Vec3 PosicionPlayerTerminaCinematica1{0.0f};
  engine::Vec3 PosicionPlayerTerminaCinematica2{0.0f};
  NodoRef AmmoBoxCinematicaRadio;
  NodoRef Municion;
  NodoRef SignoExclamacionCofre;
  bool PlayerTieneLlave = false;
  NodoRef EsferaLlave;
  NodoRef ObtuvisteLlave;
  NodoRef NecesitasUnaLlave;
  NodoRef Cofre;
  NodoRef RootNodeCofre;
  NodoRef CandadoCofre;
  NodoRef SeguroCofre;
  NodoRef Hamburguesas;
  NodoRef Hamburguesas1;
  NodoRef PuenteTabla;
  bool HamburguesaConseguida = false;
  NodoRef CamaraCinematicaCapitanComiendo;
  NodoRef Helicoptero;
  NodoRef CamaraHelicoptero;
  NodoRef CapitanCorredor;
  NodoRef CapitanEnHelicoptero;
  NodoRef SoldadoPiloto;
  NodoRef PanelObjetivoFallado;
  NodoRef PanelIntroCaeAvion;
  std::string BalancosAbatidos;
  std::string ZombiesEliminados;
  NodoRef BoxLentes;
  NodoRef LentesAnim;
  NodoRef LentesEnMoai;
  NodoRef ComoTomarLentes;
  NodoRef ComoPonerLentes;
  NodoRef MusicaFondo;
  int BlancosDeTiroAbatidos = 0;
  std::string CheckVerde;
  engine::Ref<engine::Image> CheckBlancos;
  engine::Ref<engine::TextLabel> TextoBalancosAbatidos;
  std::string BalancosAbatidosCompletada;
  engine::Ref<engine::Image> CheckLanzateDelTecho;
  engine::Ref<engine::TextLabel> TextoLanzateDelTecho;
  engine::Ref<engine::Image> CheckZombiesAbatidoso;
  engine::Ref<engine::TextLabel> TextoZombiesAbatidos;
  int ZombiesAbatidosTotales = 0;
  engine::Ref<engine::Image> CheckLentesMoai;
  engine::Ref<engine::TextLabel> TextoLentesMoai;

  void OnCreate() override;
  void OnBegin() override;

  // --- the talks with the captain (closed by his bubble)
  void TerminarCinematica1();
  void TerminarCinematica2();
  // The crash sequence: explosions, the parachute, then the hero takes control.
  void HabilitarPlayer();
  engine::TimedSequence CinematicaHabilitarPlayer();
  // Holds the hero at the talk position, frozen, with his camera off.
  void RetenerPlayerParaCharla();

  // --- side missions and items
  void CargarMisionesSecundarias();
  void RecargarBalas();
  void BlancosAbatidos();
  void ZombiesAbatidos();
  void CompletarLentesMoai();
  void CompletarLanzateDelTecho();

  // --- sequences started by node messages
  engine::TimedSequence TiempoHabilitarCofreHamburguesas();
  engine::TimedSequence CambiarAlNivel15();

  static void Describe(engine::ClassBuilder<Nivel14Manager>& c);

 private:
  engine::TimedSequence IntroCaeAvion();
  engine::TimedSequence CargarTextos();
  void MostrarTextoBlancos();
  void MostrarTextoZombies();
  void SoltarPlayer(engine::Vec3 posicion);
  void ActivarPlayer(bool activo);
  std::string Texto(const char* clave) const;

  NodoRef SonidoMotorAvion;
};
