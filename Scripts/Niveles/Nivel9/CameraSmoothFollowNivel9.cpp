/*
 * Moves the camera towards its target on physics ticks and jolts it on rendered frames, both by
 * writing the position of the same node. Other scripts ask for a jolt through the static Sacudir,
 * which finds the camera through the shared reference set in OnCreate.
 */
#include "Scripts/Niveles/Nivel9/CameraSmoothFollowNivel9.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

engine::Ref<CameraSmoothFollowNivel9> CameraSmoothFollowNivel9::cameraSmoothFollowNivel9;

void CameraSmoothFollowNivel9::Describe(engine::ClassBuilder<CameraSmoothFollowNivel9>& c) {
  c.Static("cameraSmoothFollowNivel9", &CameraSmoothFollowNivel9::cameraSmoothFollowNivel9)
      .Field("player", &CameraSmoothFollowNivel9::player)
      .Field("smoothSpeed", &CameraSmoothFollowNivel9::smoothSpeed)
      .Field("offset", &CameraSmoothFollowNivel9::offset)
      .Field("originalPos", &CameraSmoothFollowNivel9::originalPos);
}
REGISTER_CLASS(CameraSmoothFollowNivel9)

void CameraSmoothFollowNivel9::OnCreate() {
  cameraSmoothFollowNivel9 = this;
}

void CameraSmoothFollowNivel9::OnPhysicsTick() {
  if (!player) return;
  const engine::Vec3 jugador = player->Position();
  const engine::Vec3 destino{jugador.x + offset.x, jugador.y + offset.y, offset.z};
  const engine::Vec3 desde = Node().Position();
  // With smoothSpeed 0.125 and a target 8 units away, this step covers 1 unit and the next 0.875;
  // the clamp prevents overshooting or backing away.
  Node().SetPosition(desde + (destino - desde) * std::clamp(smoothSpeed, 0.0f, 1.0f));
}

engine::TimedSequence CameraSmoothFollowNivel9::Shake(float duration, float magnitude) {
  originalPos = Node().LocalPosition();
  double transcurrido = 0.0;
  while (transcurrido < duration) {
    const float r1 = Random().Range(-1.0f, 1.0f);
    const float r2 = Random().Range(-1.0f, 1.0f);
    // Offsets start from the stored position, not the current one, so the jolts do not add up into
    // a drift.
    Node().SetLocalPosition(originalPos + engine::Vec3{r1 * magnitude, r2 * magnitude, 0.0f});
    transcurrido += Time().DeltaTime();
    co_await engine::WaitFrame();
  }
  Node().SetLocalPosition(originalPos);
}

void CameraSmoothFollowNivel9::Sacudir(float duration, float magnitude) {
  // Started on the camera, so the shake goes on when the caller is destroyed.
  if (CameraSmoothFollowNivel9* camara = cameraSmoothFollowNivel9.Get())
    camara->StartSequence(camara->Shake(duration, magnitude));
}
