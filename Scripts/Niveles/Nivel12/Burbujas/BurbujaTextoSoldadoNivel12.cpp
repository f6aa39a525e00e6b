/*
 * Plays the closing talk with pages N012 and N013; when the bubble closes, and before the base
 * class resets it, it sends "CinematicaFinal" to the manager's node, which starts the flight out.
 */
#include "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoSoldadoNivel12.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"
#include "engine/core/SceneNode.h"

void BurbujaTextoSoldadoNivel12::Describe(engine::ClassBuilder<BurbujaTextoSoldadoNivel12>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoSoldadoNivel12)

void BurbujaTextoSoldadoNivel12::ElegirDialogo() {
  Paginas("N012", "N013");
}

void BurbujaTextoSoldadoNivel12::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoSoldadoNivel12::AntesDelReset() {
  if (Nivel12Manager* manager = Nivel12Manager::nivel12Manager.Get())
    manager->Node().SendMessage("CinematicaFinal");
}
