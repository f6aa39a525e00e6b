#include "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoSoldadoNivel12.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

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
  // [Nivel12Manager] SendMessage("CinematicaFinal") to the manager's node.
}
