#include "Scripts/Cameras/CamaraTerceraPersonaScript.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/ClassBuilder.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// The high fallback spot: behind and this fraction of Distancia above the view's line.
constexpr float kAlturaRespaldo = 0.6f;
// The hero's chest, this fraction of the pivot's height below it.
constexpr float kBajadaAlPecho = 0.35f;
constexpr float kMiraDelanteDesdeArriba = 0.5f;
// The last resort, straight above the head (the hero's back to a wall): this fraction of
// Distancia up, looking down just ahead of him.
constexpr float kAlturaEncima = 0.5f;
constexpr float kMiraDelanteDesdeEncima = 0.5f;
}  // namespace

void CamaraTerceraPersonaScript::OnCreate() {
  if (!Objetivo) Objetivo = Node().Parent();
}

// Shown again (the hero comes back from a cut-scene) it takes its place at once, so the frame
// that shows it does not show it where it was authored.
void CamaraTerceraPersonaScript::OnActivated() {
  colocada_ = false;
  Colocar();
}

void CamaraTerceraPersonaScript::OnLateTick() {
  Colocar();
}

void CamaraTerceraPersonaScript::Colocar() {
  if (!Objetivo) return;
  const engine::Vec3 pivote = Objetivo->Position() + engine::Vec3{0.0f, AlturaPivote, 0.0f};
  const Lugar lugar = ElegirLugar(pivote);
  if (!colocada_ || lugar.libre < distanciaActual_ || SuavizadoRetorno <= 0.0f) {
    distanciaActual_ = lugar.libre;
    colocada_ = true;
  } else {
    const float paso = 1.0f - std::exp(-Time().DeltaTime() / SuavizadoRetorno);
    distanciaActual_ += (lugar.libre - distanciaActual_) * paso;
  }
  Node().SetPosition(pivote + lugar.direccion * distanciaActual_);
  // From a fallback spot above the view's line the hero would drop out of the bottom of the
  // view: look down on a point just ahead of his head instead.
  if (lugar.mirarDelante > 0.0f) {
    engine::Vec3 delante = Node().Forward();
    delante.y = 0.0f;
    Node().LookAt(pivote + engine::NormalizedOrZero(delante) * lugar.mirarDelante);
  }
}

CamaraTerceraPersonaScript::Lugar CamaraTerceraPersonaScript::ElegirLugar(
    engine::Vec3 pivote) const {
  const engine::Vec3 pecho = pivote - engine::Vec3{0.0f, AlturaPivote * kBajadaAlPecho, 0.0f};
  const engine::Vec3 atras = -Node().Forward() * Distancia;
  const engine::Vec3 lado = Node().Right() * DesplazamientoLateral;
  const engine::Vec3 arriba = Node().Up() * (Distancia * kAlturaRespaldo);
  const engine::Vec3 encima{0.0f, Distancia * kAlturaEncima, 0.0f};
  const engine::Vec3 charla =
      atras + Node().Right() * DesplazamientoCharla + engine::Vec3{0.0f, AlturaCharla, 0.0f};
  struct Candidato {
    engine::Vec3 hacia;
    float mirarDelante;
  };
  const bool enCharla = EnCharla();
  const Candidato candidatos[] = {{charla, MiraCharla},
                                  {atras + lado, 0.0f},
                                  {atras, 0.0f},
                                  {atras + arriba, kMiraDelanteDesdeArriba},
                                  {encima, kMiraDelanteDesdeEncima}};
  Lugar mejor;
  for (const Candidato& c : candidatos) {
    if (&c == &candidatos[0] && !enCharla) continue;
    const float largo =
        std::sqrt(c.hacia.x * c.hacia.x + c.hacia.y * c.hacia.y + c.hacia.z * c.hacia.z);
    const engine::Vec3 direccion = c.hacia / largo;
    // The hero's chest must show too, not only his head: the spot is as far as both casts go.
    const float libre =
        std::min(DistanciaLibre(pivote, direccion, largo), DistanciaLibre(pecho, direccion, largo));
    // Pulled in by a wall, it looks as much less far ahead, so that the hero stays in view.
    const float mirar =
        &c == &candidatos[0] ? c.mirarDelante * std::min(1.0f, libre / largo) : c.mirarDelante;
    const Lugar lugar{direccion, libre, mirar};
    if (lugar.libre >= std::min(DistanciaMinima, largo)) return lugar;
    if (lugar.libre > mejor.libre) mejor = lugar;
  }
  return mejor;
}

bool CamaraTerceraPersonaScript::EnCharla() const {
  const auto* heroe = Objetivo ? Objetivo->Get<PlayerBasicoScript>() : nullptr;
  return heroe && heroe->PlayerCongelado;
}

float CamaraTerceraPersonaScript::DistanciaLibre(engine::Vec3 pivote, engine::Vec3 direccion,
                                                 float distancia) const {
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  if (!fisica) return distancia;
  engine::QueryOptions opciones;
  opciones.layers = CapasColision;
  opciones.includeTriggers = false;
  // The hero's own capsule contains the pivot, so the cast does not report it.
  const auto choque = fisica->SphereCast(pivote, RadioColision, direccion, distancia, opciones);
  if (!choque) return distancia;
  return std::max(0.0f, choque->distance);
}

void CamaraTerceraPersonaScript::Describe(engine::ClassBuilder<CamaraTerceraPersonaScript>& c) {
  c.Field("Objetivo", &CamaraTerceraPersonaScript::Objetivo)
      .Field("AlturaPivote", &CamaraTerceraPersonaScript::AlturaPivote)
      .Field("Distancia", &CamaraTerceraPersonaScript::Distancia)
      .Field("DesplazamientoLateral", &CamaraTerceraPersonaScript::DesplazamientoLateral)
      .Field("RadioColision", &CamaraTerceraPersonaScript::RadioColision)
      .Field("DistanciaMinima", &CamaraTerceraPersonaScript::DistanciaMinima)
      .Field("InclinacionBase", &CamaraTerceraPersonaScript::InclinacionBase)
      .Field("InclinacionMinima", &CamaraTerceraPersonaScript::InclinacionMinima)
      .Field("InclinacionMaxima", &CamaraTerceraPersonaScript::InclinacionMaxima)
      .Field("SuavizadoRetorno", &CamaraTerceraPersonaScript::SuavizadoRetorno)
      .Field("DesplazamientoCharla", &CamaraTerceraPersonaScript::DesplazamientoCharla)
      .Field("AlturaCharla", &CamaraTerceraPersonaScript::AlturaCharla)
      .Field("MiraCharla", &CamaraTerceraPersonaScript::MiraCharla)
      .Field("CapasColision", &CamaraTerceraPersonaScript::CapasColision);
}

REGISTER_CLASS(CamaraTerceraPersonaScript)
