/*
 * Chooses the pages of the captain's bubble and the manager step that follows its closing. Two
 * flags decide both: IntroVista, kept here, and HamburguesaConseguida, kept by the manager.
 * ElegirDialogo and AntesDelReset have to test them alike, or a talk would end with another talk's
 * step.
 */
#include "Scripts/Niveles/Nivel14/BurbujaTextoSoldadosNivel14.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel14Manager* m() {
  return Nivel14Manager::nivel14Manager.Get();
}

bool HamburguesaConseguida() {
  return m() && m()->HamburguesaConseguida;
}

}  // namespace

void BurbujaTextoSoldadosNivel14::Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel14>& c) {
  DescribeBurbuja(c);
  c.Field("IntroVista", &BurbujaTextoSoldadosNivel14::IntroVista);
}
REGISTER_CLASS(BurbujaTextoSoldadosNivel14)

void BurbujaTextoSoldadosNivel14::ElegirDialogo() {
  // The crash talk is tested last, so it wins on the first opening whatever else holds.
  if (!HamburguesaConseguida() && IntroVista) Paginas("P026", "P027");
  if (HamburguesaConseguida()) {
    Paginas("P028", "P029");
    ReproducirSonido(&SoundsManager::SonidoHelicoptero);
  }
  if (!IntroVista) Paginas("P030", "P031");
}

void BurbujaTextoSoldadosNivel14::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoSoldadosNivel14::AntesDelReset() {
  if (!HamburguesaConseguida() && IntroVista && m()) m()->TerminarCinematica1();
  if (HamburguesaConseguida() && m()) m()->TerminarCinematica2();
  // Comes last because it sets IntroVista: set earlier, closing the crash talk would also run
  // TerminarCinematica1.
  if (!IntroVista) {
    if (m()) m()->HabilitarPlayer();
    IntroVista = true;
  }
}
