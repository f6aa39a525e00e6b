/*
 * Walks a zombie between random waypoints and answers gun hits until it dies. OnBegin draws its
 * health and walk variant and saves the mesh's materials, which both the flash and the death put
 * back later. OnTick takes one step toward the current waypoint and picks another on arrival.
 * QuitaSalud leads either to a flash that a timed sequence undoes or to Morir, which switches the
 * script off and so ends the walking too.
 */
#include "Scripts/Niveles/Nivel14/ZombieCaminanteNivel14.h"

#include <string>

#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr float kLlegada = 0.1f;
constexpr double kDuracionDestello = 0.1;
// Walking speed of each walk variant (the animation "Walk" followed by its digit).
constexpr float kVelocidadPorVariante[] = {1.5f, 2.5f, 1.0f};
}  // namespace

void ZombieCaminanteNivel14::Describe(engine::ClassBuilder<ZombieCaminanteNivel14>& c) {
  c.Field("Salud", &ZombieCaminanteNivel14::Salud)
      .Field("Velocidad", &ZombieCaminanteNivel14::Velocidad)
      .Field("VelocidadDeRotacion", &ZombieCaminanteNivel14::VelocidadDeRotacion)
      .Field("skinnedMeshRenderer", &ZombieCaminanteNivel14::skinnedMeshRenderer)
      .Field("MaterialColor", &ZombieCaminanteNivel14::MaterialColor)
      .Field("waypoints", &ZombieCaminanteNivel14::waypoints)
      .Method("QuitaSalud", &ZombieCaminanteNivel14::QuitaSalud);
}
REGISTER_CLASS(ZombieCaminanteNivel14)

void ZombieCaminanteNivel14::OnCreate() {
  _zombieCaminanteNivel14 = this;
  _animator = Node().Get<engine::AnimationController>();
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void ZombieCaminanteNivel14::OnBegin() {
  // Only the marker's mesh is switched off; its node stays in place to give the route its
  // position.
  for (const engine::Ref<engine::SceneNode>& marcador : waypoints)
    if (marcador)
      if (auto* malla = marcador->Get<engine::MeshRenderer>()) malla->SetEnabled(false);
  if (!waypoints.empty())
    currentWaypointIndex =
        RutaWaypoints::IndiceAleatorio(Random(), static_cast<int>(waypoints.size()));
  // The upper bound is left out, as the three-entry speed table below also relies on, so health is
  // 2 or 3. With 2, the first hit flashes and the second kills.
  Salud = static_cast<float>(Random().Range(2, 4));
  // Saved once here rather than at each hit, since a copy taken during a flash would hold the hit
  // material.
  if (skinnedMeshRenderer) materialesOriginales = skinnedMeshRenderer->Materials();
  int variante = Random().Range(0, 3);
  // Overwrites the speed set on the field so that it fits the animation: variant 1 walks at 2.5
  // with the trigger "Walk1".
  Velocidad = kVelocidadPorVariante[variante];
  if (_animator) _animator->SetTrigger("Walk" + std::to_string(variante));
}

std::optional<engine::Vec3> ZombieCaminanteNivel14::Objetivo(int indice) const {
  std::optional<engine::Vec3> posicion = RutaWaypoints::Posicion(waypoints, indice);
  // A marker at height 1 with a local height scale of 2 gives a target at height 0.
  if (posicion) posicion->y -= waypoints[indice]->LocalScale().y * 0.5f;
  return posicion;
}

void ZombieCaminanteNivel14::OnTick() {
  if (waypoints.empty()) return;
  std::optional<engine::Vec3> objetivo = Objetivo(currentWaypointIndex);
  // Without a position for the current marker the zombie stands still this tick and keeps its
  // index.
  if (!objetivo) return;
  float distancia =
      RutaWaypoints::Paso(Node(), *objetivo, RutaWaypoints::Giro::Esferico, VelocidadDeRotacion,
                          RutaWaypoints::Avance::Trasladar, Velocidad, Time().DeltaTime());
  if (distancia < kLlegada) ElegirOtroWaypoint();
}

// A route of one waypoint has no other to choose: the zombie stays at it.
void ZombieCaminanteNivel14::ElegirOtroWaypoint() {
  int cantidad = static_cast<int>(waypoints.size());
  if (cantidad < 2) return;
  int siguiente = currentWaypointIndex;
  // Draws again until the index differs from the current one; with a single waypoint this would
  // never end, hence the check above.
  while (siguiente == currentWaypointIndex)
    siguiente = RutaWaypoints::IndiceAleatorio(Random(), cantidad);
  currentWaypointIndex = siguiente;
}

// A dead zombie has its script switched off; a hit that still reaches it changes nothing, so
// the kill is reported once.
void ZombieCaminanteNivel14::QuitaSalud() {
  if (!Enabled()) return;
  Salud -= 1.0f;
  if (Salud <= 0.0f)
    Morir();
  else
    Destellar();
}

void ZombieCaminanteNivel14::Morir() {
  // Cancels a pending flash restore, so the original materials are put back directly below.
  StopAllSequences();
  if (_animator) _animator->SetTrigger(Random().Range(0, 2) == 0 ? "Death1" : "Death2");
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetMaterials(materialesOriginales);
  Node().SetTag("Untagged");
  if (_boxCollider) _boxCollider->SetEnabled(false);
  Velocidad = 0.0f;
  SetEnabled(false);
  if (Nivel14Manager* manager = Nivel14Manager::nivel14Manager.Get()) manager->ZombiesAbatidos();
}

void ZombieCaminanteNivel14::Destellar() {
  if (skinnedMeshRenderer) {
    // One entry per material slot, so a mesh with three slots gets the hit material three times
    // and is coloured all over.
    std::vector<std::shared_ptr<const engine::Material>> destello(
        skinnedMeshRenderer->Materials().size(), MaterialColor);
    skinnedMeshRenderer->SetMaterials(std::move(destello));
  }
  // Restarts the countdown: a second hit 0.05 seconds after the first keeps the flash until 0.15
  // seconds, where the first timer would have ended it at 0.1.
  StopSequence(CoroutineTiempoRestaurarMateriales);
  CoroutineTiempoRestaurarMateriales = StartSequence(TiempoRestaurarMateriales());
}

engine::TimedSequence ZombieCaminanteNivel14::TiempoRestaurarMateriales() {
  co_await engine::WaitSeconds(kDuracionDestello);
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetMaterials(materialesOriginales);
}
