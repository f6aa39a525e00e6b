// CambioDeIdioma lets a script rewrite the texts it composes in code (a label followed by a
// count, a line chosen by the state of a game) as soon as the player changes the language, the
// way the scene's own localized labels follow it by themselves. The script keeps one as a member
// and calls Escuchar once, usually at OnBegin, with the function that loads its strings again and
// rewrites its labels; the subscription ends with the member, so with the script and its scene.
#pragma once

#include <functional>

#include "engine/locale/LocalizedStrings.h"

class CambioDeIdioma {
 public:
  CambioDeIdioma() = default;
  CambioDeIdioma(const CambioDeIdioma&) = delete;
  CambioDeIdioma& operator=(const CambioDeIdioma&) = delete;
  ~CambioDeIdioma();

  // Calls alCambiar after every change of the selected language, until this object goes or
  // Escuchar is called again. Without localized strings (nullptr) nothing is ever called.
  void Escuchar(engine::LocalizedStrings* textos, std::function<void()> alCambiar);

 private:
  void Dejar();

  engine::LocalizedStrings* textos_ = nullptr;
  engine::LocalizedStrings::ListenerId escucha_ = 0;
};
