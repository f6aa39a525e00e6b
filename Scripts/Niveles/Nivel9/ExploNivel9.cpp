/*
 * Offers one method, registered by name, that destroys the node it sits on.
 */
#include "Scripts/Niveles/Nivel9/ExploNivel9.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void ExploNivel9::Describe(engine::ClassBuilder<ExploNivel9>& c) {
  c.Method("DestruirObjeto", &ExploNivel9::DestruirObjeto);
}
REGISTER_CLASS(ExploNivel9)

void ExploNivel9::DestruirObjeto() {
  Destroy(&Node());
}
