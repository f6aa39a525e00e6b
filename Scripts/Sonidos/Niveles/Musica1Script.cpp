/*
 * Ends the music when Menu, Nivel3, Nivel6, Nivel10 or Nivel11 loads; Nivel2, for one, leaves it
 * playing.
 */
#include "Scripts/Sonidos/Niveles/Musica1Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica1Script::TerminaEn(std::string_view escena) {
  return EscenaEnLista(escena, {"Menu", "Nivel3", "Nivel6", "Nivel10", "Nivel11"});
}

void Musica1Script::Describe(engine::ClassBuilder<Musica1Script>& c) {
  c.Static("instancia", &Musica1Script::instancia);
}

REGISTER_CLASS(Musica1Script)
