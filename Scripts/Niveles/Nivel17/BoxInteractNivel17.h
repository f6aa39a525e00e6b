// BoxInteractNivel17 is the interaction zone under the hero in the town: the note at home, the
// spy in the square, the cake and the hot-dog cart, each with its prompt held by
// Nivel17Manager. One press of E acts on everything in reach in that order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel17 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel17> boxInteractNivel17;

  bool PlayerEnNota = false;
  bool PlayerEnEspia = false;
  bool PlayerEnPastel = false;
  bool PlayerEnCarrito = false;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractNivel17>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void LeerNota();
  void HablarConEspia();
  void ComerPastel();
  void HablarConVendedor();
};
