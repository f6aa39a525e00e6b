/*
 * Fills in the steps BurbujaTexto leaves open: the two page keys, the freeze on opening and, after
 * the base's reset, the matching unfreeze.
 */
#include "tests/hero/BurbujaPruebaHeroe.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaPruebaHeroe::Describe(engine::ClassBuilder<BurbujaPruebaHeroe>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaPruebaHeroe::Tocar);
}
REGISTER_CLASS(BurbujaPruebaHeroe)

void BurbujaPruebaHeroe::ElegirDialogo() {
  Paginas("Vecino1", "Vecino2");
}

void BurbujaPruebaHeroe::PasosAlAbrir() {
  DesactivarControles();
  CongelarPlayerDirecto();
}

void BurbujaPruebaHeroe::DespuesDelReset() {
  DescongelarPlayerDirecto();
}
