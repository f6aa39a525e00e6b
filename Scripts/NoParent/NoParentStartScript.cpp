/*
 * Clears the parent of each set entry in Objetos from OnBegin, so this script leaves the hierarchy
 * untouched during creation.
 */
#include "Scripts/NoParent/NoParentStartScript.h"

#include "engine/core/ClassBuilder.h"

void NoParentStartScript::OnBegin() {
  for (const auto& objeto : Objetos)
    if (objeto) objeto->SetParent(nullptr, true);
}

void NoParentStartScript::Describe(engine::ClassBuilder<NoParentStartScript>& c) {
  c.Field("Objetos", &NoParentStartScript::Objetos);
}

REGISTER_CLASS(NoParentStartScript)
