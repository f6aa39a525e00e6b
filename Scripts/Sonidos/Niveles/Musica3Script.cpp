/*
 * Ends the music when Nivel2 or Menu loads; moving on to Nivel4, say, keeps it playing.
 */
#include "Scripts/Sonidos/Niveles/Musica3Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica3Script::TerminaEn(std::string_view escena) {
  return EscenaEnLista(escena, {"Nivel2", "Menu"});
}

void Musica3Script::Describe(engine::ClassBuilder<Musica3Script>& c) {
  c.Static("instancia", &Musica3Script::instancia);
}

REGISTER_CLASS(Musica3Script)
