/*
 * OnTick steers the carriage PaloGarra while puedeMoverse holds, and BajarGarra hands it to the
 * sequence BajarYSubirPaloGarra, which lowers, closes, lifts, carries and opens before giving
 * control back. Two flags keep the steering and a second cycle out while it runs.
 * GarraColliderNivel6 decides whether a prize is won; this code reads its PremioObtenido and moves
 * that node. OnActivated cuts the HUD down to the joystick, and SalirMaquinaPremio brings back the
 * controls, the player and the music.
 */
#include "Scripts/Niveles/Nivel6/MaquinaPremiosNivel6Script.h"

#include <algorithm>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel6/GarraColliderNivel6.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"

engine::Ref<MaquinaPremiosNivel6Script> MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script;

namespace {

// The carriage's room inside the cabinet (local x and z), the claw's lowest and highest points,
// and the point above the chute, all in the carriage parent's space.
constexpr float kLimiteCarro = 0.35f;
constexpr float kAlturaAbajo = 1.35f;
constexpr float kAlturaArriba = 1.9f;
constexpr float kSobreLaRampaX = 0.27f;
constexpr float kSobreLaRampaZ = 0.2f;
constexpr double kEsperaGarraAbierta = 0.5;
constexpr double kEsperaGarraCerrada = 0.5;

}  // namespace

void MaquinaPremiosNivel6Script::Describe(engine::ClassBuilder<MaquinaPremiosNivel6Script>& c) {
  c.Static("maquinaPremiosNivel6Script", &MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script)
      .Field("PaloGarra", &MaquinaPremiosNivel6Script::PaloGarra)
      .Field("Garra", &MaquinaPremiosNivel6Script::Garra)
      .Field("velocidadMovimiento", &MaquinaPremiosNivel6Script::velocidadMovimiento)
      .Field("velocidadBajada", &MaquinaPremiosNivel6Script::velocidadBajada)
      .Field("tiempoBajada", &MaquinaPremiosNivel6Script::tiempoBajada)
      .Field("tiempoArriba", &MaquinaPremiosNivel6Script::tiempoArriba)
      .Field("tiempoEsperaFinal", &MaquinaPremiosNivel6Script::tiempoEsperaFinal)
      .Method("BajarGarra", &MaquinaPremiosNivel6Script::BajarGarra)
      .Method("SalirMaquinaPremio", &MaquinaPremiosNivel6Script::SalirMaquinaPremio)
      .Method("BajarYSubirPaloGarra", &MaquinaPremiosNivel6Script::BajarYSubirPaloGarra);
}
REGISTER_CLASS(MaquinaPremiosNivel6Script)

void MaquinaPremiosNivel6Script::OnCreate() {
  maquinaPremiosNivel6Script = this;
}

void MaquinaPremiosNivel6Script::OnBegin() {
  if (CanvasScript::canvasScript) JoystickPlayer = CanvasScript::canvasScript->JoystickPlayer;
}

// Of the on-screen controls only the joystick stays: it steers the carriage.
void MaquinaPremiosNivel6Script::OnActivated() {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (!canvas) return;
  // Must come before the two lines below: in the reverse order the joystick images could be
  // switched off with the rest.
  canvas->DesactivarControles();
  if (canvas->BackgroundJosytick) canvas->BackgroundJosytick->SetEnabled(true);
  if (canvas->HandleJosytick) canvas->HandleJosytick->SetEnabled(true);
}

void MaquinaPremiosNivel6Script::OnTick() {
  if (!puedeMoverse || !PaloGarra) return;
  const float paso = velocidadMovimiento * Time().DeltaTime();
  const engine::Vec2 palanca = Palanca();
  // Stick up moves along world +x and stick right along world -z: a palanca of (1, 0) gives the
  // direction (0, 0, -1).
  const engine::Vec3 direccion{palanca.y, 0.0f, -palanca.x};
  PaloGarra->SetPosition(PaloGarra->Position() + direccion * paso);
  // The step is taken in world space but the limits are in the parent's space, so the position is
  // read back as local before clamping. A local x of 0.38 becomes 0.35; y is left as it is.
  engine::Vec3 local = PaloGarra->LocalPosition();
  local.x = std::clamp(local.x, -kLimiteCarro, kLimiteCarro);
  local.z = std::clamp(local.z, -kLimiteCarro, kLimiteCarro);
  PaloGarra->SetLocalPosition(local);
}

// x across, y up: the HUD stick while it is tilted, else the keyboard (W A S D, arrows) and pad.
engine::Vec2 MaquinaPremiosNivel6Script::Palanca() const {
  if (JoystickPlayer &&
      (JoystickPlayer->Horizontal() != 0.0f || JoystickPlayer->Vertical() != 0.0f))
    return {JoystickPlayer->Horizontal(), JoystickPlayer->Vertical()};
  const auto* entrada = GetEngine().FindSystem<engine::InputSystem>();
  if (!entrada) return engine::Vec2{0.0f};
  return {entrada->State().GetAxis("Horizontal"), entrada->State().GetAxis("Vertical")};
}

void MaquinaPremiosNivel6Script::BajarGarra() {
  // False while a cycle runs, so a second press cannot start a sequence that would pull the
  // carriage against the first.
  if (!puedePresionarEspacio) return;
  if (Garra) Garra->Play("Abre");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  StartSequence(BajarYSubirPaloGarra());
}

engine::TimedSequence MaquinaPremiosNivel6Script::BajarYSubirPaloGarra() {
  puedeMoverse = false;
  puedePresionarEspacio = false;
  if (!PaloGarra) co_return;
  // Kept for the whole cycle so that descent and lift are vertical: x and z stay the same while y
  // goes to 1.35 and then to 1.9.
  const engine::Vec3 inicio = PaloGarra->LocalPosition();
  co_await LlevarPaloGarra({inicio.x, kAlturaAbajo, inicio.z}, velocidadBajada);
  if (Garra) Garra->Play("Cierra");
  co_await engine::WaitSeconds(tiempoBajada);
  GarraColliderNivel6* pinza = GarraColliderNivel6::garraColliderNivel6.Get();
  // Read after the closing wait, so a touch during the descent or the wait can still supply the
  // prize. On a miss it is null and the cycle goes on with an empty claw.
  engine::SceneNode* premio = pinza ? pinza->PremioObtenido.Get() : nullptr;
  // As a child of the claw, the prize follows the next two moves without code of its own.
  if (premio && Garra) premio->SetParent(&Garra->Node());
  co_await LlevarPaloGarra({inicio.x, kAlturaArriba, inicio.z}, velocidadMovimiento);
  co_await engine::WaitSeconds(tiempoArriba);
  // This point lies inside the 0.35 limits, so the clamp in OnTick does not shift the carriage
  // when steering returns.
  co_await LlevarPaloGarra({kSobreLaRampaX, kAlturaArriba, kSobreLaRampaZ}, velocidadMovimiento);
  co_await engine::WaitSeconds(tiempoEsperaFinal);
  if (Garra) Garra->Play("Abre");
  // Fetched again because the sequence was suspended in between, and the node may have gone since.
  premio = pinza ? pinza->PremioObtenido.Get() : nullptr;
  if (premio)
    if (auto* cuerpo = premio->Get<engine::RigidBody>()) cuerpo->SetKinematic(false);
  co_await engine::WaitSeconds(kEsperaGarraAbierta);
  if (Garra) Garra->Play("Cierra");
  co_await engine::WaitSeconds(kEsperaGarraCerrada);
  puedeMoverse = true;
  puedePresionarEspacio = true;
}

engine::TimedSequence MaquinaPremiosNivel6Script::LlevarPaloGarra(engine::Vec3 destino,
                                                                  float velocidad) {
  // The exact comparison needs MoveTowards to return destino itself on the last step. From 1.9
  // down to 1.35 at 0.5 units per second takes about 1.1 s. velocidad must be above zero, or the
  // carriage never arrives and the cycle hangs.
  while (PaloGarra && PaloGarra->LocalPosition() != destino) {
    PaloGarra->SetLocalPosition(
        engine::MoveTowards(PaloGarra->LocalPosition(), destino, velocidad * Time().DeltaTime()));
    co_await engine::WaitFrame();
  }
}

void MaquinaPremiosNivel6Script::SalirMaquinaPremio() {
  Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get();
  if (manager) {
    ConvencionesNivel::Mostrar(manager->Player.Get());
    ConvencionesNivel::Ocultar(manager->CamaraMaquinaPremio.Get());
    ConvencionesNivel::Ocultar(manager->ControlesMaquinaPremio.Get());
  }
  SetEnabled(false);
  if (manager) {
    manager->MostrarMallaGarra(false);
    ConvencionesNivel::Ocultar(manager->ComoUsarMaquina.Get());
    manager->CambiarMusica(false);
    ConvencionesNivel::Ocultar(manager->PeluchesInstanciados.Get());
  }
  // Tested apart from the manager, so the controls come back even when there is no manager.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    ConvencionesNivel::Mostrar(canvas->PuntoCentral.Get());
    canvas->ActivarControles();
  }
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoBoton);
  PlayerEnMaquina = false;
}
