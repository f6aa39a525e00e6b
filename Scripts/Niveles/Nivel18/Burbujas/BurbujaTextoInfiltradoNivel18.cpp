/*
 * Carries the first accomplice's talk: the player is frozen while it is open, and closing it
 * replaces the current objective with the search for the generator. The lever was already made to
 * answer when the talk began, in BoxInteractNivel18. The release stands outside the manager check,
 * so it happens regardless.
 */
#include "Scripts/Niveles/Nivel18/Burbujas/BurbujaTextoInfiltradoNivel18.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoInfiltradoNivel18::Describe(
    engine::ClassBuilder<BurbujaTextoInfiltradoNivel18>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoInfiltradoNivel18)

void BurbujaTextoInfiltradoNivel18::ElegirDialogo() {
  Paginas("T033", "T034");
}

void BurbujaTextoInfiltradoNivel18::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoInfiltradoNivel18::AntesDelReset() {
  if (Nivel18Manager* manager = Nivel18Manager::nivel18Manager.Get()) {
    manager->DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(manager->Mision4BuscaElGenerador.Get());
  }
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  DescongelarPlayerDirecto();
}
