/*
 * Holds the hero still while the captain talks, then ends the arrival and gives control back.
 */
#include "Scripts/Niveles/Nivel17/Burbujas/BurbujaTextoCapitanNivel17.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel17/Nivel17Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel17Manager* m() {
  return Nivel17Manager::nivel17Manager.Get();
}

}  // namespace

void BurbujaTextoCapitanNivel17::Describe(engine::ClassBuilder<BurbujaTextoCapitanNivel17>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoCapitanNivel17)

void BurbujaTextoCapitanNivel17::ElegirDialogo() {
  Paginas("S017", "S018");
}

void BurbujaTextoCapitanNivel17::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoCapitanNivel17::AntesDelReset() {
  MostrarPuntoCentral();
  // Shows the hero, hidden since Nivel17Manager::OnBegin, before he is unfrozen, and removes the
  // arrival sound before the departure sound starts.
  if (m()) m()->CapitanSeDespide();
  DescongelarPlayerDirecto();
  ReproducirSonido(&SoundsManager::SonidoHelicopteroRetirada);
}
