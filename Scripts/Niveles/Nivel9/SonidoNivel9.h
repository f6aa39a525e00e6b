// SonidoNivel9 plays one of the scene's sound templates, named by its SoundsManager field, for the
// exam run's scripts (the runner, the enemies, the manager); nothing without a SoundsManager.
#pragma once

#include "engine/core/NodeTemplate.h"

class SoundsManager;

class SonidoNivel9 {
 public:
  static void Reproducir(engine::TemplateRef SoundsManager::*sonido);
};
