/*
 * Serves both talks of the level with one bubble, reading the manager's ZombiesEliminados when it
 * opens and again when it closes.
 */
#include "Scripts/Niveles/Nivel13/BurbujaTextoSoldadosNivel13.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"

namespace {

Nivel13Manager* m() {
  return Nivel13Manager::nivel13Manager.Get();
}

}  // namespace

void BurbujaTextoSoldadosNivel13::Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel13>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoSoldadosNivel13)

void BurbujaTextoSoldadosNivel13::ElegirDialogo() {
  if (m() && m()->ZombiesEliminados)
    Paginas("O011", "O012");
  else
    Paginas("O009", "O010");
}

void BurbujaTextoSoldadosNivel13::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoSoldadosNivel13::AntesDelReset() {
  if (!m()) return;
  // TerminarPrimeraCinematica leaves the flag alone, so the second test cannot also pass in the
  // same closing.
  if (!m()->ZombiesEliminados) m()->TerminarPrimeraCinematica();
  if (m()->ZombiesEliminados) m()->ActivarCinematicaFinal();
}
