/*
 * Starts a state on each person, measures its clip and restarts it at a random point. Empty
 * references are skipped, and each person gets a separate draw.
 */
#include "Scripts/Niveles/Nivel7/EstadoSentadoAlAzar.h"

#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

void EstadoSentadoAlAzar::Reproducir(const std::vector<engine::Ref<engine::SceneNode>>& personas,
                                     std::string_view estado, int desde, int hasta,
                                     engine::RandomSource& azar) {
  for (const auto& persona : personas) {
    if (!persona) continue;
    auto* animador = persona->GetInChildren<engine::AnimationController>(true);
    if (!animador) continue;
    animador->Play(estado, 0);
    const float cuadro = static_cast<float>(azar.Range(desde, hasta));
    // Length in seconds times frame rate gives the clip's frames, read after the first Play so
    // that layer 0 has the new state. A 2 s clip at 30 frames per second has 60; frame 75 gives
    // 1.25, so play starts at 0.25. A zero length starts at 0.
    const float duracion = animador->ClipLength(0) * animador->ClipFrameRate(0);
    // Looping clips: a frame past the end is the same pose as its remainder.
    const float tiempo = duracion > 0.0f ? std::fmod(cuadro / duracion, 1.0f) : 0.0f;
    animador->Play(estado, 0, tiempo);
  }
}
