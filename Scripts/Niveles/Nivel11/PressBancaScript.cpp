/*
 * Runs the bench press as a small state machine around PuedeUsarse. TiempoActivarBanca opens it
 * once the hero is seated, UsarElPressBanca closes it for the length of a lift, and TiempoSubebaja
 * opens it again. Levantarse closes it and cancels whatever is pending. The level manager forwards
 * the button presses and supplies the controls panel.
 */
#include "Scripts/Niveles/Nivel11/PressBancaScript.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<PressBancaScript> PressBancaScript::pressBancaScript;

namespace {}  // namespace

void PressBancaScript::Describe(engine::ClassBuilder<PressBancaScript>& c) {
  using P = PressBancaScript;
  c.Static("pressBancaScript", &P::pressBancaScript)
      .Field("PuedeUsarse", &P::PuedeUsarse)
      .Field("MisionCompletada", &P::MisionCompletada)
      .Method("UsarElPressBanca", &P::UsarElPressBanca)
      .Method("TiempoActivarBanca", &P::TiempoActivarBanca)
      .Method("TiempoSubebaja", &P::TiempoSubebaja);
}
REGISTER_CLASS(PressBancaScript)

void PressBancaScript::OnCreate() {
  pressBancaScript = this;
  _animator = Node().Get<engine::AnimationController>();
}

engine::TimedSequence PressBancaScript::TiempoActivarBanca() {
  if (_animator) _animator->SetEnabled(true);
  // Sitting down and taking out the bar last 2.6 + 0.4 = 3 seconds, and lifts are refused until
  // then.
  co_await engine::WaitSeconds(kEsperaSentarse);
  if (_animator) _animator->Play("SacaBarra");
  co_await engine::WaitSeconds(kEsperaSacarBarra);
  PuedeUsarse = true;
  if (Nivel11Manager* m = Nivel11Manager::nivel11Manager.Get())
    ConvencionesNivel::Mostrar(m->ControlesPressBanca.Get());
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get())
    ConvencionesNivel::Mostrar(canvas->PanelMisionesSecundarias.Get());
}

void PressBancaScript::UsarElPressBanca() {
  if (!PuedeUsarse) return;
  if (_animator) _animator->Play("SubeBaja", -1, 0.0f);
  StartSequence(TiempoSubebaja());
  // Closed after the sequence is started, which is sound because TiempoSubebaja waits 2.1 seconds
  // before it opens the gate again. Presses during a lift are dropped, not queued.
  PuedeUsarse = false;
}

engine::TimedSequence PressBancaScript::TiempoSubebaja() {
  co_await engine::WaitSeconds(kDuracionLevantamiento);
  if (MisionCompletada) {
    ConvencionesNivel::ReproducirSonido(
        ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoGolpeMetal));
  } else {
    Node().SetName("PressBancaListo");
    ConvencionesNivel::CompletarSecundaria(
        &MisionesSecundariasManager::CompletarSecundariaPressBanca, &SoundsManager::SonidoWin, [] {
          // Refreshes the side mission list in place, so the check appears without a reload.
          if (Nivel11Manager* m = Nivel11Manager::nivel11Manager.Get())
            m->CargarMisionesSecundarias();
        });
    MisionCompletada = true;
  }
  PuedeUsarse = true;
}

void PressBancaScript::Levantarse() {
  PuedeUsarse = false;
  // Without this a pending lift would set PuedeUsarse back to true, and could complete the
  // mission, after the hero has got up.
  StopAllSequences();
  if (_animator) _animator->Play("Idle");
}
