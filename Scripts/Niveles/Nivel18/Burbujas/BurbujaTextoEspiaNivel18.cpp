#include "Scripts/Niveles/Nivel18/Burbujas/BurbujaTextoEspiaNivel18.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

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
  // [Nivel18Manager] FinalizarCinematicaInicial().
}
