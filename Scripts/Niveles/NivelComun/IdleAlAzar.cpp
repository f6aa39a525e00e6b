/*
 * Starts a state at a random frame without wrapping the result: frame 45 of a 1 s clip at 30
 * frames per second gives 1.5. A clip without length or frame rate starts at 0.
 */
#include "Scripts/Niveles/NivelComun/IdleAlAzar.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

void IdleAlAzar::Reproducir(engine::RandomSource& azar, engine::SceneNode* persona,
                            const char* estado, int ultimoCuadro) {
  auto* animador = persona ? persona->GetInChildren<engine::AnimationController>() : nullptr;
  if (!animador) return;
  const int cuadro = azar.Range(1, ultimoCuadro + 1);
  const float largo = animador->ClipLength(0);
  const float cuadrosPorSegundo = animador->ClipFrameRate(0);
  const float inicio =
      largo > 0.0f && cuadrosPorSegundo > 0.0f ? cuadro / cuadrosPorSegundo / largo : 0.0f;
  animador->Play(estado, 0, inicio);
}
