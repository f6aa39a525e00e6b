/*
 * Runs the trader's talk from opening to hand-over. Opening clears the screen point, the controls
 * and the sign and freezes the hero; closing releases him and, if the story is at the right stage,
 * records the key and updates the room and the zone.
 */
#include "Scripts/Niveles/Nivel8/BurbujaTextoTraderScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel8/BoxInteractNivel8Script.h"
#include "Scripts/Niveles/Nivel8/Nivel8Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoTraderScript::Describe(engine::ClassBuilder<BurbujaTextoTraderScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoTraderScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoTraderScript)

void BurbujaTextoTraderScript::ElegirDialogo() {
  Paginas("H003", "H004");
  // The same two flags guard the hand-over in DespuesDelReset, so both tests must change together
  // or the pages and the result will disagree.
  if (MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible))
    Paginas("H005", "H006");
}

void BurbujaTextoTraderScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  if (Nivel8Manager* m = Nivel8Manager::nivel8Manager.Get()) m->OcultarSignoTrader();
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoTraderScript::DespuesDelReset() {
  DescongelarPorMensaje(NodoDelPlayer());
  if (MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) {
    CompletarMision(&GameManager::CompletarMision11LlaveObtenida);
    if (Nivel8Manager* m = Nivel8Manager::nivel8Manager.Get()) m->LlaveEntregada();
    // LlaveEntregada has just renamed the node the zone knows as "Trader", so the flag is cleared
    // by hand here.
    if (BoxInteractNivel8Script* zona = BoxInteractNivel8Script::boxInteractNivel8Script.Get())
      zona->PlayerEnTrader = false;
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  MostrarPuntoCentral();
}
