/*
 * Keeps at most one language-change subscription, replaced by a new Escuchar and dropped with the
 * object.
 */
#include "Scripts/Niveles/NivelComun/CambioDeIdioma.h"

#include <utility>

CambioDeIdioma::~CambioDeIdioma() {
  Dejar();
}

void CambioDeIdioma::Escuchar(engine::LocalizedStrings* textos, std::function<void()> alCambiar) {
  Dejar();
  if (!textos || !alCambiar) return;
  textos_ = textos;
  escucha_ = textos->AddLocaleChangedListener(
      [accion = std::move(alCambiar)](const engine::Locale&) { accion(); });
}

void CambioDeIdioma::Dejar() {
  // The stored pointer is used here, so textos must still exist.
  if (textos_) textos_->RemoveLocaleChangedListener(escucha_);
  textos_ = nullptr;
  escucha_ = 0;
}
