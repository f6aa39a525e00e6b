// A camera check from geometry, not pixels, run on a playing engine at sampled frames: the
// camera the player sees (the topmost live camera that clears the screen) is outside every solid
// collider, and, when it is the third-person hero's, his head and chest are inside its view with
// nothing solid between, and, while a speech bubble shows, the person speaking is inside the view
// and in sight (not behind the hero). Findings of the same kind in the same scene are gathered into
// one line that names the scene, the first frame, how many samples had it and what blocked the
// view.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Engine;
class Camera;
class SceneNode;
}  // namespace engine

// Who speaks in a bubble: in a scene, the bubble's node name, the names the speaker's node goes
// by over the story (the first that exists is taken) and the name of the solid box the hero
// talks to in front of him, if any.
struct Hablante {
  std::string escena;
  std::string burbuja;
  std::vector<std::string> persona;
  std::string caja;
};

class RevisionDeCamara {
 public:
  RevisionDeCamara(engine::Engine& engine, std::vector<Hablante> hablantes = {})
      : engine_(engine), hablantes_(std::move(hablantes)) {}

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

  // While a bubble shows in the hero's view, its speaker's head is in the view and in sight.
  void RevisarHablantes(const std::string& etiqueta, uint64_t fotograma,
                        const engine::Camera& camara, const engine::SceneNode& heroe);
  // The first solid thing on the line from the camera to a point, if it is not of `visto`.
  const engine::SceneNode* Tapa(engine::Vec3 desde, engine::Vec3 hasta,
                                const engine::SceneNode& visto) const;

  engine::Engine& engine_;
  std::vector<Hablante> hablantes_;
  // A node of the scene seen last frame: it is gone once another scene (or the same again) loads.
  engine::Ref<engine::SceneNode> testigo_;
  std::string escenaAnterior_;
  bool pendiente_ = false;
  std::vector<std::string> orden_;
  std::map<std::string, Hallazgo> hallazgos_;
};
