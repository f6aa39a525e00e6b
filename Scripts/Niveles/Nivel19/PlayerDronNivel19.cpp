/*
 * Flies the drone and carries rats to the box. Each tick casts rays to learn which directions are
 * open, reads the controls, and sweeps a sphere along the wanted step so that the body stops at or
 * slides along what it meets. Apart from that, the zones declared in DeclararObjetos set flags,
 * and a press leads to TomarRata or DejarRata, which use those flags and RataSobreDron to allow
 * one rat at a time. The last delivery calls Nivel19Manager to end the hunt.
 */
#include "Scripts/Niveles/Nivel19/PlayerDronNivel19.h"

#include <algorithm>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/TextLabel.h"

engine::Ref<PlayerDronNivel19> PlayerDronNivel19::playerDronNivel19;

namespace {

constexpr const char* kTabla = "TablaNivel19";
constexpr const char* kClaveBuscaRatas = "U001";
constexpr int kCapaNormal = 0;
// Layer given to the open box. It works as long as the CapaParaRayo mask set in the scene leaves
// this layer out.
constexpr int kCapaSinRayos = 2;
// A pad trigger counts as held past half way.
constexpr float kGatilloPulsado = 0.5f;
// The body stops this short of what it touches, so the next frame's sweep starts outside it.
constexpr float kHolgura = 0.02f;

Nivel19Manager* m() {
  return Nivel19Manager::nivel19Manager.Get();
}

// Takes a pointer to a manager member and looks the manager up at the moment of the call, so the
// zone callbacks can be declared before the manager exists; without one, nothing happens.
void Mostrar(engine::Ref<engine::SceneNode> Nivel19Manager::*nodo) {
  if (m()) ConvencionesNivel::Mostrar((m()->*nodo).Get());
}

void Ocultar(engine::Ref<engine::SceneNode> Nivel19Manager::*nodo) {
  if (m()) ConvencionesNivel::Ocultar((m()->*nodo).Get());
}

// A finger on the screen also holds the left mouse button, so the buttons are read only without
// one.
bool RatonLibre(const engine::InputState& entrada) {
  return entrada.Touches().empty();
}

// A button that is missing or not live counts as released, so an unset or hidden one cannot steer
// the drone.
bool Pulsado(const engine::Ref<engine::Button>& boton) {
  return boton && boton->IsLive() && boton->IsPressed();
}

}  // namespace

void PlayerDronNivel19::Describe(engine::ClassBuilder<PlayerDronNivel19>& c) {
  using D = PlayerDronNivel19;
  c.Static("playerDronNivel19", &D::playerDronNivel19)
      .Field("moveSpeed", &D::moveSpeed)
      .Field("rotationSpeed", &D::rotationSpeed)
      .Field("verticalSpeed", &D::verticalSpeed)
      .Field("raycastDistance", &D::raycastDistance)
      .Field("downRaycastDistance", &D::downRaycastDistance)
      .Field("maxHeight", &D::maxHeight)
      .Field("radioCuerpo", &D::radioCuerpo)
      .Field("CapaParaRayo", &D::CapaParaRayo)
      .Field("DronEnRata", &D::DronEnRata)
      .Field("RataSobreDron", &D::RataSobreDron)
      .Field("RataEnDron", &D::RataEnDron)
      .Field("PlayerEnCaja", &D::PlayerEnCaja)
      .Field("RatasObtenidas", &D::RatasObtenidas)
      .Field("BotonSubir", &D::BotonSubir)
      .Field("BotonBajar", &D::BotonBajar);
  DescribirPulsar(c);
}
REGISTER_CLASS(PlayerDronNivel19)

void PlayerDronNivel19::OnCreate() {
  playerDronNivel19 = this;
  CanvasScript::maquinaConControles = this;
}

// The prompts are shown and hidden on entering and leaving only: a press that does nothing (a
// second rat while one is carried, the box with none) leaves them as they are.
void PlayerDronNivel19::DeclararObjetos() {
  // Entering a rat's zone sets DronEnRata and stores the node in Rata, and TomarRata needs both.
  // TomarRata and DejarRata clear their flags themselves when the press succeeds.
  ReconocerEtiqueta("Enemy", DronEnRata)
      .Nodo(Rata)
      .MantenerBandera()
      .AlEntrar([](engine::SceneNode&) { Mostrar(&Nivel19Manager::ComoTomarRata); })
      .AlSalir([](engine::SceneNode&) { Ocultar(&Nivel19Manager::ComoTomarRata); })
      .Accion([this] { TomarRata(); });
  ReconocerEtiqueta("Finish", PlayerEnCaja)
      .MantenerBandera()
      .AlEntrar([](engine::SceneNode&) { Mostrar(&Nivel19Manager::ComoDejarRataCaja); })
      .AlSalir([](engine::SceneNode&) { Ocultar(&Nivel19Manager::ComoDejarRataCaja); })
      .Accion([this] { DejarRata(); });
}

void PlayerDronNivel19::OnTick() {
  const auto* input = GetEngine().FindSystem<engine::InputSystem>();
  if (!input) return;
  const engine::InputState& entrada = input->State();
  // Must come before the movement below, which reads the four canMove flags it sets.
  ComprobarCaminosLibres();
  float dt = Time().DeltaTime();
  engine::Vec2 palanca = Palanca(entrada);

  engine::SceneNode& dron = Node();
  float subida = 0.0f;
  // Rising wins when both controls are held, but when it is blocked or the drone is at maxHeight,
  // a held descent takes effect. The height is tested before the step, so the last rise may end
  // slightly above the limit: at a speed of 3 and a tick of 0.02 s, by less than 0.06.
  if (QuiereSubir(entrada) && canMoveUp && dron.Position().y < maxHeight)
    subida = verticalSpeed * dt;
  else if (QuiereBajar(entrada) && canMoveDown)
    subida = -verticalSpeed * dt;

  float avance = palanca.y * moveSpeed * dt;
  if ((avance > 0.0f && !canMoveForward) || (avance < 0.0f && !canMoveBackward)) avance = 0.0f;

  // The advance and the climb are swept one after the other, the second from where the first
  // ended, so a wall ahead does not stop the drone from rising. The turn comes last, so that the
  // advance follows the same heading the rays have just tested.
  dron.Translate(MovimientoLibre(dron.Forward() * avance), engine::Space::World);
  dron.Translate(MovimientoLibre(dron.Up() * subida), engine::Space::World);
  dron.Rotate(engine::Vec3{0.0f, palanca.x * rotationSpeed * dt, 0.0f}, engine::Space::Self);
}

void PlayerDronNivel19::ComprobarCaminosLibres() {
  engine::Vec3 adelante = Node().Forward();
  canMoveUp = CaminoLibre({0.0f, 1.0f, 0.0f}, raycastDistance);
  canMoveDown = CaminoLibre({0.0f, -1.0f, 0.0f}, downRaycastDistance);
  canMoveForward = CaminoLibre(adelante, raycastDistance);
  canMoveBackward = CaminoLibre(-adelante, raycastDistance);
}

// One ray from the drone's centre; without a physics system every direction counts as open.
// Triggers are left out, so zones do not block the flight.
bool PlayerDronNivel19::CaminoLibre(engine::Vec3 direccion, float distancia) const {
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  if (!fisica) return true;
  engine::QueryOptions opciones;
  opciones.layers = CapaParaRayo;
  opciones.includeTriggers = false;
  return !fisica->Raycast(Node().Position(), direccion, distancia, opciones);
}

// Returns the part of the step that is free. With a step of 0.10 and a hit at 0.06, the body goes
// 0.04 and keeps a gap of 0.02; the other 0.06 is turned along the surface, about 0.042 of it
// against a wall at 45 degrees.
engine::Vec3 PlayerDronNivel19::MovimientoLibre(engine::Vec3 paso) const {
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  const float largo = glm::length(paso);
  // A zero step is returned as it is, since dividing by its length below would give an invalid
  // direction.
  if (!fisica || largo <= 0.0f) return paso;
  engine::QueryOptions opciones;
  opciones.layers = CapaParaRayo;
  opciones.includeTriggers = false;
  const engine::Vec3 desde = Node().Position();
  const engine::Vec3 direccion = paso / largo;
  // The sweep reaches kHolgura beyond the step, so a surface just past its end is noticed and the
  // gap is kept there too.
  const auto choque = fisica->SphereCast(desde, radioCuerpo, direccion, largo + kHolgura, opciones);
  if (!choque) return paso;
  const engine::Vec3 hastaElChoque = direccion * std::max(0.0f, choque->distance - kHolgura);
  // What is left of the move slides along the surface it met, as far as that is free.
  engine::Vec3 resto = paso - hastaElChoque;
  // Removes the part of the remainder that points into the surface. Flying straight at a wall
  // leaves almost nothing, and the next test then ends the move before a tiny length is used as a
  // divisor.
  resto = resto - choque->normal * glm::dot(resto, choque->normal);
  const float largoResto = glm::length(resto);
  if (largoResto <= 1e-4f) return hastaElChoque;
  const engine::Vec3 haciaResto = resto / largoResto;
  const auto otro = fisica->SphereCast(desde + hastaElChoque, radioCuerpo, haciaResto,
                                       largoResto + kHolgura, opciones);
  // A second obstacle, as in a corner, only shortens the slide; there is no third attempt, so the
  // cost stays at two sweeps per step.
  if (otro) resto = haciaResto * std::max(0.0f, otro->distance - kHolgura);
  return hastaElChoque + resto;
}

// x turns, y advances: the HUD stick while it is tilted, else the keyboard and pad axes.
engine::Vec2 PlayerDronNivel19::Palanca(const engine::InputState& entrada) const {
  if (CanvasScript::canvasScript) {
    const engine::OnScreenJoystick* joystick = CanvasScript::canvasScript->JoystickPlayer.Get();
    if (joystick && joystick->IsLive() && joystick->Direction() != engine::Vec2{0.0f})
      return joystick->Direction();
  }
  return {entrada.GetAxis("Horizontal"), entrada.GetAxis("Vertical")};
}

bool PlayerDronNivel19::QuiereSubir(const engine::InputState& entrada) const {
  return Pulsado(BotonSubir) || entrada.GetKey(engine::Key::Space) ||
         entrada.GamepadAxisValue(engine::GamepadAxis::RightTrigger) > kGatilloPulsado ||
         (RatonLibre(entrada) && entrada.GetMouseButton(engine::MouseButton::Left));
}

bool PlayerDronNivel19::QuiereBajar(const engine::InputState& entrada) const {
  return Pulsado(BotonBajar) || entrada.GetKey(engine::Key::C) ||
         entrada.GamepadAxisValue(engine::GamepadAxis::LeftTrigger) > kGatilloPulsado ||
         (RatonLibre(entrada) && entrada.GetMouseButton(engine::MouseButton::Right));
}

// Swaps the rat in the scene for the one shown on the drone. It does nothing unless the drone is
// over a rat, carries none and knows which node it is.
void PlayerDronNivel19::TomarRata() {
  if (!DronEnRata || RataSobreDron || !Rata) return;
  Rata->SetActive(false);
  Rata.Reset();
  Ocultar(&Nivel19Manager::Mision2BuscaRatas);
  Mostrar(&Nivel19Manager::Mision3EntregaRata);
  Ocultar(&Nivel19Manager::ComoTomarRata);
  Mostrar(&Nivel19Manager::SignoExclamacionDejarRata);
  PonerCaja(true);
  ConvencionesNivel::Mostrar(RataEnDron.Get());
  // Cleared by hand because the rat has just been switched off beneath the drone, so the flag does
  // not depend on a later exit from its zone.
  DronEnRata = false;
  RataSobreDron = true;
  // Counted on pickup, while the label changes on delivery: with the third rat aboard the count is
  // 3, but the text shows 3 only once it is in the box.
  ++RatasObtenidas;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
}

// Needs both the box's zone and a rat on board; it then undoes what TomarRata showed, so the next
// rat can be taken.
void PlayerDronNivel19::DejarRata() {
  if (!PlayerEnCaja || !RataSobreDron) return;
  Mostrar(&Nivel19Manager::Mision2BuscaRatas);
  Ocultar(&Nivel19Manager::Mision3EntregaRata);
  // The count follows the mission's text in whatever language is chosen, now or later.
  if (m() && m()->TextoBuscaRatas)
    m()->TextoBuscaRatas->SetLocalization(
        kTabla, kClaveBuscaRatas,
        " " + std::to_string(RatasObtenidas) + "/" + std::to_string(kRatasParaTerminar));
  Ocultar(&Nivel19Manager::ComoDejarRataCaja);
  Ocultar(&Nivel19Manager::SignoExclamacionDejarRata);
  PonerCaja(false);
  RataSobreDron = false;
  ConvencionesNivel::Ocultar(RataEnDron.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem2);
  PlayerEnCaja = false;
  // Kept last because the closing sequence hides Mision2BuscaRatas, which was shown again above;
  // started earlier, it could have that objective put back on screen.
  if (RatasObtenidas >= kRatasParaTerminar && m()) m()->TerminaMisionRatas();
}

// Open, the box lets the drone fly into it (the rays no longer see it and its collider is a
// zone); closed, it is a solid obstacle again.
void PlayerDronNivel19::PonerCaja(bool abierta) {
  engine::SceneNode* caja = m() ? m()->Caja.Get() : nullptr;
  if (!caja) return;
  // Both changes are needed: the layer keeps the drone's own rays and sweeps from stopping at the
  // box, and the trigger lets its collider report the drone's entry instead of blocking it.
  caja->SetLayer(abierta ? kCapaSinRayos : kCapaNormal);
  if (auto* colision = caja->Get<engine::BoxCollider>()) colision->SetTrigger(abierta);
}
