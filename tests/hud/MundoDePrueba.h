// A headless engine with every engine module of the build, the game's scripts and a content
// root: the game's own content, or a scratch content folder whose scenes a test writes and whose
// shared folders (templates, sounds, clips, strings...) are the game's.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class MundoDePrueba {
 public:
  // A fresh run of the application on contentRoot (statics reset, empty data folder).
  explicit MundoDePrueba(const std::filesystem::path& contentRoot = "content");
  // The same on a data folder the caller keeps (a run that continues an earlier run's saves).
  MundoDePrueba(const std::filesystem::path& contentRoot, const std::filesystem::path& dataFolder);

  engine::Engine& Motor() { return *engine_; }
  void Frames(int count);
  void Segundos(double seconds);
  const std::string& Escena() const { return engine_->Scenes().ActiveName(); }
  int Contar(std::string_view nodeName) const;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// A scratch content folder: the game's shared content folders linked in, scenes written by the
// test, and a build list of those scenes.
class ContenidoDePrueba {
 public:
  ContenidoDePrueba();
  ~ContenidoDePrueba();
  void Escena(const std::string& name, const std::string& sceneJson);
  void ListaDeEscenas(const std::vector<std::string>& names);
  const std::filesystem::path& Raiz() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The game's build list, as content/project.json gives it.
std::vector<std::string> EscenasDelJuego();

// The scene-file nodes every game scene carries: the game core and the HUD.
std::string NodosDelNucleo();
