// A camera check from geometry, not pixels, run on a playing engine at sampled frames: the
// camera the player sees (the topmost live camera that clears the screen) is outside every solid
// collider, and, when it is the third-person hero's, his head and chest are inside its view with
// nothing solid between. Findings of the same kind in the same scene are gathered into one line
// that names the scene, the first frame, how many samples had it and what blocked the view.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class SceneNode;
}  // namespace engine

class RevisionDeCamara {
 public:
  explicit RevisionDeCamara(engine::Engine& engine) : engine_(engine) {}

  // Call after every frame; every cadaCuantos-th frame is checked, unless a scene was loaded at
  // its end (its scripts begin in the next frame, before anything is drawn): then the next.
  // etiqueta names the run (a stage or a play script).
  void TrasFotograma(const std::string& etiqueta, uint64_t fotograma, int cadaCuantos);
  // Checks the current frame.
  void Revisar(const std::string& etiqueta, uint64_t fotograma);
  // One line per finding, in the order first seen.
  std::vector<std::string> Hallazgos() const;

 private:
  struct Hallazgo {
    std::string etiqueta;
    uint64_t primerFotograma = 0;
    uint64_t ultimoFotograma = 0;
    int veces = 0;
    std::string detalle;  // of the first sample
  };
  void Anotar(const std::string& etiqueta, uint64_t fotograma, const std::string& que,
              const std::string& detalle = "");

  engine::Engine& engine_;
  // A node of the scene seen last frame: it is gone once another scene (or the same again) loads.
  engine::Ref<engine::SceneNode> testigo_;
  std::string escenaAnterior_;
  bool pendiente_ = false;
  std::vector<std::string> orden_;
  std::map<std::string, Hallazgo> hallazgos_;
};
