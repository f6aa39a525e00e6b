/*
 * Publishes the farmer through a static reference and, when the scene begins, lets the mission
 * flags decide whether he shows his mark and gets his angry trigger.
 */
#include "Scripts/Niveles/Nivel2/GranjeroNivel2Script.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<GranjeroNivel2Script> GranjeroNivel2Script::granjeroNivel2Script;

void GranjeroNivel2Script::Describe(engine::ClassBuilder<GranjeroNivel2Script>& c) {
  c.Static("granjeroNivel2Script", &GranjeroNivel2Script::granjeroNivel2Script)
      .Field("SignoExclamacion", &GranjeroNivel2Script::SignoExclamacion);
}
REGISTER_CLASS(GranjeroNivel2Script)

void GranjeroNivel2Script::OnCreate() {
  granjeroNivel2Script = this;
  _animator = Node().Get<engine::AnimationController>();
}

void GranjeroNivel2Script::OnBegin() {
  // Mission 2 shown with mission 3 not shown is the one combination that passes; otherwise the
  // mark and the animation stay as they were.
  if (!ConvencionesNivel::MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible) ||
      ConvencionesNivel::MisionVisible(&GameManager::Mision3GallinaEntregadaVisible))
    return;
  ConvencionesNivel::Mostrar(SignoExclamacion.Get());
  if (_animator) _animator->SetTrigger("Angry");
}
