/*
 * One bubble serves two conversations, before and after the rat hunt. MisionRatasCompletada picks
 * both the pages and the closing step, so the two stay in agreement.
 */
#include "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoNinosNivel19.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"

namespace {
Nivel19Manager* m() {
  return Nivel19Manager::nivel19Manager.Get();
}
}  // namespace

void BurbujaTextoNinosNivel19::Describe(engine::ClassBuilder<BurbujaTextoNinosNivel19>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoNinosNivel19)

void BurbujaTextoNinosNivel19::ElegirDialogo() {
  // Without a manager the first conversation's pages are used.
  if (m() && m()->MisionRatasCompletada) {
    Paginas("U019", "U020");
    return;
  }
  Paginas("U017", "U018");
  if (m()) ConvencionesNivel::Ocultar(m()->SignoDeInterrogacionMisionDron.Get());
}

void BurbujaTextoNinosNivel19::PasosAlAbrir() {
  OcultarPuntoCentral();
  CongelarPlayerDirecto();
}

void BurbujaTextoNinosNivel19::AntesDelReset() {
  if (m() && m()->MisionRatasCompletada)
    m()->MandarACasa();
  else if (m())
    m()->EntregarDron();
  // Runs after either closing step, and without a manager too, to undo the freeze from
  // PasosAlAbrir.
  DescongelarPlayerDirecto();
}
