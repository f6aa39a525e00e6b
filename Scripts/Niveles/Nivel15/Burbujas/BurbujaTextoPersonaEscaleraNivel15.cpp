/*
 * Runs both talks of the ladder worker, told apart by one GameManager flag. While it is unset he
 * sends the hero for the ladder; once it is set he thanks him and sends him to the photographer.
 */
#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaEscaleraNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

}  // namespace

void BurbujaTextoPersonaEscaleraNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoPersonaEscaleraNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoPersonaEscaleraNivel15)

void BurbujaTextoPersonaEscaleraNivel15::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) Paginas("Q029", "Q040");
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    Paginas("Q030", "Q031");
    ReproducirSonido(&SoundsManager::SonidoWin);
    // The ladder is placed as the pages are chosen, not when the bubble closes.
    if (m()) m()->PonerEscalera();
  }
}

void BurbujaTextoPersonaEscaleraNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaEscaleraNivel15::AntesDelReset() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    if (m()) m()->MandarPorLaEscalera();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  // The flag is read afresh, so the steps above must leave it unchanged or both errands would be
  // given in one closing.
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    if (m()) m()->MandarConElFotografo();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  DescongelarPlayerDirecto();
  MostrarPuntoCentral();
}
