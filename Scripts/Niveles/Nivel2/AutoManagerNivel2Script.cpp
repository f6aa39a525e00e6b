/*
 * Decides once, when the scene begins, whether a car appears, and leaves the choice of model and
 * the route to AutosWaypointsNivel2::CrearAuto. The created node is not kept here.
 */
#include "Scripts/Niveles/Nivel2/AutoManagerNivel2Script.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel2/AutosWaypointsNivel2.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"

namespace {
const engine::Vec3 kEntradaDeLaCalle{39.865f, -0.0769518f, 28.34f};
constexpr float kGuinadaDeEntrada = -90.0f;
}  // namespace

void AutoManagerNivel2Script::Describe(engine::ClassBuilder<AutoManagerNivel2Script>& c) {
  c.Field("Autos", &AutoManagerNivel2Script::Autos)
      .Field("waypoints", &AutoManagerNivel2Script::waypoints);
}
REGISTER_CLASS(AutoManagerNivel2Script)

void AutoManagerNivel2Script::OnBegin() {
  using C = ConvencionesNivel;
  // Mission 5 visible without mission 6 stops the cars; once 6 is visible as well they come again.
  // Mission 15 stops them whatever the other two say.
  const bool sinAutos = (C::MisionVisible(&GameManager::Mision5EncontrarMochilaVisible) &&
                         !C::MisionVisible(&GameManager::Mision6EncontrarTuSalonVisible)) ||
                        C::MisionVisible(&GameManager::Mision15HablarConSoldadosVisible);
  if (sinAutos) return;
  AutosWaypointsNivel2::CrearAuto(*this, Autos, waypoints, kEntradaDeLaCalle,
                                  engine::FromEuler({0.0f, kGuinadaDeEntrada, 0.0f}));
}
