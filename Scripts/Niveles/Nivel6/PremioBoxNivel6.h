// PremioBoxNivel6 is the trigger in the machine's chute. The first prize that falls in ends the
// game at the machine: the controls go, the win sound plays, the side mission is completed and
// announced (only the first time in the run), and the matching plush toy is shown before the
// player steps back.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class PremioBoxNivel6 : public engine::GameScript {
 public:
  bool PremioObtenido = false;
  std::string NombreDelPremio;

  void OnZoneEnter(engine::SceneNode& other) override;

  engine::TimedSequence MostrarPremio();

  static void Describe(engine::ClassBuilder<PremioBoxNivel6>& c);
};
