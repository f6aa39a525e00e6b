/*
 * Fills the hooks that BurbujaTexto runs around its typing: two fixed pages, a freeze on opening,
 * and on closing the mission is recorded before the scene changes.
 */
#include "Scripts/Niveles/Nivel1/BurbujaTextoSoldadosNivel1.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel1/Nivel1Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoSoldadosNivel1::Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel1>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoSoldadosNivel1::Tocar);
}
REGISTER_CLASS(BurbujaTextoSoldadosNivel1)

void BurbujaTextoSoldadosNivel1::ElegirDialogo() {
  Paginas("K024", "K025");
}

void BurbujaTextoSoldadosNivel1::PasosAlAbrir() {
  // The steps that need Nivel1Manager are skipped when none is alive, so the talk still opens,
  // closes and leads on without one.
  if (Nivel1Manager* m = Nivel1Manager::nivel1Manager.Get()) m->PrepararCharlaConSoldados();
  OcultarPanelMisionesSecundarias();
  DesactivarControles();
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoSoldadosNivel1::DespuesDelReset() {
  CompletarMision(&GameManager::CompletarMision15HablarConSoldados);
  if (Nivel1Manager* m = Nivel1Manager::nivel1Manager.Get()) m->DesactivarHUDMisiones();
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    sonidos->InstanciarSonidoAbrirPuerta();
  CambiarDeEscena("Nivel2");
}
