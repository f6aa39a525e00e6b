/*
 * Chains two sequences, a short wait that fetches the text and then the typing, which ends by
 * raising TextoLeido. Key presses arrive through OnTick and the on-screen control calls Pulsar
 * directly, so both pass the same gate before the active scene is loaded again.
 */
#include "Scripts/Niveles/Nivel4/TextoNivel4Script.h"

#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"

void TextoNivel4Script::Describe(engine::ClassBuilder<TextoNivel4Script>& c) {
  c.Field("letterPause", &TextoNivel4Script::letterPause)
      .Field("FullText", &TextoNivel4Script::FullText)
      .Field("currentText", &TextoNivel4Script::currentText)
      .Field("Texto", &TextoNivel4Script::Texto)
      .Field("FlechaCerrar", &TextoNivel4Script::FlechaCerrar)
      .Field("TextoLeido", &TextoNivel4Script::TextoLeido)
      .Method("TypeText", &TextoNivel4Script::TypeText)
      .Method("Pulsar", &TextoNivel4Script::Pulsar);
}
REGISTER_CLASS(TextoNivel4Script)

void TextoNivel4Script::OnBegin() {
  ReproducirSonido(&SoundsManager::SonidoBurbujaTexto);
  StartSequence(MostrarMensaje());
}

engine::TimedSequence TextoNivel4Script::MostrarMensaje() {
  co_await engine::WaitSeconds(0.1);
  FullText = TextoDeTabla("E013");
  StartSequence(TypeText());
}

engine::TimedSequence TextoNivel4Script::TypeText() {
  co_await TipearPagina(FullText, currentText, Texto, letterPause);
  // Raised only after the typing has finished, so a press in the middle of the page is ignored
  // instead of cutting it short.
  TextoLeido = true;
  Mostrar(FlechaCerrar);
}

void TextoNivel4Script::OnTick() {
  if (PidioAvanzar()) Pulsar();
}

void TextoNivel4Script::Pulsar() {
  if (!TextoLeido) return;
  Node().SetActive(false);
  Scenes().Load(Scenes().ActiveIndex());
}
