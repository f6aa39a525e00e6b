/*
 * Registers a marker script with no fields or behaviour of its own.
 */
#include "Scripts/Niveles/Nivel14/CajaRecargaMunicion.h"

#include "engine/core/ClassBuilder.h"

void CajaRecargaMunicion::Describe(engine::ClassBuilder<CajaRecargaMunicion>&) {}
REGISTER_CLASS(CajaRecargaMunicion)
