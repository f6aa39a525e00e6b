#include "Scripts/Niveles/Nivel11/BurbujaTextoJefeMilitarNivel11.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"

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
  // [BoxInteractNivel11] with PizzasObtenidas > 5 and not CinematicaZombies: Paginas("L024",
  // "L025"), then CompletarMision(&GameManager::CompletarMision16EncuentraLasPizzas).
  if (CinematicaZombies) Paginas("L026", "L027");
  if (MisionVisible(&GameManager::Mision17EliminaLosZombiesDeLaBaseVisible)) {
    DobleDisaparoInstanciado = true;
    // [Nivel11Manager] hide MusicaFondo; show MusicaFondo2.
    OcultarPanelMisionesSecundarias();
    Paginas("L028", "L029");
  }
}

void BurbujaTextoJefeMilitarNivel11::PasosAlAbrir() {
  DesactivarControles();
  OcultarPanelMisionesSecundarias();
  // [Nivel11Manager] if PlayerFPS is active in the hierarchy, FPSController::CongelarPlayer() on
  // it.
  if (PlayerActivo()) CongelarPorMensaje(NodoDelPlayer());
  OcultarPuntoCentral();
}

void BurbujaTextoJefeMilitarNivel11::AlPasarAPagina2() {
  if (MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible) && !DobleDisaparoInstanciado) {
    ReproducirSonido(&SoundsManager::SonidoDobleDisparo);
    DobleDisaparoInstanciado = true;
  }
}

void BurbujaTextoJefeMilitarNivel11::AntesDelReset() {
  if (MisionVisible(&GameManager::Mision17EliminaLosZombiesDeLaBaseVisible)) {
    // [Nivel11Manager] show Helicoptero; hide CameraHelicoptero; trigger "Sit" on
    // CapitanHelicoptero; show EstadoSalud, ContadorBalas, Mision4SubeAlHelicoptero and PlayerFPS;
    // ReactivarPartesArma().
    Node().SetActive(false);
    MostrarPanelMisionesSecundarias();
  }
  // [Nivel11Manager] if CinematicaZombies: show DemoCompletada.
  // [BoxInteractNivel11] with PizzasObtenidas > 5 and not CinematicaZombies, the zombie cut-scene:
  // [Nivel11Manager] hide Mision2EntregaLasPizzas, Player and CameraPlayer; show CameraZombies;
  // hide every node of Soldados; show SoldadosMuertos and ZombiesCinematica; hide MusicaFondo; show
  // MusicaFondo2; AnimManagerNivel11::animManagerNivel11->ActivarAnimZombies(); PizzasObtenidas =
  // 0; then OcultarPanelMisionesSecundarias(); DesactivarControles(); the sound SonidoZombie;
  // CinematicaZombies = true.
  if (!MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible) && !CinematicaZombies) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    // [Nivel11Manager] show Mision1BuscaPizzas.
    MostrarPuntoCentral();
    MostrarPanelMisionesSecundarias();
    if (PlayerBasicoScript* player = PlayerBasicoScript::playerBasicoScript.Get())
      player->SetEnabled(true);
  }
}

void BurbujaTextoJefeMilitarNivel11::DespuesDelReset() {
  DescongelarPlayerManual();
}

void BurbujaTextoJefeMilitarNivel11::DescongelarPlayerManual() {
  // [Nivel11Manager] if PlayerFPS is active in the hierarchy: FPSController::DescongelarPlayer() on
  // it and enable the audio listener of its first child.
  if (!PlayerActivo()) return;
  // The level's own walking values, not the scene's backups.
  PlayerBasicoScript& player = *PlayerBasicoScript::playerBasicoScript;
  player.jumpHeight = 1.0f;
  player.PlayerCongelado = false;
  player.Speed = 3.0f;
  player.RunSpeed = 6.0f;
  player.lookSpeed = 0.08f;
  player.gravity = 30.0f;
}
