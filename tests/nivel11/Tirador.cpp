/*
 * Plays a first-person fight by feeding keyboard and mouse events to the engine one frame at a
 * time. Abatir and Seguir pick a zombie with Objetivo and pass it to Apuntar, which turns the
 * remaining angle into mouse motion; Abatir also lets Buscar hold a sideways key while the target
 * is hidden. Engine time advances only in Frame, so every press and release costs simulated time.
 * The held button and key are remembered between calls, and Abatir lets go of both before it
 * returns.
 */
#include "tests/nivel11/Tirador.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "AssetsExternos/FirstPerson/WeaponRanged.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The loops below turn seconds into frames with a literal 60.0, so this step and those factors
// must change together.
constexpr double kFrame = 1.0 / 60.0;
// The view turns 0.3 degrees per pixel of mouse motion ("Mouse X/Y" are 0.1 a pixel, times the
// controller's 3 degrees a unit); a hand moves the mouse at most this many pixels in a frame.
constexpr float kGradosPorPixel = 0.3f;
// At 0.3 degrees a pixel this is 24 degrees a frame, so a half turn takes eight frames.
constexpr float kPixelesPorFrame = 80.0f;
// The zombie's chest, above its feet.
constexpr float kAlturaPecho = 1.15f;
constexpr float kGrados = 57.2957795f;

// Takes the short way round: a wanted turn of 350 degrees becomes -10.
float Envolver(float grados) {
  while (grados > 180.0f) grados -= 360.0f;
  while (grados < -180.0f) grados += 360.0f;
  return grados;
}

// Throws instead of returning null, so callers may use mainCamera unchecked.
FPSController& Jugador() {
  FPSController* jugador = FPSController::fPSController.Get();
  if (!jugador || !jugador->mainCamera) throw std::runtime_error("no first-person player");
  return *jugador;
}

WeaponRanged& Arma() {
  WeaponRanged* arma = Jugador().Node().GetInChildren<WeaponRanged>();
  if (!arma || !arma->shootPoint) throw std::runtime_error("the player holds no gun");
  return *arma;
}

engine::Vec3 Pecho(const ZombiePerseguidor& zombie) {
  return zombie.Node().Position() + engine::Vec3{0.0f, kAlturaPecho, 0.0f};
}

// The living zombie the gun's ray meets first along dir from the muzzle, if any.
const ZombiePerseguidor* ZombieEnLaLinea(engine::Engine& motor, engine::Vec3 dir) {
  const WeaponRanged& arma = Arma();
  engine::QueryOptions opciones;
  // The ray takes the gun's own layers and range, so a zombie beyond that range counts as out of
  // line.
  opciones.layers = arma.Layer;
  auto* fisica = motor.FindSystem<engine::PhysicsWorld>();
  const auto golpe = fisica
                         ? fisica->Raycast(arma.shootPoint->Position(), dir, arma.range, opciones)
                         : std::nullopt;
  const engine::SceneNode* nodo = golpe ? golpe->node.Get() : nullptr;
  const auto* zombie = nodo ? nodo->GetInParent<ZombiePerseguidor>() : nullptr;
  // Only the first hit matters: a wall or a fallen zombie in front hides a living one behind it.
  return zombie && !zombie->ZombieDeath ? zombie : nullptr;
}

bool EnVista(engine::Engine& motor, const ZombiePerseguidor& zombie) {
  return ZombieEnLaLinea(motor, Pecho(zombie) - Arma().shootPoint->Position()) == &zombie;
}

}  // namespace

void Tirador::Frame(const Eventos& eventos) {
  auto& entrada = motor_.System<engine::InputSystem>();
  entrada.PrepareFrame(static_cast<float>(kFrame));
  if (eventos) eventos(entrada.State());
  motor_.RunFrame(kFrame);
}

// Rounds to the nearest frame, so 2.1 s gives 126; a negative time runs none.
void Tirador::Segundos(double segundos) {
  for (int i = 0; i < static_cast<int>(segundos * 60.0 + 0.5); ++i) Frame();
}

// Press and release go in separate frames, so the key is down for one whole frame.
void Tirador::TocarTecla(engine::Key tecla) {
  Frame([tecla](engine::InputState& estado) { estado.OnKeyDown(tecla); });
  Frame([tecla](engine::InputState& estado) { estado.OnKeyUp(tecla); });
}

int Tirador::Abatir(int cuantos, double maxSegundos, const Blanco& blanco) {
  // Every zombie seen standing, so that a wave coming in does not hide a kill.
  std::set<const ZombiePerseguidor*> vistos;
  // Vivos drops the dead, so kills are counted from the remembered pointers, which must stay valid
  // for the whole call. Any zombie seen counts once dead, even one that blanco rejects.
  const auto caidos = [&] {
    return std::count_if(vistos.begin(), vistos.end(),
                         [](const auto* z) { return z->ZombieDeath; });
  };
  for (int i = 0; i < static_cast<int>(maxSegundos * 60.0) && caidos() < cuantos; ++i) {
    for (const ZombiePerseguidor* zombie : Vivos()) vistos.insert(zombie);
    const ZombiePerseguidor* objetivo = Objetivo(blanco);
    // With no target left the fight ends early, without waiting for another wave.
    if (!objetivo) break;
    Buscar(EnVista(motor_, *objetivo));
    Apuntar(*objetivo, true);
  }
  Buscar(true);
  SoltarClic();
  return static_cast<int>(caidos());
}

void Tirador::Buscar(bool enVista) {
  if (enVista) {
    if (buscando_) Frame([this](engine::InputState& estado) { estado.OnKeyUp(tecla_); });
    buscando_ = false;
    return;
  }
  // Legs last 60, 120, then 240 calls, alternating A and D, so the sweep reaches about 60 frames
  // to one side of the start, 60 to the other, then 180 to the first.
  if (buscando_ && ++framesBuscando_ < tramo_) return;
  if (buscando_) {
    // The other way, twice as far, passing back over the first leg.
    Frame([this](engine::InputState& estado) { estado.OnKeyUp(tecla_); });
    tecla_ = tecla_ == engine::Key::A ? engine::Key::D : engine::Key::A;
    tramo_ *= 2;
  } else {
    tecla_ = engine::Key::A;
    tramo_ = 60;
  }
  framesBuscando_ = 0;
  buscando_ = true;
  Frame([this](engine::InputState& estado) { estado.OnKeyDown(tecla_); });
}

void Tirador::Seguir(double segundos) {
  for (int i = 0; i < static_cast<int>(segundos * 60.0 + 0.5); ++i)
    if (const ZombiePerseguidor* objetivo = Objetivo())
      Apuntar(*objetivo, false);
    else
      Frame();
  // Frames without a target leave the button alone, so a click held from before may still need
  // releasing.
  SoltarClic();
}

std::vector<ZombiePerseguidor*> Tirador::Vivos() const {
  std::vector<ZombiePerseguidor*> vivos;
  for (const std::string& ruta : grupos_) {
    const engine::SceneNode* grupo = motor_.FindNode(ruta, true);
    if (!grupo || !grupo->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < grupo->ChildCount(); ++i) {
      engine::SceneNode* hijo = grupo->Child(i);
      auto* zombie = hijo->ActiveInHierarchy() ? hijo->Get<ZombiePerseguidor>() : nullptr;
      if (zombie && !zombie->ZombieDeath) vivos.push_back(zombie);
    }
  }
  return vivos;
}

// Sorting by distance makes the first visible zombie the nearest visible one. If all are hidden,
// the nearest is still returned, so the view keeps turning towards it during the search.
ZombiePerseguidor* Tirador::Objetivo(const Blanco& blanco) const {
  std::vector<ZombiePerseguidor*> vivos = Vivos();
  if (blanco) std::erase_if(vivos, [&](const auto* zombie) { return !blanco(*zombie); });
  if (vivos.empty()) return nullptr;
  const engine::Vec3 boca = Arma().shootPoint->Position();
  const auto distancia = [&](const ZombiePerseguidor* z) { return glm::length(Pecho(*z) - boca); };
  std::sort(vivos.begin(), vivos.end(),
            [&](const auto* a, const auto* b) { return distancia(a) < distancia(b); });
  for (ZombiePerseguidor* zombie : vivos)
    if (EnVista(motor_, *zombie)) return zombie;
  return vivos.front();
}

void Tirador::Apuntar(const ZombiePerseguidor& zombie, bool disparar) {
  FPSController& jugador = Jugador();
  WeaponRanged& arma = Arma();
  // The turn still wanted, against where the player has already asked the view to go (the view
  // follows that with a short lag).
  const engine::Vec3 hacia = Pecho(zombie) - arma.shootPoint->Position();
  const engine::SceneNode* base = jugador.mainCamera->Parent();
  // The angles are compared with rotationX and rotationY, so the direction is first brought into
  // the frame of the camera's parent.
  const engine::Vec3 local = base ? engine::Inverse(base->Rotation()) * hacia : hacia;
  // Yaw is zero along +z and grows towards +x: x = 1, z = 1 gives 45 degrees.
  const float guinada = std::atan2(local.x, local.z) * kGrados;
  const float cabeceo = std::atan2(local.y, std::hypot(local.x, local.z)) * kGrados;
  const auto pixeles = [](float grados) {
    return std::clamp(grados / kGradosPorPixel, -kPixelesPorFrame, kPixelesPorFrame);
  };
  // Only yaw needs wrapping, since the computed pitch stays within 90 degrees either way. A yaw
  // error of 90 degrees asks for 300 pixels and is cut to 80.
  const engine::Vec2 movimiento{pixeles(Envolver(guinada - jugador.rotationX)),
                                pixeles(cabeceo - jugador.rotationY)};

  const bool recargar = arma.currentBullets <= 0 && !arma.isReloading;
  // The line of fire is tested before this frame's mouse motion, and any living zombie on it will
  // do, not just the target.
  const bool clic = disparar && !clicAnterior_ && !arma.isReloading && !recargar &&
                    ZombieEnLaLinea(motor_, arma.shootPoint->Forward()) != nullptr;
  const bool soltar = clicAnterior_;
  Frame([&](engine::InputState& estado) {
    estado.OnMouseMoved(estado.MousePosition() + movimiento, movimiento);
    if (soltar) estado.OnMouseButtonUp(engine::MouseButton::Left);
    if (clic) estado.OnMouseButtonDown(engine::MouseButton::Left);
    if (recargar) estado.OnKeyDown(engine::Key::R);
  });
  // Releasing R takes an extra frame, so a reload makes this call last two.
  if (recargar) Frame([](engine::InputState& estado) { estado.OnKeyUp(engine::Key::R); });
  clicAnterior_ = clic;
}

void Tirador::SoltarClic() {
  if (clicAnterior_)
    Frame([](engine::InputState& estado) { estado.OnMouseButtonUp(engine::MouseButton::Left); });
  clicAnterior_ = false;
}
