// DialogoTipeado is the base of every script that types localized text into a HUD label letter
// by letter: the speech bubbles and the narration panels. It holds what they all do the same
// way, so each dialogue class only says which texts it shows and what its opening and closing
// change in its level:
//   - TipearPagina: one page typed into the label, one UTF-16 unit (the game's "character") per
//     step, `pausa` seconds of scaled game time between steps; the first unit shows within the
//     starting call, so a page of n units is complete n x pausa seconds after it starts. Pausing
//     the game (time scale 0) holds the typing where it is.
//   - TextoDeTabla: the entry of the script's string table in the selected locale.
//   - PidioAvanzar: the keyboard's or pad's press that turns a page, as a tap does.
//   - the small steps dialogues repeat: show/hide a node, play a sound template of the scene's
//     SoundsManager, take or give the on-screen controls, freeze or unfreeze the hero, leave the
//     scene with a fade. Each does nothing when the scene lacks the object it acts on.
// The steps are those of ConvencionesNivel (what every level does the same way), taken here
// from script fields. The two-page mechanism built on this is BurbujaTexto; the one-page panels
// use TipearPagina directly.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class GameManager;
class SoundsManager;

class DialogoTipeado : public engine::GameScript {
 public:
  const std::string& TablaDeTextos() const { return tabla_; }

 protected:
  explicit DialogoTipeado(std::string tabla) : tabla_(std::move(tabla)) {}

  // Types `texto` after what `tipeado` already holds, showing the growing text on `label`.
  engine::TimedSequence TipearPagina(std::string texto, std::string& tipeado,
                                     engine::Ref<engine::TextLabel> label, float pausa);

  // The text of `clave` in this script's table; the key itself when no string tables are
  // provided (LocalizedStrings' own fallback covers missing entries).
  std::string TextoDeTabla(std::string_view clave) const;

  // The keyboard's Space or Enter, or the pad's south button, went down this frame: the keys that
  // turn a page as a tap on the dialogue does, for a player without a touch screen.
  bool PidioAvanzar() const;

  using SonidoDeManager = engine::TemplateRef SoundsManager::*;
  // Plays one of the scene's sound templates; nothing when the scene has no SoundsManager.
  void ReproducirSonido(SonidoDeManager sonido);

  // The scene's copy of a main-mission flag (false when the scene has no GameManager), and a
  // mission completion operation of the scene's GameManager.
  static bool MisionVisible(bool GameManager::*copia);
  static void CompletarMision(void (GameManager::*completar)());

  static void Mostrar(const engine::Ref<engine::SceneNode>& nodo);
  static void Ocultar(const engine::Ref<engine::SceneNode>& nodo);
  static void MostrarPuntoCentral();
  static void OcultarPuntoCentral();
  static void MostrarPanelMisionesSecundarias();
  static void OcultarPanelMisionesSecundarias();
  static void DesactivarControles();
  static void ActivarControles();
  static bool ControlesActivos();
  // Hides the HUD's "side mission complete" notice if it is showing.
  static void OcultarAvisoDeSecundaria();

  // Freezing the hero: by the node message to a player node (whichever controller it carries
  // answers), or directly on the scene's third-person player. The player node of the levels
  // whose dialogues freeze by message is the node of that third-person player.
  static engine::Ref<engine::SceneNode> NodoDelPlayer();
  static bool PlayerActivo();  // that node is active in the hierarchy
  static void CongelarPorMensaje(const engine::Ref<engine::SceneNode>& player);
  static void DescongelarPorMensaje(const engine::Ref<engine::SceneNode>& player);
  static void CongelarPlayerDirecto();
  static void DescongelarPlayerDirecto();

  // Leaving with a fade: the tracker learns the active scene, then the fade loads `escena`.
  void CambiarDeEscena(const std::string& escena);
  // The cursor's two states: released (visible, free) for pointing at a panel, captured
  // (hidden, locked) when mouse-look play resumes.
  void LiberarCursor();
  void CapturarCursor();

 private:
  std::string tabla_;
};
