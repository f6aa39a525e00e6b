// RutaWaypoints is the movement step every waypoint follower shares (people, the hen, buses,
// traffic cars, rats): turn toward the target, move toward it, tell when it is reached, choose
// the next waypoint, spin the wheels. A follower script keeps its own route and fields and calls
// these operations in its frame step with the rules that make it walk or drive the way it does.
//
// Turn rules (k is the turning factor, dt the frame's scaled time; the turn is skipped when the
// direction counts as zero, squared length below 1e-10):
//   Esferico  spherical blend from the current rotation to look(d) by k·dt, clamped to 0..1;
//   Acotado   turns toward look(d) by at most k·dt degrees (exactly onto it when nearly there);
//   Lineal    normalized component-wise blend to look(normalize(d)) by k·dt, clamped to 0..1.
// Move rules:
//   Trasladar    adds normalize(d)·v·dt in world axes (it may pass the target by one step);
//   AcercarHacia moves straight toward the target by v·dt, onto it when closer than that.
//
// A route's waypoint is read from its marker node each time it is used, so a moved marker moves
// the route. An empty entry of a route (an unset reference) has no position: the follower
// stands still while that entry is its target.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class RandomSource;
class SceneNode;
}  // namespace engine

class RutaWaypoints {
 public:
  using Ruta = std::vector<engine::Ref<engine::SceneNode>>;
  using Ruedas = std::array<engine::Ref<engine::SceneNode>, 4>;

  enum class Giro { Esferico, Acotado, Lineal };
  enum class Avance { Trasladar, AcercarHacia };

  // World position of entry indice, or nothing for an index outside the route or an empty entry.
  static std::optional<engine::Vec3> Posicion(const Ruta& ruta, int indice);

  // Turns nodo toward direccion by the rule.
  static void Girar(engine::SceneNode& nodo, engine::Vec3 direccion, Giro regla, float factor,
                    float dt);
  // Moves nodo toward objetivo along direccion (Trasladar) or straight at it (AcercarHacia).
  static void Mover(engine::SceneNode& nodo, engine::Vec3 objetivo, engine::Vec3 direccion,
                    Avance regla, float velocidad, float dt);
  // One frame toward objetivo with d = objetivo − own position: turn, then move. Returns the
  // distance left to objetivo.
  static float Paso(engine::SceneNode& nodo, engine::Vec3 objetivo, Giro giro, float factorGiro,
                    Avance avance, float velocidad, float dt);
  static float DistanciaHorizontal(engine::Vec3 a, engine::Vec3 b);
  // The direction counts as zero when its squared length is below 1e-10.
  static bool EsNula(engine::Vec3 direccion);
  // d / |d| when |d| > 1e-5, else the zero vector.
  static engine::Vec3 Normalizar(engine::Vec3 direccion);

  // --- the next index
  // Forward the index grows; past the end it stays on the last one and the way turns back.
  // Back the index shrinks; below 0 it stays on 0 and the way turns forward. Each end waypoint
  // is therefore targeted twice in a row.
  static void AvanzarIdaYVuelta(int& indice, bool& haciaAdelante, int cantidad);
  static int SiguienteEnBucle(int indice, int cantidad);
  static int IndiceAleatorio(engine::RandomSource& azar, int cantidad);

  // --- wheels
  // The children "rueda1" … "rueda4" of nodo (unset when missing).
  static Ruedas BuscarRuedas(engine::SceneNode& nodo);
  // Each wheel turns about its own local eje by gradosPorSegundo·dt.
  static void GirarRuedas(const Ruedas& ruedas, engine::Vec3 eje, float gradosPorSegundo, float dt);
};
