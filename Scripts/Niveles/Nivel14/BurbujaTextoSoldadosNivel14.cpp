#include "Scripts/Niveles/Nivel14/BurbujaTextoSoldadosNivel14.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaTextoSoldadosNivel14::Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel14>& c) {
  DescribeBurbuja(c);
  c.Field("IntroVista", &BurbujaTextoSoldadosNivel14::IntroVista);
}
REGISTER_CLASS(BurbujaTextoSoldadosNivel14)

void BurbujaTextoSoldadosNivel14::ElegirDialogo() {
  // [Nivel14Manager] not HamburguesaConseguida and IntroVista: Paginas("P026", "P027");
  // HamburguesaConseguida: Paginas("P028", "P029"), then the sound SonidoHelicoptero.
  if (!IntroVista) Paginas("P030", "P031");
}

void BurbujaTextoSoldadosNivel14::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoSoldadosNivel14::AntesDelReset() {
  // [Nivel14Manager] if not HamburguesaConseguida and IntroVista: TerminarCinematica1(); then if
  // HamburguesaConseguida: TerminarCinematica2(); then, if not IntroVista, start the manager's
  // sequence "CinematicaHabilitarPlayer" (on the manager) before IntroVista is set below.
  if (!IntroVista) IntroVista = true;
}
