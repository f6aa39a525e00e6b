#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoCapitanNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoCapitanNivel15::Describe(engine::ClassBuilder<BurbujaTextoCapitanNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoCapitanNivel15)

void BurbujaTextoCapitanNivel15::ElegirDialogo() {
  Paginas("Q041", "Q042");
}

void BurbujaTextoCapitanNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoCapitanNivel15::AntesDelReset() {
  ReproducirSonido(&SoundsManager::SonidoHelicoptero);
  // [Nivel15Manager] enable the AnimationController of Helicoptero and play its state "Despegue";
  // hide Player; show CameraHelicoptero; start its sequence "CambiarAlNivel17".
  DescongelarPlayerDirecto();
  OcultarPuntoCentral();
}
