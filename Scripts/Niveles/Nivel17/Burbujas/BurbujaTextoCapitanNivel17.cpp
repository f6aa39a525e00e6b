#include "Scripts/Niveles/Nivel17/Burbujas/BurbujaTextoCapitanNivel17.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoCapitanNivel17::Describe(engine::ClassBuilder<BurbujaTextoCapitanNivel17>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoCapitanNivel17)

void BurbujaTextoCapitanNivel17::ElegirDialogo() {
  Paginas("S017", "S018");
}

void BurbujaTextoCapitanNivel17::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoCapitanNivel17::AntesDelReset() {
  MostrarPuntoCentral();
  // [Nivel17Manager] show Player; play the state "Marcha" of Helicoptero; show Mision1VeCasa; hide
  // CamaraHelicoptero.
  DescongelarPlayerDirecto();
  // [Nivel17Manager] destroy the node SonidoHelicoptero.
  ReproducirSonido(&SoundsManager::SonidoHelicopteroRetirada);
}
