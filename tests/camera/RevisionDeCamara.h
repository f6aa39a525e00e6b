// A camera check from geometry, not pixels, run on a playing engine at sampled frames: the
// camera the player sees (the topmost live camera that clears the screen) is outside every solid
// collider; when it is the third-person hero's, his head and chest are inside its view with nothing
// solid between, and, while a speech bubble shows, the person speaking is inside the view and in
// sight (not behind the hero); when it follows a machine (a drone), the machine is outside every
// solid collider and in sight; when it is a scene camera (a cut-scene, a ride, an ending), the
// subject it is framed on, once shown, is inside the view and in sight, and no wall right in front
// of it fills much of the view. Findings of the same kind in the same scene are gathered into one
// line that names the scene, the first frame, how many samples had it and what blocked the view.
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

// Who speaks in a bubble: in a scene, the bubble's node name and the names the speaker's node
// goes by over the story (the first that exists is taken).
struct Hablante {
  std::string escena;
  std::string burbuja;
  std::vector<std::string> persona;
};

// What a scene camera is framed on: in a scene, the camera's node (or an ancestor's) name and
// the names its subject goes by (the first that exists is taken).
struct Encuadre {
  std::string escena;
  std::string camara;
  std::vector<std::string> sujeto;
};

class RevisionDeCamara {
 public:
  RevisionDeCamara(engine::Engine& engine, std::vector<Hablante> hablantes = {},
                   std::vector<Encuadre> encuadres = {})
      : engine_(engine), hablantes_(std::move(hablantes)), encuadres_(std::move(encuadres)) {}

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
  // No solid surface close in front of the camera, other than its subject, covers much of the
  // screen.
  void RevisarPared(const std::string& etiqueta, uint64_t fotograma, const engine::Camera& camara,
                    const engine::SceneNode* sujeto);
  // A machine the camera follows is outside every solid and in sight.
  void RevisarSeguido(const std::string& etiqueta, uint64_t fotograma, const engine::Camera& camara,
                      const engine::SceneNode& seguido);
  // A scene camera's subject is inside its view and in sight.
  void RevisarEncuadre(const std::string& etiqueta, uint64_t fotograma,
                       const engine::Camera& camara);
  // A point inside the view (in front of the near plane, on the screen) or the finding's text.
  bool EnVista(const std::string& etiqueta, uint64_t fotograma, const engine::Camera& camara,
               engine::Vec3 punto, const std::string& que, float margenAbajo = 0.0f);
  // The first solid thing on the line from the camera to a point, if it is not of `visto`.
  const engine::SceneNode* Tapa(engine::Vec3 desde, engine::Vec3 hasta,
                                const engine::SceneNode& visto) const;

  engine::Engine& engine_;
  std::vector<Hablante> hablantes_;
  std::vector<Encuadre> encuadres_;
  // A node of the scene seen last frame: it is gone once another scene (or the same again) loads.
  engine::Ref<engine::SceneNode> testigo_;
  std::string escenaAnterior_;
  bool pendiente_ = false;
  std::vector<std::string> orden_;
  std::map<std::string, Hallazgo> hallazgos_;
};
