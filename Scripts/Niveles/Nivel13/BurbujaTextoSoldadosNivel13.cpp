#include "Scripts/Niveles/Nivel13/BurbujaTextoSoldadosNivel13.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaTextoSoldadosNivel13::Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel13>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoSoldadosNivel13)

void BurbujaTextoSoldadosNivel13::ElegirDialogo() {
  // [Nivel13Manager] not ZombiesEliminados: Paginas("O009", "O010"); ZombiesEliminados:
  // Paginas("O011", "O012").
}

void BurbujaTextoSoldadosNivel13::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoSoldadosNivel13::AntesDelReset() {
  // [Nivel13Manager] if not ZombiesEliminados: TerminarPrimeraCinematica(); then if
  // ZombiesEliminados: ActivarCinematicaFinal().
}
