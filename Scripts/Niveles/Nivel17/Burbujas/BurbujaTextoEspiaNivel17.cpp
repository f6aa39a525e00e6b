#include "Scripts/Niveles/Nivel17/Burbujas/BurbujaTextoEspiaNivel17.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoEspiaNivel17::Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel17>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoEspiaNivel17)

void BurbujaTextoEspiaNivel17::ElegirDialogo() {
  Paginas("S019", "S020");
}

void BurbujaTextoEspiaNivel17::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoEspiaNivel17::AntesDelReset() {
  // [Nivel17Manager] start its sequence "CambiarAlNivel18"; hide Player; show CamaraFinal; play the
  // state "Walking" of HombreEspia and enable its PersonasWaypointsNivel2 follower.
  DescongelarPlayerDirecto();
  OcultarPuntoCentral();
  OcultarPanelMisionesSecundarias();
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}
