#include "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoNinosNivel19.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaTextoNinosNivel19::Describe(engine::ClassBuilder<BurbujaTextoNinosNivel19>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoNinosNivel19)

void BurbujaTextoNinosNivel19::ElegirDialogo() {
  // [Nivel19Manager] not MisionRatasCompletada: Paginas("U017", "U018"), then hide
  // SignoDeInterrogacionMisionDron; MisionRatasCompletada: Paginas("U019", "U020").
}

void BurbujaTextoNinosNivel19::PasosAlAbrir() {
  OcultarPuntoCentral();
  CongelarPlayerDirecto();
}

void BurbujaTextoNinosNivel19::AntesDelReset() {
  // [Nivel19Manager] if not MisionRatasCompletada: hide DronEnSuelo; show Dron; hide Player; show
  // Mision2BuscaRatas; hide BoxNinosDron; show ControleDronRaton, ControleDronTeclas and every node
  // of SignoExclamacionRatas; ActivarSonidoDron(). If MisionRatasCompletada: show Mision4VeATuCasa,
  // FlechaEntrarCasa and PuntoCentral.
  DescongelarPlayerDirecto();
}
