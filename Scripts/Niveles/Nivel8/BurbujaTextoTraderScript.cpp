#include "Scripts/Niveles/Nivel8/BurbujaTextoTraderScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoTraderScript::Describe(engine::ClassBuilder<BurbujaTextoTraderScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoTraderScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoTraderScript)

void BurbujaTextoTraderScript::ElegirDialogo() {
  Paginas("H003", "H004");
  if (MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible))
    Paginas("H005", "H006");
}

void BurbujaTextoTraderScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  // [Nivel8Manager] hide SignoExclamacionTrader.
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoTraderScript::DespuesDelReset() {
  DescongelarPorMensaje(NodoDelPlayer());
  if (MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) {
    CompletarMision(&GameManager::CompletarMision11LlaveObtenida);
    // [Nivel8Manager] rename BoxTrader to "TraderMisionCompleta"; show Mision6EntregaLaLlave; hide
    // Mision4BuscaLlave. [BoxInteractNivel8Script] PlayerEnTrader = false.
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  MostrarPuntoCentral();
}
