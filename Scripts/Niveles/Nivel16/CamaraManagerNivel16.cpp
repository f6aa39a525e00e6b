/*
 * Steps the camera through a ring of markers. SiguientePunto picks the next index and a
 * destination, then starts MoverCamaraConEfecto, which moves the node a little each frame. The two
 * share enMovimiento, which the sequence holds for the whole move so that a second one cannot
 * start over it.
 */
#include "Scripts/Niveles/Nivel16/CamaraManagerNivel16.h"

#include <algorithm>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

engine::Ref<CamaraManagerNivel16> CamaraManagerNivel16::camaraManagerNivel16;

void CamaraManagerNivel16::Describe(engine::ClassBuilder<CamaraManagerNivel16>& c) {
  c.Static("camaraManagerNivel16", &CamaraManagerNivel16::camaraManagerNivel16)
      .Field("Puntos", &CamaraManagerNivel16::Puntos)
      .Field("duracionMovimiento", &CamaraManagerNivel16::duracionMovimiento)
      .Field("posicionYAlta", &CamaraManagerNivel16::posicionYAlta)
      .Field("posicionYBaja", &CamaraManagerNivel16::posicionYBaja)
      .Method("SiguientePunto", &CamaraManagerNivel16::SiguientePunto);
}
REGISTER_CLASS(CamaraManagerNivel16)

void CamaraManagerNivel16::OnCreate() {
  camaraManagerNivel16 = this;
}

void CamaraManagerNivel16::SiguientePunto() {
  if (Puntos.empty()) {
    engine::log::Warning("El array de puntos está vacío.");
    return;
  }
  if (enMovimiento) {
    engine::log::Warning("La cámara ya está en movimiento.");
    return;
  }
  // The index starts at 0, so the first call goes to marker 1; with six markers, 5 wraps to 0.
  indiceActual = indiceActual + 1 == static_cast<int>(Puntos.size()) ? 0 : indiceActual + 1;
  engine::log::Info("La cámara tomó la posición del objeto en el array número: " +
                    std::to_string(indiceActual));
  const engine::SceneNode* punto = Puntos[indiceActual].Get();
  // The index has already advanced, so an empty marker is passed over and the next call tries the
  // one after it.
  if (!punto) {
    engine::log::Error("CamaraManagerNivel16: Puntos[" + std::to_string(indiceActual) +
                       "] names no node");
    return;
  }
  const engine::Vec3 propia = Node().Position();
  StartSequence(MoverCamaraConEfecto(
      engine::Vec3{punto->Position().x, DeterminarPosicionY(indiceActual), propia.z}));
}

// Stops 0 and 1 are high, 2 and 3 low, 4 and 5 high again: the nails run in pairs on two rows.
float CamaraManagerNivel16::DeterminarPosicionY(int indice) const {
  return (indice / 2) % 2 == 0 ? posicionYAlta : posicionYBaja;
}

engine::TimedSequence CamaraManagerNivel16::MoverCamaraConEfecto(engine::Vec3 destino) {
  enMovimiento = true;
  const engine::Vec3 inicio = Node().Position();
  float tiempo = 0.0f;
  // A duration of zero or less skips the loop, so there is no division by zero and the camera
  // jumps straight to destino.
  while (tiempo < duracionMovimiento) {
    tiempo += Time().DeltaTime();
    // The ratio is eased before it is clamped, so the last step may stop a little short of the
    // target; the camera is put on it exactly below.
    const float r = tiempo / duracionMovimiento;
    // Halfway, r = 0.5 gives 0.5; an overshoot to r = 1.1 gives 1.21 * 0.8 = 0.968.
    const float suavizado = std::clamp(r * r * (3.0f - 2.0f * r), 0.0f, 1.0f);
    Node().SetPosition(inicio + (destino - inicio) * suavizado);
    co_await engine::WaitFrame();
  }
  Node().SetPosition(destino);
  enMovimiento = false;
}
