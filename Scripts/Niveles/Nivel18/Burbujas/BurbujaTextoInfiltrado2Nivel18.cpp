#include "Scripts/Niveles/Nivel18/Burbujas/BurbujaTextoInfiltrado2Nivel18.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaTextoInfiltrado2Nivel18::Describe(
    engine::ClassBuilder<BurbujaTextoInfiltrado2Nivel18>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoInfiltrado2Nivel18)

void BurbujaTextoInfiltrado2Nivel18::ElegirDialogo() {
  // [Nivel18Manager] not TieneTaladro: Paginas("T035", "T036"); TieneTaladro:
  // Paginas("T037", "T038").
}

void BurbujaTextoInfiltrado2Nivel18::PasosAlAbrir() {
  // [Nivel18Manager] hide SignoExclamacionInfiltrado2.
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoInfiltrado2Nivel18::AntesDelReset() {
  // [Nivel18Manager] if not TieneTaladro: DesactivarHUDMisiones(); show Mision6BuscaElTaladro; the
  // sound SonidoNuevaMision; ActivarTagDeMaderas(). If TieneTaladro: DesactivarHUDMisiones(); show
  // Mision8ExplotaLosExplosivos; the sound SonidoNuevaMision; show AreaPonerExplosivos.
  DescongelarPlayerDirecto();
}
