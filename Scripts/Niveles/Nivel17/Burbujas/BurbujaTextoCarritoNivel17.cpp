/*
 * Freezes the hero during the vendor's talk and, on closing, completes the hot-dog side mission
 * and releases him.
 */
#include "Scripts/Niveles/Nivel17/Burbujas/BurbujaTextoCarritoNivel17.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel17/Nivel17Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel17Manager* m() {
  return Nivel17Manager::nivel17Manager.Get();
}

}  // namespace

void BurbujaTextoCarritoNivel17::Describe(engine::ClassBuilder<BurbujaTextoCarritoNivel17>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoCarritoNivel17)

void BurbujaTextoCarritoNivel17::ElegirDialogo() {
  Paginas("S021", "S022");
}

void BurbujaTextoCarritoNivel17::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoCarritoNivel17::AntesDelReset() {
  ReproducirSonido(&SoundsManager::SonidoKaching);
  // Completion comes before the announcement, whose callback rereads the missions:
  // CargarMisionesSecundarias ticks the entry only if SecundariaHotDogVisible holds.
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaHotDog);
  ConvencionesNivel::AnunciarSecundariaCompletada({}, [] {
    if (m()) m()->CargarMisionesSecundarias();
  });
  DescongelarPlayerDirecto();
  MostrarPuntoCentral();
}
