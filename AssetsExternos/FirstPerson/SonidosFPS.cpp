/*
 * Starts sounds by instantiating templates, and picks one at random from a list.
 */
#include "AssetsExternos/FirstPerson/SonidosFPS.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/GameScript.h"
#include "engine/core/RandomSource.h"

void SonidosFPS::ReproducirUnaVez(engine::GameScript& script, const engine::TemplateRef& sonido,
                                  engine::AudioEmitter* fuente) {
  if (!sonido) return;
  script.Instantiate(sonido, fuente ? &fuente->Node() : &script.Node());
}

engine::TemplateRef SonidosFPS::Aleatorio(engine::RandomSource& random,
                                          const std::vector<engine::TemplateRef>& sonidos) {
  // An empty list has no valid index; the null template returned is one ReproducirUnaVez ignores.
  if (sonidos.empty()) return nullptr;
  // Relies on Range excluding its upper bound: three sounds need 0, 1 or 2.
  return sonidos[static_cast<size_t>(random.Range(0, static_cast<int>(sonidos.size())))];
}
