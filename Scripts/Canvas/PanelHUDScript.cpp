/*
 * Shows, hides or toggles the node it sits on.
 */
#include "Scripts/Canvas/PanelHUDScript.h"

#include "engine/core/ClassBuilder.h"

void PanelHUDScript::Mostrar() {
  Node().SetActive(true);
}

void PanelHUDScript::Ocultar() {
  Node().SetActive(false);
}

void PanelHUDScript::Alternar() {
  // Reads the node's own flag, not the state combined with its parents, so the toggle also works
  // under a hidden parent.
  Node().SetActive(!Node().ActiveSelf());
}

void PanelHUDScript::Describe(engine::ClassBuilder<PanelHUDScript>& c) {
  c.Method("Mostrar", &PanelHUDScript::Mostrar)
      .Method("Ocultar", &PanelHUDScript::Ocultar)
      .Method("Alternar", &PanelHUDScript::Alternar);
}

REGISTER_CLASS(PanelHUDScript)
