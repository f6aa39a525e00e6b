#include "Scripts/Niveles/Nivel1/BurbujaTextoSoldadosNivel1.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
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
  // [Nivel1Manager] hide ComoHablarConSoldados; DesactivarHUDMisiones().
  OcultarPanelMisionesSecundarias();
  DesactivarControles();
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoSoldadosNivel1::DespuesDelReset() {
  CompletarMision(&GameManager::CompletarMision15HablarConSoldados);
  // [Nivel1Manager] DesactivarHUDMisiones().
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    sonidos->InstanciarSonidoAbrirPuerta();
  CambiarDeEscena("Nivel2");
}
