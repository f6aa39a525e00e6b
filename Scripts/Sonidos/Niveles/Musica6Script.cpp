/*
 * Ends the music on loading Nivel5, Nivel9 or Menu, so it carries on through Nivel7 and Nivel8.
 */
#include "Scripts/Sonidos/Niveles/Musica6Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica6Script::TerminaEn(std::string_view escena) {
  return EscenaEnLista(escena, {"Nivel5", "Nivel9", "Menu"});
}

void Musica6Script::Describe(engine::ClassBuilder<Musica6Script>& c) {
  c.Static("instancia", &Musica6Script::instancia);
}

REGISTER_CLASS(Musica6Script)
