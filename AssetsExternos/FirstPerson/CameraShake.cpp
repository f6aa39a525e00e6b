/*
 * Drives the camera node's local position from two sides. HeadBobbing writes the height from a
 * sine phase kept in timer, while Shake, resumed once a frame, writes the lateral offset. Each
 * reads the other's axis from the node before writing, so bob steps can run between the frames of
 * a shake. OnBegin has to come first, since the bob is measured from the midpoint it records.
 */
#include "AssetsExternos/FirstPerson/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AssetsExternos/FirstPerson/EntradaFPS.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"

namespace {
constexpr float kDosPi = 2.0f * std::numbers::pi_v<float>;
// Lateral reach of a shake of magnitude 1, units.
constexpr float kAlcanceTemblor = 0.01f;
}  // namespace

void CameraShake::OnBegin() {
  midpoint = Node().LocalPosition().y;
}

void CameraShake::HeadBobbing(float bobbingSpeed, float bobbingAmount) {
  const engine::Vec2 entrada = EntradaFPS::Movimiento(GetEngine());
  float onda = 0.0f;
  if (entrada.x == 0.0f && entrada.y == 0.0f) {
    timer = 0.0f;
  } else {
    // The sine is taken before the phase advances, so the first step after standing still writes
    // exactly midpoint. The phase grows per call, not per second.
    onda = std::sin(timer);
    timer += bobbingSpeed;
    if (timer > kDosPi) timer -= kDosPi;
  }
  if (onda != 0.0f) {
    // Partial tilt gives a smaller bob: axes 0.3 and 0.4 give 0.7, while a full diagonal is capped
    // at 1.
    const float intensidad = std::min(std::abs(entrada.x) + std::abs(entrada.y), 1.0f);
    PosY = midpoint + onda * bobbingAmount * intensidad;
  } else {
    PosY = midpoint;
  }
  const engine::Vec3 posicion = Node().LocalPosition();
  Node().SetLocalPosition({posicion.x, PosY, posicion.z});
}

engine::TimedSequence CameraShake::Shake(float duration, float magnitude) {
  const engine::Vec3 reposo = Node().LocalPosition();
  float transcurrido = 0.0f;
  while (transcurrido < duration) {
    isShaking = true;
    // At magnitude 50 the offset lies within 0.5 units of zero on either side.
    const float x = Random().Range(-kAlcanceTemblor, kAlcanceTemblor) * magnitude;
    Node().SetLocalPosition({x, Node().LocalPosition().y, reposo.z});
    transcurrido += Time().DeltaTime();
    co_await engine::WaitFrame();
  }
  // Restores the height of the start too; a duration of 0 or less skips the loop and comes
  // straight here.
  Node().SetLocalPosition(reposo);
  isShaking = false;
}

void CameraShake::Describe(engine::ClassBuilder<CameraShake>& c) {
  c.Field("timer", &CameraShake::timer)
      .Field("midpoint", &CameraShake::midpoint)
      .Field("PosY", &CameraShake::PosY)
      .Field("isShaking", &CameraShake::isShaking);
}

REGISTER_CLASS(CameraShake)
