// DescribeBurbuja registers the fields and methods every BurbujaTexto shares; each bubble's
// Describe calls it first. Avanzar is the tap on the bubble itself, which every bubble answers
// (a Space-key bubble too, so that it can be read on a phone). letterPause is a scene field only of
// the panels whose scene chooses the typing speed; the bubbles type at their fixed construction
// value.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"
#include "engine/core/ClassBuilder.h"

template <class T>
void DescribeBurbuja(engine::ClassBuilder<T>& c, bool letterPauseEnEscena = false) {
  if (letterPauseEnEscena) c.Field("letterPause", &BurbujaTexto::letterPause);
  c.Method("Avanzar", &BurbujaTexto::Avanzar);
  c.Field("fullText", &BurbujaTexto::fullText)
      .Field("currentText", &BurbujaTexto::currentText)
      .Field("fullText2", &BurbujaTexto::fullText2)
      .Field("currentText2", &BurbujaTexto::currentText2)
      .Field("Texto", &BurbujaTexto::Texto)
      .Field("FlechaContinuar", &BurbujaTexto::FlechaContinuar)
      .Field("FlechaCerrar", &BurbujaTexto::FlechaCerrar)
      .Field("TextoLeido1", &BurbujaTexto::TextoLeido1)
      .Field("TextoLeido2", &BurbujaTexto::TextoLeido2)
      .Field("Leyendo", &BurbujaTexto::Leyendo)
      .Method("TypeText", &BurbujaTexto::TypeText)
      .Method("TypeText2", &BurbujaTexto::TypeText2)
      .Method("LimpiarBurbujatexto", &BurbujaTexto::LimpiarBurbujatexto);
}
