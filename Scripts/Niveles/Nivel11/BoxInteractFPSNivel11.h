// BoxInteractFPSNivel11: the first-person player's interaction volume on the military base. It
// notices the helicopter and the ammunition by node name; the interact action (an input-action
// callback, acting on "performed") boards the helicopter or refills the guns.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractFPSNivel11 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractFPSNivel11> boxInteractFPSNivel11;

  bool PlayerHelicoptero = false;
  bool PlayerEnMunicion = false;

  void OnCreate() override;

  void SubirAlHelicoptero();
  void TomarMunicion();

  static void Describe(engine::ClassBuilder<BoxInteractFPSNivel11>& c);

 protected:
  void DeclararObjetos() override;
};
