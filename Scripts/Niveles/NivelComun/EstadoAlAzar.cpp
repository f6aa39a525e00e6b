/*
 * Starts looping animation states at a random frame, for one person or a whole list, with a fresh
 * draw for each person who has a controller.
 */
#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"

#include <cmath>

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

void EstadoAlAzar::Reproducir(engine::RandomSource& azar, engine::SceneNode* persona,
                              std::string_view estado, int ultimoCuadro) {
  engine::AnimationController* animador = ConvencionesNivel::AnimadorEnHijos(persona);
  if (!animador) return;
  const int cuadro = azar.Range(1, ultimoCuadro + 1);
  // Read before Play, while the outgoing clip still sets the scale. A 1 s clip at 30 frames per
  // second has 30 frames, so frame 45 gives 1.5 and wraps to 0.5.
  const float cuadros = animador->ClipLength(0) * animador->ClipFrameRate(0);
  // A frame past the end of a short loop is the same pose as its remainder.
  const float inicio = cuadros > 0.0f ? std::fmod(cuadro / cuadros, 1.0f) : 0.0f;
  animador->Play(estado, 0, inicio);
}

void EstadoAlAzar::ReproducirEnTodos(engine::RandomSource& azar,
                                     const std::vector<engine::Ref<engine::SceneNode>>& personas,
                                     std::string_view estado, int ultimoCuadro) {
  for (const auto& persona : personas) Reproducir(azar, persona.Get(), estado, ultimoCuadro);
}
