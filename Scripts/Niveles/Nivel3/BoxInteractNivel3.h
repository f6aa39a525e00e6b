// BoxInteractNivel3 is the interaction zone under the hero in the shop, and the shop's only
// level script: it holds the level's objective lines and sets the one the story has reached when
// the scene starts. Its one usable object is the attendant (node "Atendedor"): a press opens his
// narration panel (TextoNivel3Script) and freezes the hero. The flag stays set after the press;
// the panel clears it when it closes.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel3 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel3> boxInteractNivel3;

  bool PlayerEnVendedor = false;
  engine::Ref<engine::SceneNode> Mision1CompraHuevos;
  engine::Ref<engine::SceneNode> Mision2BuscaMasHuevos;
  engine::Ref<engine::SceneNode> Mision3EntregaHuevos;
  engine::Ref<engine::SceneNode> Mision4SalDeLaTienda;
  engine::Ref<engine::SceneNode> ComoHablarAtendedor;
  engine::Ref<engine::SceneNode> BurbujaTexto;
  engine::Ref<engine::SceneNode> SignoExclamacionVendedor;

  void OnCreate() override;
  void OnBegin() override;

  // Hides the objective lines of the story so far (the line for leaving stays as it is).
  void DesactivarHUDMisiones();

  static void Describe(engine::ClassBuilder<BoxInteractNivel3>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void HablarConAtendedor();
};
