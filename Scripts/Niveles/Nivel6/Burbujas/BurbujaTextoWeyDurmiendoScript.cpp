/*
 * Plays the pupil's two pages and pays the hero when they end. The closing step starts the money
 * animation, shows the objective of waiting for class, clears the pupil's flag in the interaction
 * zone and completes mission 10, the same mission whose flag decides whether there are pages to
 * play.
 */
#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoWeyDurmiendoScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel6/BoxInteractNivel6Script.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"

void BurbujaTextoWeyDurmiendoScript::Describe(
    engine::ClassBuilder<BurbujaTextoWeyDurmiendoScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoWeyDurmiendoScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoWeyDurmiendoScript)

void BurbujaTextoWeyDurmiendoScript::ElegirDialogo() {
  // Once mission 10 is visible no pages are chosen here, so the paid conversation is not set up a
  // second time.
  if (!MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) Paginas("F028", "F029");
}

void BurbujaTextoWeyDurmiendoScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoWeyDurmiendoScript::AlEmpezarPagina1() {
  if (Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get())
    ConvencionesNivel::Ocultar(manager->SignoExclamacionWeyDurmiendo.Get());
}

void BurbujaTextoWeyDurmiendoScript::DespuesDelReset() {
  DescongelarPorMensaje(NodoDelPlayer());
  if (Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get()) {
    if (manager->ObtuvisteDinero) manager->ObtuvisteDinero->SetTrigger("Activa");
    ConvencionesNivel::Mostrar(manager->Mision5EsperaLasClases.Get());
    manager->ApilarObjetivos();
  }
  // Cleared by hand, so the zone stops counting the pupil as in reach until something sets the
  // flag again.
  if (auto* zona = BoxInteractNivel6Script::boxInteractNivel6Script.Get())
    zona->PlayerWeyDurmiendo = false;
  CompletarMision(&GameManager::CompletarMision10BuscaAlAlumno);
  ReproducirSonido(&SoundsManager::SonidoDineroMonedas);
  MostrarPuntoCentral();
}
