/*
 * Runs the panel from activation to tap: freeze the hero, type the page in a timed sequence, then
 * raise TextoLeido and show the arrow. Tocar undoes these steps and deactivates the node, which
 * leaves the panel ready to open again.
 */
#include "tests/hero/PanelPruebaHeroe.h"

#include "engine/core/ClassBuilder.h"

void PanelPruebaHeroe::Describe(engine::ClassBuilder<PanelPruebaHeroe>& c) {
  c.Field("letterPause", &PanelPruebaHeroe::letterPause)
      .Field("TextoDialogo", &PanelPruebaHeroe::TextoDialogo)
      .Field("currentText", &PanelPruebaHeroe::currentText)
      .Field("Texto", &PanelPruebaHeroe::Texto)
      .Field("FlechaCerrar", &PanelPruebaHeroe::FlechaCerrar)
      .Field("TextoLeido", &PanelPruebaHeroe::TextoLeido)
      .Method("TypeText", &PanelPruebaHeroe::TypeText)
      .Method("Tocar", &PanelPruebaHeroe::Tocar);
}
REGISTER_CLASS(PanelPruebaHeroe)

void PanelPruebaHeroe::OnActivated() {
  TextoDialogo = TextoDeTabla("RadioNoticias");
  CongelarPlayerDirecto();
  StartSequence(TypeText());
}

engine::TimedSequence PanelPruebaHeroe::TypeText() {
  // Suspends until the whole page is typed, so the flag and the arrow can't come early.
  co_await TipearPagina(TextoDialogo, currentText, Texto, letterPause);
  TextoLeido = true;
  Mostrar(FlechaCerrar);
}

void PanelPruebaHeroe::Tocar() {
  if (!TextoLeido) return;
  // Emptied so that this page's text isn't left over at the next opening.
  currentText.clear();
  TextoLeido = false;
  Ocultar(FlechaCerrar);
  DescongelarPlayerDirecto();
  Node().SetActive(false);
}
