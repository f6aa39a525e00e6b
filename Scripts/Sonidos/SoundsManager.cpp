/*
 * Publishes the scene's sound script through a static reference and gives the door-opening sound
 * its own throttle. OnCreate has to run before another script can reach the templates through
 * soundsManager. A door request passes through InstanciarSonidoAbrirPuerta, which raises
 * ReproduciendoAbrirPuerta and starts a timed sequence that lowers it again. Describe lists the
 * templates, the flag, the method and the static reference under string names for the engine's
 * class registration.
 */
#include "Scripts/Sonidos/SoundsManager.h"

#include "engine/core/ClassBuilder.h"

engine::Ref<SoundsManager> SoundsManager::soundsManager;

void SoundsManager::OnCreate() {
  // The newest instance replaces the one before, so after a scene change the reference follows the
  // script that was created last.
  soundsManager = this;
}

// Requests that come while the flag is up are dropped, not queued: with calls at 0, 0.3 and 0.7 s,
// the first and third make a sound and the second leaves no trace.
void SoundsManager::InstanciarSonidoAbrirPuerta() {
  if (ReproduciendoAbrirPuerta) return;
  Instantiate(SonidoPuertaPrefab);
  // Raised before the sequence starts, because the sequence's last act is to lower it.
  ReproduciendoAbrirPuerta = true;
  StartSequence(TiempoSonidoAbrirPuerta());
}

engine::TimedSequence SoundsManager::TiempoSonidoAbrirPuerta() {
  // The half second is a fixed window, not tied to the length of the sound, so a longer clip can
  // overlap the next one.
  co_await engine::WaitSeconds(0.5);
  ReproduciendoAbrirPuerta = false;
}

// Names and member pointers are paired by hand; a template added to the class needs a line here
// too before this description covers it.
void SoundsManager::Describe(engine::ClassBuilder<SoundsManager>& c) {
  c.Field("MusicaPersecucion", &SoundsManager::MusicaPersecucion);
  c.Field("SonidoBoton", &SoundsManager::SonidoBoton);
  c.Field("SonidoPuertaPrefab", &SoundsManager::SonidoPuertaPrefab);
  c.Field("SonidoTapaBano", &SoundsManager::SonidoTapaBano);
  c.Field("SonidoApagaFuego", &SoundsManager::SonidoApagaFuego);
  c.Field("SonidoEnciendeTele", &SoundsManager::SonidoEnciendeTele);
  c.Field("SonidoNuevaMision", &SoundsManager::SonidoNuevaMision);
  c.Field("SonidoDineroMonedas", &SoundsManager::SonidoDineroMonedas);
  c.Field("SonidoBurbujaTexto", &SoundsManager::SonidoBurbujaTexto);
  c.Field("SonidoEnciendeMotor", &SoundsManager::SonidoEnciendeMotor);
  c.Field("SonidoMotorAndando", &SoundsManager::SonidoMotorAndando);
  c.Field("SonidoMotorAuto", &SoundsManager::SonidoMotorAuto);
  c.Field("SonidoTakeItem", &SoundsManager::SonidoTakeItem);
  c.Field("SonidoTakeItem2", &SoundsManager::SonidoTakeItem2);
  c.Field("SonidoBip", &SoundsManager::SonidoBip);
  c.Field("SonidoError", &SoundsManager::SonidoError);
  c.Field("SonidoSlap", &SoundsManager::SonidoSlap);
  c.Field("SonidoWin", &SoundsManager::SonidoWin);
  c.Field("SonidoGallina", &SoundsManager::SonidoGallina);
  c.Field("SonidoBeber", &SoundsManager::SonidoBeber);
  c.Field("SonidoPalanca", &SoundsManager::SonidoPalanca);
  c.Field("SonidoAparecer", &SoundsManager::SonidoAparecer);
  c.Field("SonidoEnemyDie", &SoundsManager::SonidoEnemyDie);
  c.Field("SonidoEspada", &SoundsManager::SonidoEspada);
  c.Field("SonidoSaltar9", &SoundsManager::SonidoSaltar9);
  c.Field("SonidoExplo9", &SoundsManager::SonidoExplo9);
  c.Field("SonidoCoin", &SoundsManager::SonidoCoin);
  c.Field("SonidoContador", &SoundsManager::SonidoContador);
  c.Field("SonidoIniciaCarrera", &SoundsManager::SonidoIniciaCarrera);
  c.Field("SonidoDobleDisparo", &SoundsManager::SonidoDobleDisparo);
  c.Field("SonidoZombie", &SoundsManager::SonidoZombie);
  c.Field("SonidoMisil", &SoundsManager::SonidoMisil);
  c.Field("SonidoGolpeMetal", &SoundsManager::SonidoGolpeMetal);
  c.Field("SonidoHelicoptero", &SoundsManager::SonidoHelicoptero);
  c.Field("SonidoHelicopteroRetirada", &SoundsManager::SonidoHelicopteroRetirada);
  c.Field("SonidoAvion", &SoundsManager::SonidoAvion);
  c.Field("SonidoAlarma", &SoundsManager::SonidoAlarma);
  c.Field("SonidoExplotion", &SoundsManager::SonidoExplotion);
  c.Field("SonidoMartillar", &SoundsManager::SonidoMartillar);
  c.Field("SonidoFoto", &SoundsManager::SonidoFoto);
  c.Field("SonidoKaching", &SoundsManager::SonidoKaching);
  c.Field("SonidoComer", &SoundsManager::SonidoComer);
  c.Field("SonidoObjetivoCompletado", &SoundsManager::SonidoObjetivoCompletado);
  c.Field("SonidoAlarmaBanco", &SoundsManager::SonidoAlarmaBanco);
  c.Field("SonidoTaladro", &SoundsManager::SonidoTaladro);
  c.Field("SonidoPuertaBoveda", &SoundsManager::SonidoPuertaBoveda);
  c.Field("SonidoDron", &SoundsManager::SonidoDron);
  c.Field("ReproduciendoAbrirPuerta", &SoundsManager::ReproduciendoAbrirPuerta)
      .Method("InstanciarSonidoAbrirPuerta", &SoundsManager::InstanciarSonidoAbrirPuerta)
      .Static("soundsManager", &SoundsManager::soundsManager);
}

REGISTER_CLASS(SoundsManager)
