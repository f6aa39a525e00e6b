// Tirador plays the gun of a first-person fight the way a player does, through the mouse alone:
// every frame it moves the mouse by as many pixels as turn the view onto the chest of the nearest
// zombie in sight, and clicks while the gun's muzzle points at a zombie; an empty magazine is
// reloaded with R. While no zombie is in sight it steps sideways (A, then D, further each time)
// to see round what is in the way. What it reads to aim is what a player sees (where the zombies
// are, what the sights are on, where the view points); it calls no game script. Its frames prepare
// the frame's input as a platform does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"

class ZombiePerseguidor;
namespace engine {
class InputState;
}

class Tirador {
 public:
  using Eventos = std::function<void(engine::InputState&)>;
  // Which zombies are to be shot at (all when empty).
  using Blanco = std::function<bool(const ZombiePerseguidor&)>;

  // The zombies are the children of the nodes at the paths in grupos (a group counts while it is
  // active).
  Tirador(engine::Engine& motor, std::vector<std::string> grupos)
      : motor_(motor), grupos_(std::move(grupos)) {}

  void Frame(const Eventos& eventos = {});
  void Segundos(double segundos);
  void TocarTecla(engine::Key tecla);

  // Fights until cuantos zombies have fallen, or maxSegundos have passed; returns how many fell.
  int Abatir(int cuantos, double maxSegundos = 60.0, const Blanco& blanco = {});
  // The living zombies (of the active groups).
  std::vector<ZombiePerseguidor*> Vivos() const;
  // Turns the view onto the nearest zombie and follows it without firing, for that long.
  void Seguir(double segundos);

 private:
  // The nearest living zombie of the blanco that the muzzle can see, else the nearest one of it;
  // nullptr if none.
  ZombiePerseguidor* Objetivo(const Blanco& blanco = {}) const;
  // Holds the sideways key of the search for a zombie in sight, or releases it (enVista).
  void Buscar(bool enVista);
  // One frame: the mouse turn that points the view at the zombie, a click when disparar and the
  // sights are on a living zombie (never in two frames running), R when the magazine is empty.
  void Apuntar(const ZombiePerseguidor& zombie, bool disparar);
  void SoltarClic();

  engine::Engine& motor_;
  std::vector<std::string> grupos_;
  bool clicAnterior_ = false;
  // The sideways search: the key held, the frames it has been held, how long this leg lasts.
  bool buscando_ = false;
  engine::Key tecla_ = engine::Key::A;
  int framesBuscando_ = 0;
  int tramo_ = 60;
};
