/*
 * Gives every set entry of Objetos a null parent during OnCreate; unset entries are skipped.
 */
#include "Scripts/NoParent/NoParentScript.h"

#include "engine/core/ClassBuilder.h"

void NoParentScript::OnCreate() {
  for (const auto& objeto : Objetos)
    if (objeto) objeto->SetParent(nullptr, true);
}

void NoParentScript::Describe(engine::ClassBuilder<NoParentScript>& c) {
  c.Field("Objetos", &NoParentScript::Objetos);
}

REGISTER_CLASS(NoParentScript)
