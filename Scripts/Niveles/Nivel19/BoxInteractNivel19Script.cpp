/*
 * Declares the children's zone to ZonaInteraccion, tying its node name and flag to a prompt and an
 * action, both of which go through Nivel19Manager.
 */
#include "Scripts/Niveles/Nivel19/BoxInteractNivel19Script.h"

#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel19Script> BoxInteractNivel19Script::boxInteractNivel19Script;

namespace {

// Null until the manager's OnCreate has run, so callers test it.
Nivel19Manager* m() {
  return Nivel19Manager::nivel19Manager.Get();
}

}  // namespace

void BoxInteractNivel19Script::Describe(engine::ClassBuilder<BoxInteractNivel19Script>& c) {
  c.Static("boxInteractNivel19Script", &BoxInteractNivel19Script::boxInteractNivel19Script)
      .Field("PlayerNinosDron", &BoxInteractNivel19Script::PlayerNinosDron);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel19Script)

void BoxInteractNivel19Script::OnCreate() {
  boxInteractNivel19Script = this;
}

void BoxInteractNivel19Script::DeclararObjetos() {
  // The prompt is looked up when the lambda is called, not when it is declared, so the manager
  // need not exist yet at this point.
  ReconocerNombre("BoxNinosDron", PlayerNinosDron)
      .Aviso([]() -> engine::SceneNode* { return m() ? m()->ComoHablarNinos.Get() : nullptr; })
      .Accion([this] { HablarConNinos(); });
}

void BoxInteractNivel19Script::HablarConNinos() {
  if (m()) ConvencionesNivel::Mostrar(m()->BurbujaNinosTexto.Get());
}
