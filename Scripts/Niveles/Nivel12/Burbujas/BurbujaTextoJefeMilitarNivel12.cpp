/*
 * Gives the captain's bubble its two pages and, when it closes, asks the level to begin the flight
 * cut-scene.
 */
#include "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoJefeMilitarNivel12.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/SceneNode.h"

void BurbujaTextoJefeMilitarNivel12::Describe(
    engine::ClassBuilder<BurbujaTextoJefeMilitarNivel12>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoJefeMilitarNivel12)

void BurbujaTextoJefeMilitarNivel12::ElegirDialogo() {
  Paginas("N010", "N011");
}

void BurbujaTextoJefeMilitarNivel12::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoJefeMilitarNivel12::AntesDelReset() {
  if (Nivel12Manager* manager = Nivel12Manager::nivel12Manager.Get())
    manager->Node().SendMessage("CinematicaIncioVuelve");
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}
