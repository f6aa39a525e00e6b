/*
 * Gives the spy's bubble its two pages and ends the cut-scene when the bubble closes.
 */
#include "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoEspiaNivel19.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"

void BurbujaTextoEspiaNivel19::Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel19>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoEspiaNivel19)

void BurbujaTextoEspiaNivel19::ElegirDialogo() {
  Paginas("U015", "U016");
}

void BurbujaTextoEspiaNivel19::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoEspiaNivel19::AntesDelReset() {
  // TerminarCinematica hides the node in BurbujaEspiaTexto, shows the hero and sets the car moving
  // again.
  if (Nivel19Manager* manager = Nivel19Manager::nivel19Manager.Get()) manager->TerminarCinematica();
}
