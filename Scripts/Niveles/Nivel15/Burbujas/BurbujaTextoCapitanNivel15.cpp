/*
 * Runs the captain's farewell: two fixed pages with the hero held still, then the helicopter's
 * sound and take-off once the bubble closes.
 */
#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoCapitanNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

}  // namespace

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
  if (m()) m()->Despegar();
  DescongelarPlayerDirecto();
  // The centre dot stays hidden after this talk, unlike after the ladder worker's, because the
  // departure follows.
  OcultarPuntoCentral();
}
