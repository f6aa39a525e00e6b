/*
 * Gives the welcoming worker two fixed pages, holds the hero still while they are read, and on
 * closing tells the manager that the welcome is over.
 */
#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoBienvenidaNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

}  // namespace

void BurbujaTextoBienvenidaNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoBienvenidaNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoBienvenidaNivel15)

void BurbujaTextoBienvenidaNivel15::ElegirDialogo() {
  Paginas("Q027", "Q028");
}

void BurbujaTextoBienvenidaNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoBienvenidaNivel15::AntesDelReset() {
  if (m()) m()->BienvenidaTerminada();
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  // Pairs with the freeze in PasosAlAbrir and stands outside the manager check, so the hero is
  // released even without a manager.
  DescongelarPlayerDirecto();
}
