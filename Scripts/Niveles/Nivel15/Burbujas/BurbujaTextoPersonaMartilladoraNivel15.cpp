#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaMartilladoraNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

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
  // [Nivel15Manager] hide SignoExclamacionPersonaMartilladora.
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaMartilladoraNivel15::AntesDelReset() {
  if (!MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    CambiarDeEscena("Nivel16");
  }
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    // [Nivel15Manager] DesactivarMisionesHUD(); show Mision4EntregaLaEscalera and EscaleraEnPlayer;
    // hide EscaleraEnMundo.
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  DescongelarPlayerDirecto();
  MostrarPuntoCentral();
}
