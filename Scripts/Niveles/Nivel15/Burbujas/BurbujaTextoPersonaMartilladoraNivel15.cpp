/*
 * Runs the hammering woman's two talks around the nailing minigame. Until its GameManager flag is
 * set, closing the bubble loads "Nivel16"; afterwards, closing it hands over the ladder through
 * the manager.
 */
#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaMartilladoraNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

}  // namespace

void BurbujaTextoPersonaMartilladoraNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoPersonaMartilladoraNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoPersonaMartilladoraNivel15)

void BurbujaTextoPersonaMartilladoraNivel15::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) Paginas("Q032", "Q033");
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) Paginas("Q034", "Q035");
}

void BurbujaTextoPersonaMartilladoraNivel15::PasosAlAbrir() {
  // Done here because the interaction zone hides the ladder worker's mark when she is addressed,
  // not hers.
  if (m()) Ocultar(m()->SignoExclamacionPersonaMartilladora);
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaMartilladoraNivel15::AntesDelReset() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    // Asking for the scene does not end the method: the second flag check, the release of the hero
    // and the centre dot still follow.
    CambiarDeEscena("Nivel16");
  }
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    if (m()) m()->EntregarEscalera();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  DescongelarPlayerDirecto();
  MostrarPuntoCentral();
}
