/*
 * Advances nodes along waypoint routes without keeping any state: route, index and travel
 * direction belong to the caller. A follower reads its target with Posicion, hands it to Paso,
 * compares the distance that comes back with its own threshold and then asks one of the index
 * operations for the next waypoint. The wheel operations stand apart from this path and need only
 * the references found by BuscarRuedas.
 */
#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace {

// The square of kLongitudMinima, so EsNula can test the same 1e-5 length without a square root.
constexpr float kDireccionNulaCuadrada = 1e-10f;
constexpr float kLongitudMinima = 1e-5f;
// Above this |dot| the two rotations are taken as the same and the turn lands exactly.
constexpr float kCasiIguales = 0.999999f;

float Limitar01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

engine::Quat GiroAcotado(const engine::Quat& actual, const engine::Quat& destino, float maximo) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The early
  // return also keeps the division below away from an angle near zero.
  float dot = std::abs(glm::dot(actual, destino));
  if (dot > kCasiIguales) return destino;
  float angulo = engine::AngleBetween(actual, destino);
  // The limit becomes a fraction of the whole turn: 9 degrees allowed out of 90 gives 0.1. The cap
  // at 1 stops the unclamped blend from turning past destino.
  return engine::SlerpUnclamped(actual, destino, std::min(1.0f, maximo / angulo));
}

}  // namespace

std::optional<engine::Vec3> RutaWaypoints::Posicion(const Ruta& ruta, int indice) {
  if (indice < 0 || indice >= static_cast<int>(ruta.size())) return std::nullopt;
  const engine::SceneNode* marcador = ruta[indice].Get();
  if (!marcador) return std::nullopt;
  return marcador->Position();
}

bool RutaWaypoints::EsNula(engine::Vec3 direccion) {
  return glm::dot(direccion, direccion) < kDireccionNulaCuadrada;
}

engine::Vec3 RutaWaypoints::Normalizar(engine::Vec3 direccion) {
  float longitud = glm::length(direccion);
  return longitud > kLongitudMinima ? direccion / longitud : engine::Vec3{0.0f};
}

void RutaWaypoints::Girar(engine::SceneNode& nodo, engine::Vec3 direccion, Giro regla, float factor,
                          float dt) {
  if (EsNula(direccion)) return;
  engine::Quat actual = nodo.Rotation();
  switch (regla) {
    case Giro::Esferico:
      nodo.SetRotation(
          engine::Slerp(actual, engine::LookRotation(direccion), Limitar01(factor * dt)));
      break;
    case Giro::Acotado:
      nodo.SetRotation(GiroAcotado(actual, engine::LookRotation(direccion), factor * dt));
      break;
    case Giro::Lineal:
      nodo.SetRotation(engine::Lerp(actual, engine::LookRotation(Normalizar(direccion)),
                                    Limitar01(factor * dt)));
      break;
  }
}

void RutaWaypoints::Mover(engine::SceneNode& nodo, engine::Vec3 objetivo, engine::Vec3 direccion,
                          Avance regla, float velocidad, float dt) {
  switch (regla) {
    case Avance::Trasladar:
      // The step ignores the distance left: speed 2 with dt 0.5 moves 1 unit, so a target 0.4 away
      // ends up 0.6 behind the node.
      nodo.SetPosition(nodo.Position() + Normalizar(direccion) * velocidad * dt);
      break;
    case Avance::AcercarHacia:
      nodo.SetPosition(engine::MoveTowards(nodo.Position(), objetivo, velocidad * dt));
      break;
  }
}

float RutaWaypoints::Paso(engine::SceneNode& nodo, engine::Vec3 objetivo, Giro giro,
                          float factorGiro, Avance avance, float velocidad, float dt) {
  // Taken once before the turn, so both rules work from the same direction and the move does not
  // depend on how far the node has turned. It includes height, as does the distance returned.
  engine::Vec3 direccion = objetivo - nodo.Position();
  Girar(nodo, direccion, giro, factorGiro, dt);
  Mover(nodo, objetivo, direccion, avance, velocidad, dt);
  return glm::length(objetivo - nodo.Position());
}

float RutaWaypoints::DistanciaHorizontal(engine::Vec3 a, engine::Vec3 b) {
  return glm::length(engine::Vec2{a.x - b.x, a.z - b.z});
}

// With three waypoints, starting at 0 and going forward, the index runs 1, 2, 2, 1, 0, 0, 1. With
// cantidad 0 a forward step leaves -1, for which Posicion returns nothing.
void RutaWaypoints::AvanzarIdaYVuelta(int& indice, bool& haciaAdelante, int cantidad) {
  if (haciaAdelante) {
    ++indice;
    if (indice >= cantidad) {
      indice = cantidad - 1;
      haciaAdelante = false;
    }
  } else {
    --indice;
    if (indice < 0) {
      indice = 0;
      haciaAdelante = true;
    }
  }
}

int RutaWaypoints::SiguienteEnBucle(int indice, int cantidad) {
  // With four waypoints index 3 goes back to 0. The test avoids a remainder by zero on an empty
  // route.
  return cantidad > 0 ? (indice + 1) % cantidad : 0;
}

int RutaWaypoints::IndiceAleatorio(engine::RandomSource& azar, int cantidad) {
  return azar.Range(0, cantidad);
}

RutaWaypoints::Ruedas RutaWaypoints::BuscarRuedas(engine::SceneNode& nodo) {
  Ruedas ruedas;
  for (size_t i = 0; i < ruedas.size(); ++i)
    ruedas[i] = nodo.FindChild("rueda" + std::to_string(i + 1));
  return ruedas;
}

void RutaWaypoints::GirarRuedas(const Ruedas& ruedas, engine::Vec3 eje, float gradosPorSegundo,
                                float dt) {
  // Multiplied on the right below, so the turn is about the wheel's own axis and adds to its
  // present rotation. At 360 degrees per second and dt 0.02 that is 7.2 degrees a frame.
  engine::Quat giro = engine::AngleAxis(gradosPorSegundo * dt, eje);
  for (const auto& rueda : ruedas)
    if (rueda) rueda->SetLocalRotation(rueda->LocalRotation() * giro);
}
