// SoundsManager collects, on one per-scene script, the sound templates any script instantiates
// to play an effect (each template plays on creation and removes itself), and rate-limits the
// door sound.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
// A forward declaration is enough, since this header takes the builder by reference alone; the
// .cpp includes the full template.
template <class T>
class ClassBuilder;
}

// Holds the templates and one flag of throttle state. A script such as TeletransportarPuertaScript
// reads a template directly through soundsManager, which bypasses the door throttle.
class SoundsManager : public engine::GameScript {
 public:
  // Set by OnCreate, so it is empty until an instance has been created; test it before use, as the
  // door script does.
  static engine::Ref<SoundsManager> soundsManager;

  // The templates from here to SonidoDron get no value in this class; Describe exposes each of
  // them by name.
  engine::TemplateRef MusicaPersecucion;
  engine::TemplateRef SonidoBoton;
  engine::TemplateRef SonidoPuertaPrefab;
  engine::TemplateRef SonidoTapaBano;
  engine::TemplateRef SonidoApagaFuego;
  engine::TemplateRef SonidoEnciendeTele;
  engine::TemplateRef SonidoNuevaMision;
  engine::TemplateRef SonidoDineroMonedas;
  engine::TemplateRef SonidoBurbujaTexto;
  engine::TemplateRef SonidoEnciendeMotor;
  engine::TemplateRef SonidoMotorAndando;
  engine::TemplateRef SonidoMotorAuto;
  engine::TemplateRef SonidoTakeItem;
  engine::TemplateRef SonidoTakeItem2;
  engine::TemplateRef SonidoBip;
  engine::TemplateRef SonidoError;
  engine::TemplateRef SonidoSlap;
  engine::TemplateRef SonidoWin;
  engine::TemplateRef SonidoGallina;
  engine::TemplateRef SonidoBeber;
  engine::TemplateRef SonidoPalanca;
  engine::TemplateRef SonidoAparecer;
  engine::TemplateRef SonidoEnemyDie;
  engine::TemplateRef SonidoEspada;
  engine::TemplateRef SonidoSaltar9;
  engine::TemplateRef SonidoExplo9;
  engine::TemplateRef SonidoCoin;
  engine::TemplateRef SonidoContador;
  engine::TemplateRef SonidoIniciaCarrera;
  engine::TemplateRef SonidoDobleDisparo;
  engine::TemplateRef SonidoZombie;
  engine::TemplateRef SonidoMisil;
  engine::TemplateRef SonidoGolpeMetal;
  engine::TemplateRef SonidoHelicoptero;
  engine::TemplateRef SonidoHelicopteroRetirada;
  engine::TemplateRef SonidoAvion;
  engine::TemplateRef SonidoAlarma;
  engine::TemplateRef SonidoExplotion;
  engine::TemplateRef SonidoMartillar;
  engine::TemplateRef SonidoFoto;
  engine::TemplateRef SonidoKaching;
  engine::TemplateRef SonidoComer;
  engine::TemplateRef SonidoObjetivoCompletado;
  engine::TemplateRef SonidoAlarmaBanco;
  engine::TemplateRef SonidoTaladro;
  engine::TemplateRef SonidoPuertaBoveda;
  engine::TemplateRef SonidoDron;

  // True from an accepted door request until the half second has passed. Starts false so that the
  // first request plays.
  bool ReproduciendoAbrirPuerta = false;

  void OnCreate() override;

  // The door sound, at most once per half second.
  void InstanciarSonidoAbrirPuerta();

  static void Describe(engine::ClassBuilder<SoundsManager>& c);

 private:
  // Private because it lowers the flag without checking it: a second copy running at the same time
  // would cut the first one's window short.
  engine::TimedSequence TiempoSonidoAbrirPuerta();
};
