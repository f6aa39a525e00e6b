/*
 * Runs both talks with the second accomplice, chosen by the manager's TieneTaladro. Without the
 * drill, closing the bubble sets the search for it and tags the boards so they can be moved; with
 * it, closing opens the area for the explosives. The player is frozen on opening and released on
 * closing.
 */
#include "Scripts/Niveles/Nivel18/Burbujas/BurbujaTextoInfiltrado2Nivel18.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {
Nivel18Manager* Manager() {
  return Nivel18Manager::nivel18Manager.Get();
}

bool TieneTaladro() {
  return Manager() && Manager()->TieneTaladro;
}
}  // namespace

void BurbujaTextoInfiltrado2Nivel18::Describe(
    engine::ClassBuilder<BurbujaTextoInfiltrado2Nivel18>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoInfiltrado2Nivel18)

void BurbujaTextoInfiltrado2Nivel18::ElegirDialogo() {
  if (TieneTaladro())
    Paginas("T037", "T038");
  else
    Paginas("T035", "T036");
}

void BurbujaTextoInfiltrado2Nivel18::PasosAlAbrir() {
  if (Manager()) ConvencionesNivel::Ocultar(Manager()->SignoExclamacionInfiltrado2.Get());
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoInfiltrado2Nivel18::AntesDelReset() {
  if (Nivel18Manager* manager = Manager()) {
    // Must precede the branches, since it also hides the two objective lines they show.
    manager->DesactivarHUDMisiones();
    if (manager->TieneTaladro) {
      ConvencionesNivel::Mostrar(manager->Mision8ExplotaLosExplosivos.Get());
      ReproducirSonido(&SoundsManager::SonidoNuevaMision);
      ConvencionesNivel::Mostrar(manager->AreaPonerExplosivos.Get());
    } else {
      ConvencionesNivel::Mostrar(manager->Mision6BuscaElTaladro.Get());
      ReproducirSonido(&SoundsManager::SonidoNuevaMision);
      manager->ActivarTagDeMaderas();
    }
  }
  // Outside the manager check, so the player is released even when there is no manager.
  DescongelarPlayerDirecto();
}
