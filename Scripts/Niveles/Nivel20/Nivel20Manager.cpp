/*
 * Registers a script class that exposes no fields or methods.
 */
#include "Scripts/Niveles/Nivel20/Nivel20Manager.h"

#include "engine/core/ClassBuilder.h"

void Nivel20Manager::Describe(engine::ClassBuilder<Nivel20Manager>&) {}
REGISTER_CLASS(Nivel20Manager)
