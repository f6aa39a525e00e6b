/*
 * Swaps one captain for another on contact: the node tagged "Finish" is switched off, the seated
 * captain held by Nivel14Manager is switched on and triggered, and the box destroys its own node,
 * so the swap happens once.
 */
#include "Scripts/Niveles/Nivel14/BoxCapitanSubeAlHelicoptero.h"

#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void BoxCapitanSubeAlHelicoptero::Describe(engine::ClassBuilder<BoxCapitanSubeAlHelicoptero>&) {}
REGISTER_CLASS(BoxCapitanSubeAlHelicoptero)

void BoxCapitanSubeAlHelicoptero::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Finish")) return;
  other.SetActive(false);
  // Without a manager or a seated captain the runner still vanishes and the box still goes.
  if (Nivel14Manager* manager = Nivel14Manager::nivel14Manager.Get()) {
    if (engine::SceneNode* sentado = manager->CapitanEnHelicoptero.Get()) {
      sentado->SetActive(true);
      if (auto* animador = sentado->GetInChildren<engine::AnimationController>(true))
        animador->SetTrigger("Sitting Suelo");
    }
  }
  Destroy(&Node());
}
