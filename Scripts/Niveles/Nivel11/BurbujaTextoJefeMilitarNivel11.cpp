/*
 * Picks the chief's pages from the state of missions 16 and 17, the pizza count and
 * CinematicaZombies, then uses much the same state at closing to move the level on. The talks run
 * from asking for pizzas, through receiving them and starting the cut-scene, to the words after
 * the attack. The player is frozen on opening and released after the reset. Both steps handle the
 * first-person and the third-person player, acting on whichever is active.
 */
#include "Scripts/Niveles/Nivel11/BurbujaTextoJefeMilitarNivel11.h"

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel11/AnimManagerNivel11.h"
#include "Scripts/Niveles/Nivel11/BoxInteractNivel11.h"
#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneNode.h"

namespace {

Nivel11Manager* m() {
  return Nivel11Manager::nivel11Manager.Get();
}

// The six pizzas are in hand and the talk about them has not yet started the cut-scene.
bool EntregandoPizzas(bool cinematicaZombies) {
  BoxInteractNivel11* zona = BoxInteractNivel11::boxInteractNivel11.Get();
  return zona && zona->PizzasObtenidas >= Nivel11Manager::kPizzasTotales && !cinematicaZombies;
}

// Null when the manager, the player or its controller is absent, or the player is inactive. A
// non-null result therefore also guarantees that m() and PlayerFPS can be dereferenced, which
// DescongelarPlayerManual relies on.
FPSController* PlayerFPSActivo() {
  if (!m() || !m()->PlayerFPS || !m()->PlayerFPS->ActiveInHierarchy()) return nullptr;
  return m()->PlayerFPS->Get<FPSController>();
}

}  // namespace

void BurbujaTextoJefeMilitarNivel11::Describe(
    engine::ClassBuilder<BurbujaTextoJefeMilitarNivel11>& c) {
  DescribeBurbuja(c);
  c.Method("Pulsar", &BurbujaTextoJefeMilitarNivel11::Pulsar)
      .Field("CinematicaZombies", &BurbujaTextoJefeMilitarNivel11::CinematicaZombies)
      .Method("DescongelarPlayerManual", &BurbujaTextoJefeMilitarNivel11::DescongelarPlayerManual);
}
REGISTER_CLASS(BurbujaTextoJefeMilitarNivel11)

void BurbujaTextoJefeMilitarNivel11::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible)) Paginas("L022", "L023");
  if (EntregandoPizzas(CinematicaZombies)) {
    Paginas("L024", "L025");
    // The mission is completed as the pages are chosen, before they are read. AntesDelReset
    // therefore recognises this talk by the pizza count and CinematicaZombies, not by the mission.
    CompletarMision(&GameManager::CompletarMision16EncuentraLasPizzas);
  }
  if (CinematicaZombies) Paginas("L026", "L027");
  if (MisionVisible(&GameManager::Mision17EliminaLosZombiesDeLaBaseVisible)) {
    // Marks the sound as already played, so AlPasarAPagina2 stays silent in this talk.
    DobleDisaparoInstanciado = true;
    if (m()) m()->CambiarAMusicaDeAlarma();
    OcultarPanelMisionesSecundarias();
    Paginas("L028", "L029");
  }
}

void BurbujaTextoJefeMilitarNivel11::PasosAlAbrir() {
  DesactivarControles();
  OcultarPanelMisionesSecundarias();
  if (FPSController* fps = PlayerFPSActivo()) fps->CongelarPlayer();
  if (PlayerActivo()) CongelarPorMensaje(NodoDelPlayer());
  OcultarPuntoCentral();
}

void BurbujaTextoJefeMilitarNivel11::AlPasarAPagina2() {
  // The flag lets the sound play once, however often the second page is reached again.
  if (MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible) && !DobleDisaparoInstanciado) {
    ReproducirSonido(&SoundsManager::SonidoDobleDisparo);
    DobleDisaparoInstanciado = true;
  }
}

// The cases are tested in turn with no return between them, so one closing can pass several tests
// and their order matters.
void BurbujaTextoJefeMilitarNivel11::AntesDelReset() {
  if (MisionVisible(&GameManager::Mision17EliminaLosZombiesDeLaBaseVisible)) {
    if (m()) m()->SubirAlHelicopteroFPS();
    Node().SetActive(false);
    MostrarPanelMisionesSecundarias();
  }
  // Tested before the flag is set below, so the closing that starts the cut-scene does not also
  // show the end of the demo; a later closing does.
  if (CinematicaZombies && m()) m()->MostrarDemoCompletada();
  if (EntregandoPizzas(CinematicaZombies)) {
    if (m()) m()->IniciarCinematicaZombies();
    // Besides recording the start, this keeps the next case from beginning a new pizza search in
    // the same closing, should mission 16 no longer be visible.
    CinematicaZombies = true;
  }
  if (!MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible) && !CinematicaZombies) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    if (m()) m()->EmpezarBusquedaDePizzas();
    MostrarPuntoCentral();
    MostrarPanelMisionesSecundarias();
    if (PlayerBasicoScript* player = PlayerBasicoScript::playerBasicoScript.Get())
      player->SetEnabled(true);
  }
}

void BurbujaTextoJefeMilitarNivel11::DespuesDelReset() {
  DescongelarPlayerManual();
}

// The two halves are independent: the first-person part runs only for an active PlayerFPS, the
// rest only for an active third-person player.
void BurbujaTextoJefeMilitarNivel11::DescongelarPlayerManual() {
  if (FPSController* fps = PlayerFPSActivo()) {
    fps->DescongelarPlayer();
    engine::SceneNode& jugador = *m()->PlayerFPS;
    // The listener is looked for on the first child, so a player without children is passed over.
    if (jugador.ChildCount() > 0)
      if (auto* oido = jugador.Child(0)->Get<engine::AudioListener>()) oido->SetEnabled(true);
  }
  if (!PlayerActivo()) return;
  // The level's own walking values, not the scene's backups; the look speed stays the one the
  // sensitivity setting gives.
  PlayerBasicoScript& player = *PlayerBasicoScript::playerBasicoScript;
  player.jumpHeight = 1.0f;
  player.PlayerCongelado = false;
  player.Speed = 3.0f;
  player.RunSpeed = 6.0f;
  player.lookSpeed = player.lookSpeedBackUp;
  player.gravity = 30.0f;
}
