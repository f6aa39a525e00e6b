/*
 * Holds the spy's two opening pages and passes control back to the intro: when the bubble closes,
 * FinalizarCinematicaInicial moves the camera and opens the door. The central point hidden on
 * opening is shown again by that sequence, not here.
 */
#include "Scripts/Niveles/Nivel18/Burbujas/BurbujaTextoEspiaNivel18.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"

void BurbujaTextoEspiaNivel18::Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel18>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoEspiaNivel18)

void BurbujaTextoEspiaNivel18::ElegirDialogo() {
  Paginas("T031", "T032");
}

void BurbujaTextoEspiaNivel18::PasosAlAbrir() {
  OcultarPuntoCentral();
}

void BurbujaTextoEspiaNivel18::AntesDelReset() {
  if (Nivel18Manager* manager = Nivel18Manager::nivel18Manager.Get())
    manager->FinalizarCinematicaInicial();
}
