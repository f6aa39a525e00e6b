#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaEscaleraNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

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
    // [Nivel15Manager] hide EscaleraEnPlayer; show EscaleraEnPuesta.
  }
}

void BurbujaTextoPersonaEscaleraNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaEscaleraNivel15::AntesDelReset() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    // [Nivel15Manager] DesactivarMisionesHUD(); show Mision3BuscaEscalera and
    // SignoExclamacionPersonaMartilladora; rename PersonaMartilladora to "PersonaMartilladora".
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    // [Nivel15Manager] DesactivarMisionesHUD(); show Mision5BuscaOtroAyuda; hide
    // SignoExclamacionPersonaEscalera; rename PersonaEscalera to "PersonaEscaleraLista" and
    // PersonaFotografo to "PersonaFotografo"; show SignoExclamacionPersonaFotografo.
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  DescongelarPlayerDirecto();
  MostrarPuntoCentral();
}
