/*
 * Turns presses into pictures and pictures into progress of the level. OnTick gathers the presses
 * of a frame and hands each to TomarFoto, which casts a ray, counts a bone by renaming its node
 * and starts SecuenciaFoto. That sequence waits, refreshes the counter and, once the count is
 * full, calls FotosTomadas and then FotosTerminadas on Nivel15Manager. The total lives in
 * HuesosFotografiados, while which bones are already spent is kept in the node names.
 */
#include "Scripts/Niveles/Nivel15/ClicVerificarHuesosNivel15.h"

#include <string>

#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr const char* kTabla = "TablaNivel15";
constexpr const char* kClaveContador = "Q021";
constexpr double kEsperaContador = 0.4;
// Counted from the end of kEsperaContador, so FotosTerminadas comes 0.4 + 0.2 = 0.6 s after the
// third picture.
constexpr double kEsperaFotosEntregables = 0.2;

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

// The view's size in pixels, as the renderer (or, without one, the HUD) has it.
engine::Vec2 TamanoPantalla(engine::Engine& motor) {
  if (const auto* render = motor.FindSystem<engine::RenderSystem>()) return render->ScreenSize();
  if (const auto* ui = motor.FindSystem<engine::UiSystem>()) return ui->ScreenSize();
  return engine::Vec2{0.0f};
}

}  // namespace

void ClicVerificarHuesosNivel15::Describe(engine::ClassBuilder<ClicVerificarHuesosNivel15>& c) {
  c.Field("distanciaRayo", &ClicVerificarHuesosNivel15::distanciaRayo)
      .Field("HuesosFotografiados", &ClicVerificarHuesosNivel15::HuesosFotografiados)
      .Method("SecuenciaFoto", &ClicVerificarHuesosNivel15::SecuenciaFoto);
}
REGISTER_CLASS(ClicVerificarHuesosNivel15)

// The viewfinder shows how many bones are left as soon as the camera is in the hero's hands.
void ClicVerificarHuesosNivel15::OnActivated() {
  ActualizarContador();
}

// Every finger that comes down this frame is a press of its own, so a thumb on the joystick
// does not keep the other one from taking pictures; the mouse counts when no finger came down
// (the first finger also holds the left button).
void ClicVerificarHuesosNivel15::OnTick() {
  const auto* entrada = GetEngine().FindSystem<engine::InputSystem>();
  if (!entrada) return;
  const engine::InputState& estado = entrada->State();
  const auto* ui = GetEngine().FindSystem<engine::UiSystem>();
  // With no UiSystem no press belongs to a control, so each one becomes a picture.
  const auto enUnControl = [ui](engine::Vec2 punto) { return ui && ui->HandlerAt(punto); };

  bool dedoAbajo = false;
  for (const engine::Touch& toque : estado.Touches()) {
    if (toque.phase != engine::TouchPhase::Began) continue;
    // Set even when the finger lands on a control; otherwise the left button held by that same
    // finger would go through the mouse test below as a second press.
    dedoAbajo = true;
    if (!enUnControl(toque.position)) TomarFoto(toque.position);
  }
  if (!dedoAbajo && estado.GetMouseButtonDown(engine::MouseButton::Left) &&
      !enUnControl(estado.MousePosition()))
    TomarFoto(estado.MousePosition());
  if (estado.GetKeyDown(kTeclaFoto)) TomarFoto(TamanoPantalla(GetEngine()) * 0.5f);
}

void ClicVerificarHuesosNivel15::TomarFoto(engine::Vec2 pixel) {
  if (!Enabled()) return;  // the third bone of this frame's presses switched the camera off
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  if (!fisica) return;

  // This ray along the node's forward direction stays in use when the node has no Camera or the
  // screen size is unknown, which TamanoPantalla reports as zero.
  engine::Ray rayo{Node().Position(), Node().Forward()};
  const engine::Vec2 pantalla = TamanoPantalla(GetEngine());
  if (const auto* camara = Node().Get<engine::Camera>()) {
    if (pantalla.x > 0.0f && pantalla.y > 0.0f) rayo = camara->ScreenPointToRay(pixel, pantalla);
  }

  engine::QueryOptions opciones;
  opciones.layers = GetEngine().Layers().MaskOf({"TransparentFX"});
  const auto golpe = fisica->Raycast(rayo.origin, rayo.direction, distanciaRayo, opciones);
  if (!golpe || !golpe->node) {
    engine::log::Info("El rayo no chocó con nada.");
    return;
  }
  engine::SceneNode& tocado = *golpe->node;
  if (tocado.Name() != "Huesos") {
    engine::log::Info("Chocaste con: " + tocado.Name());
    return;
  }

  // The rename is what marks the bone as spent: a second press on it, even within this frame,
  // fails the name check above and is not counted again.
  tocado.SetName("HuesosFotografiados");
  ++HuesosFotografiados;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoFoto);
  if (HuesosFotografiados >= kHuesosDeLaMision) {
    SetEnabled(false);
    if (m()) ConvencionesNivel::Ocultar(m()->ComoTomarFoto.Get());
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  }
  if (m()) ConvencionesNivel::Mostrar(m()->EfectoSacoFoto.Get());
  // For the third bone this starts after the camera has switched itself off, and the hand-over of
  // the photos hangs on it.
  StartSequence(SecuenciaFoto());
}

engine::TimedSequence ClicVerificarHuesosNivel15::SecuenciaFoto() {
  co_await engine::WaitSeconds(kEsperaContador);
  ActualizarContador();
  if (m()) ConvencionesNivel::Ocultar(m()->EfectoSacoFoto.Get());
  // The first and second bones end here; the story steps below need the full count.
  if (HuesosFotografiados < kHuesosDeLaMision) co_return;
  if (m()) m()->FotosTomadas();
  co_await engine::WaitSeconds(kEsperaFotosEntregables);
  if (m()) m()->FotosTerminadas();
}

void ClicVerificarHuesosNivel15::ActualizarContador() {
  Nivel15Manager* manager = m();
  if (!manager || !manager->TextoSacaFotos) return;
  const auto* textos = FindService<engine::LocalizedStrings>();
  // With no string service the key itself serves as the line, giving "Q021 1/3" after the first
  // bone.
  const std::string linea = textos ? textos->Get(kTabla, kClaveContador) : kClaveContador;
  manager->TextoSacaFotos->SetText(linea + " " + std::to_string(HuesosFotografiados) + "/" +
                                   std::to_string(kHuesosDeLaMision));
}
