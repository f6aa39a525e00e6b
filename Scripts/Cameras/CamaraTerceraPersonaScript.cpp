/*
 * Places the camera each frame: OnLateTick builds the pivot above Objetivo, reverses the camera's
 * forward direction and moves the node along it by the length DistanciaLibre allows. Only the
 * position is written; the rotation is read and left as it is.
 */
#include "Scripts/Cameras/CamaraTerceraPersonaScript.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/physics/PhysicsWorld.h"

void CamaraTerceraPersonaScript::OnCreate() {
  if (!Objetivo) Objetivo = Node().Parent();
}

void CamaraTerceraPersonaScript::OnLateTick() {
  if (!Objetivo) return;
  const engine::Vec3 pivote = Objetivo->Position() + engine::Vec3{0.0f, AlturaPivote, 0.0f};
  const engine::Vec3 haciaAtras = -Node().Forward();
  // With the default values, Objetivo at the origin, a forward of (0, 0, 1) and nothing in the
  // way, the camera lands at (0, 1.5, -4).
  Node().SetPosition(pivote + haciaAtras * DistanciaLibre(pivote, haciaAtras));
}

float CamaraTerceraPersonaScript::DistanciaLibre(engine::Vec3 pivote,
                                                 engine::Vec3 haciaAtras) const {
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  if (!fisica) return Distancia;
  engine::QueryOptions opciones;
  opciones.layers = CapasColision;
  // Trigger volumes are not solid, so they must not pull the camera in.
  opciones.includeTriggers = false;
  // The hero's own capsule contains the pivot, so the cast does not report it.
  const auto choque = fisica->SphereCast(pivote, RadioColision, haciaAtras, Distancia, opciones);
  if (!choque) return Distancia;
  // The floor of 0 keeps the camera from moving past the pivot to its front side.
  return std::max(0.0f, choque->distance);
}

void CamaraTerceraPersonaScript::Describe(engine::ClassBuilder<CamaraTerceraPersonaScript>& c) {
  c.Field("Objetivo", &CamaraTerceraPersonaScript::Objetivo)
      .Field("AlturaPivote", &CamaraTerceraPersonaScript::AlturaPivote)
      .Field("Distancia", &CamaraTerceraPersonaScript::Distancia)
      .Field("RadioColision", &CamaraTerceraPersonaScript::RadioColision)
      .Field("CapasColision", &CamaraTerceraPersonaScript::CapasColision);
}

REGISTER_CLASS(CamaraTerceraPersonaScript)
