/*
 * Types localized pages into a label step by step and gives dialogue scripts shortcuts to the HUD,
 * the player, the cursor and the scene's managers. A dialogue fetches a page with TextoDeTabla and
 * runs TipearPagina in a sequence, while PidioAvanzar reports the press that asks for the next
 * page. The HUD and player helpers look up the current CanvasScript or PlayerBasicoScript on each
 * call and keep no pointer between calls; the others mostly forward to ConvencionesNivel.
 */
#include "Scripts/Dialogos/DialogoTipeado.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/locale/Utf16Text.h"

// The text comes by value because the sequence outlives the call that starts it. `tipeado` is a
// reference, so its string must live until the page ends; BurbujaTexto passes its own fields. An
// empty text ends without a wait and leaves the label untouched.
engine::TimedSequence DialogoTipeado::TipearPagina(std::string texto, std::string& tipeado,
                                                   engine::Ref<engine::TextLabel> label,
                                                   float pausa) {
  // Each step shows the prefix of one more unit; Prefix holds back half a surrogate pair, which
  // still costs its pause, so the page keeps one step per unit.
  const std::string antes = tipeado;
  const std::size_t unidades = engine::Utf16Text::CountUnits(texto);
  for (std::size_t i = 1; i <= unidades; ++i) {
    // Rebuilt from the copy taken at the start, so anything written to `tipeado` during a wait is
    // lost at the next step. With "A" already held, typing "Hola" gives "AH", "AHo", "AHol",
    // "AHola".
    tipeado = antes + engine::Utf16Text::Prefix(texto, i);
    if (label) label->SetText(tipeado);
    co_await engine::WaitSeconds(pausa);
  }
}

bool DialogoTipeado::PidioAvanzar() const {
  auto* entrada = GetEngine().FindSystem<engine::InputSystem>();
  if (!entrada) return false;
  const engine::InputState& estado = entrada->State();
  // These are key-down edges, not held keys, so a caller that asks every tick advances once per
  // press; two of them in the same frame still count as one.
  return estado.GetKeyDown(engine::Key::Space) || estado.GetKeyDown(engine::Key::Enter) ||
         estado.GetGamepadButtonDown(engine::GamepadButton::South);
}

std::string DialogoTipeado::TextoDeTabla(std::string_view clave) const {
  if (auto* textos = FindService<engine::LocalizedStrings>()) return textos->Get(tabla_, clave);
  engine::log::Warning("No localized strings for " + tabla_ + "/" + std::string(clave));
  return std::string(clave);
}

void DialogoTipeado::ReproducirSonido(SonidoDeManager sonido) {
  ConvencionesNivel::ReproducirSonido(sonido);
}

void DialogoTipeado::Mostrar(const engine::Ref<engine::SceneNode>& nodo) {
  ConvencionesNivel::Mostrar(nodo);
}

void DialogoTipeado::Ocultar(const engine::Ref<engine::SceneNode>& nodo) {
  ConvencionesNivel::Ocultar(nodo);
}

void DialogoTipeado::MostrarPuntoCentral() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) Mostrar(canvas->PuntoCentral);
}

void DialogoTipeado::OcultarPuntoCentral() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) Ocultar(canvas->PuntoCentral);
}

void DialogoTipeado::MostrarPanelMisionesSecundarias() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get())
    Mostrar(canvas->PanelMisionesSecundarias);
}

void DialogoTipeado::OcultarPanelMisionesSecundarias() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get())
    Ocultar(canvas->PanelMisionesSecundarias);
}

void DialogoTipeado::DesactivarControles() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
}

void DialogoTipeado::OcultarAvisoDeSecundaria() {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (canvas && canvas->MisioneSecundariaCompletada)
    canvas->MisioneSecundariaCompletada->SetActive(false);
}

// BurbujaTexto asks this before DesactivarControles; asked afterwards, the state to give back at
// closing would be lost.
bool DialogoTipeado::ControlesActivos() {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  return canvas && canvas->ControlesActivos();
}

void DialogoTipeado::ActivarControles() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->ActivarControles();
}

engine::Ref<engine::SceneNode> DialogoTipeado::NodoDelPlayer() {
  PlayerBasicoScript* player = PlayerBasicoScript::playerBasicoScript.Get();
  // Without a player the reference is empty, which PlayerActivo reads as not active.
  return engine::Ref<engine::SceneNode>(player ? &player->Node() : nullptr);
}

bool DialogoTipeado::PlayerActivo() {
  engine::Ref<engine::SceneNode> nodo = NodoDelPlayer();
  return nodo && nodo->ActiveInHierarchy();
}

void DialogoTipeado::CongelarPorMensaje(const engine::Ref<engine::SceneNode>& player) {
  ConvencionesNivel::CongelarPlayer(player);
}

void DialogoTipeado::DescongelarPorMensaje(const engine::Ref<engine::SceneNode>& player) {
  ConvencionesNivel::DescongelarPlayer(player);
}

void DialogoTipeado::CongelarPlayerDirecto() {
  if (PlayerBasicoScript* player = PlayerBasicoScript::playerBasicoScript.Get())
    player->CongelarPlayer();
}

void DialogoTipeado::DescongelarPlayerDirecto() {
  if (PlayerBasicoScript* player = PlayerBasicoScript::playerBasicoScript.Get())
    player->DescongelarPlayer();
}

void DialogoTipeado::CambiarDeEscena(const std::string& escena) {
  ConvencionesNivel::CambiarDeEscena(escena);
}

void DialogoTipeado::LiberarCursor() {
  ConvencionesNivel::LiberarCursor(GetEngine());
}

void DialogoTipeado::CapturarCursor() {
  ConvencionesNivel::CapturarCursor(GetEngine());
}

bool DialogoTipeado::MisionVisible(bool GameManager::*copia) {
  // GameManager::Completar writes the static flag and this copy together, so a mission completed
  // in the current scene already reads true.
  return ConvencionesNivel::MisionVisible(copia);
}

void DialogoTipeado::CompletarMision(void (GameManager::*completar)()) {
  ConvencionesNivel::CompletarMision(completar);
}
