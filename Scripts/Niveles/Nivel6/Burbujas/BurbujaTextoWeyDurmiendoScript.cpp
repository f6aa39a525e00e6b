#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoWeyDurmiendoScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoWeyDurmiendoScript::Describe(
    engine::ClassBuilder<BurbujaTextoWeyDurmiendoScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoWeyDurmiendoScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoWeyDurmiendoScript)

void BurbujaTextoWeyDurmiendoScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) Paginas("F028", "F029");
}

void BurbujaTextoWeyDurmiendoScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoWeyDurmiendoScript::AlEmpezarPagina1() {
  // [Nivel6Manager] hide SignoExclamacionWeyDurmiendo.
}

void BurbujaTextoWeyDurmiendoScript::DespuesDelReset() {
  DescongelarPorMensaje(NodoDelPlayer());
  // [Nivel6Manager] trigger "Activa" on ObtuvisteDinero; show Mision5EsperaLasClases.
  // [BoxInteractNivel6Script] PlayerWeyDurmiendo = false.
  CompletarMision(&GameManager::CompletarMision10BuscaAlAlumno);
  ReproducirSonido(&SoundsManager::SonidoDineroMonedas);
  MostrarPuntoCentral();
}
