/*
 * Ties the interaction zone to Nivel8Manager, which holds both the hint shown near the trader and
 * the bubble that a press opens.
 */
#include "Scripts/Niveles/Nivel8/BoxInteractNivel8Script.h"

#include "Scripts/Niveles/Nivel8/Nivel8Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"

engine::Ref<BoxInteractNivel8Script> BoxInteractNivel8Script::boxInteractNivel8Script;

void BoxInteractNivel8Script::Describe(engine::ClassBuilder<BoxInteractNivel8Script>& c) {
  c.Static("boxInteractNivel8Script", &BoxInteractNivel8Script::boxInteractNivel8Script)
      .Field("PlayerEnTrader", &BoxInteractNivel8Script::PlayerEnTrader);
  DescribirPulsar(c, "Pulsar");
}
REGISTER_CLASS(BoxInteractNivel8Script)

void BoxInteractNivel8Script::OnCreate() {
  boxInteractNivel8Script = this;
}

void BoxInteractNivel8Script::DeclararObjetos() {
  // Both callbacks look the manager up when they run, not when they are declared, so a manager
  // created later is still found, and without one there is no hint and no bubble.
  ReconocerNombre("Trader", PlayerEnTrader)
      .Aviso([]() -> engine::SceneNode* {
        Nivel8Manager* m = Nivel8Manager::nivel8Manager.Get();
        return m ? m->ComoHablarConTrader.Get() : nullptr;
      })
      .Accion([] {
        if (Nivel8Manager* m = Nivel8Manager::nivel8Manager.Get())
          ConvencionesNivel::Mostrar(m->BurbujaTextoTrader.Get());
      })
      .MantenerBandera();
}
