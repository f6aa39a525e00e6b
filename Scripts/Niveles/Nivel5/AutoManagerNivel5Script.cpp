/*
 * Passes its car templates, route and starting pose to AutosWaypointsNivel2::CrearAuto during
 * OnCreate, so the spawning itself is shared with that class and only the data is kept here.
 */
#include "Scripts/Niveles/Nivel5/AutoManagerNivel5Script.h"

#include "Scripts/Niveles/Nivel2/AutosWaypointsNivel2.h"
#include "engine/core/ClassBuilder.h"

void AutoManagerNivel5Script::Describe(engine::ClassBuilder<AutoManagerNivel5Script>& c) {
  c.Field("Autos", &AutoManagerNivel5Script::Autos)
      .Field("waypoints", &AutoManagerNivel5Script::waypoints)
      .Field("posicion", &AutoManagerNivel5Script::posicion)
      .Field("rotacion", &AutoManagerNivel5Script::rotacion);
}
REGISTER_CLASS(AutoManagerNivel5Script)

void AutoManagerNivel5Script::OnCreate() {
  AutosWaypointsNivel2::CrearAuto(*this, Autos, waypoints, posicion, rotacion);
}
