// PlayerDronNivel19 flies the children's drone in "Nivel19" and is its interaction zone.
//
// Flight, each frame: four rays from the drone (world up and down, its own forward and back)
// against CapaParaRayo say which ways are free; the stick turns (horizontal) and advances or
// backs (vertical), and the climb and descend controls move it along its own up axis. A blocked
// way stops only the motion that goes that way, and the drone does not climb past maxHeight.
// The rays see only what lies straight ahead of its middle: its body, a ball of radioCuerpo,
// is also swept along each move against the same layers, so a rotor that meets a tree crown or a
// wall corner the rays pass by bumps into it and slides along it instead of passing through.
//
// Controls: the HUD joystick, else the "Horizontal" / "Vertical" axes (keys, pad stick). Climb:
// the left mouse button, Space, the pad's right trigger or the HUD's BotonSubir; descend: the
// right mouse button, C, the left trigger or BotonBajar. With both held it climbs while below
// maxHeight and descends once there. While a finger is on the screen the mouse buttons are not
// read (a finger holds the left button, and the one on the joystick must not lift the drone).
//
// The zone: a rat (tag "Enemy") in reach shows ComoTomarRata, the box (tag "Finish") shows
// ComoDejarRataCaja. One press picks a rat up (only one at a time), then drops the carried rat
// when the box is in reach; the fifth drop ends the hunt (Nivel19Manager.TerminaMisionRatas).
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputState;
template <class T>
class ClassBuilder;
}  // namespace engine

class PlayerDronNivel19 : public ZonaInteraccion {
 public:
  static constexpr int kRatasParaTerminar = 5;
  static engine::Ref<PlayerDronNivel19> playerDronNivel19;

  float moveSpeed = 5.0f;
  float rotationSpeed = 100.0f;  // degrees per second
  float verticalSpeed = 3.0f;
  float raycastDistance = 1.0f;
  float downRaycastDistance = 3.0f;
  float maxHeight = 7.0f;
  float radioCuerpo = 0.7f;
  engine::LayerMask CapaParaRayo;
  bool DronEnRata = false;
  bool RataSobreDron = false;
  engine::Ref<engine::SceneNode> RataEnDron;
  bool PlayerEnCaja = false;
  int RatasObtenidas = 0;
  // Touch controls of the level's HUD; either may be absent.
  engine::Ref<engine::Button> BotonSubir;
  engine::Ref<engine::Button> BotonBajar;

  void OnCreate() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<PlayerDronNivel19>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void ComprobarCaminosLibres();
  bool CaminoLibre(engine::Vec3 direccion, float distancia) const;
  // How much of a move (world axes) the body may make before it touches something solid.
  engine::Vec3 MovimientoLibre(engine::Vec3 paso) const;
  engine::Vec2 Palanca(const engine::InputState& entrada) const;
  bool QuiereSubir(const engine::InputState& entrada) const;
  bool QuiereBajar(const engine::InputState& entrada) const;
  void TomarRata();
  void DejarRata();
  void PonerCaja(bool abierta);

  bool canMoveUp = true;
  bool canMoveDown = true;
  bool canMoveForward = true;
  bool canMoveBackward = true;
  engine::Ref<engine::SceneNode> Rata;
};
