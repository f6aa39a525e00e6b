/*
 * Ends the music at Nivel17 or Menu, compared as exact names; other scenes leave the node alive.
 */
#include "Scripts/Sonidos/Niveles/Musica16Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica16Script::TerminaEn(std::string_view escena) {
  return EscenaEnLista(escena, {"Nivel17", "Menu"});
}

void Musica16Script::Describe(engine::ClassBuilder<Musica16Script>& c) {
  c.Static("instancia", &Musica16Script::instancia);
}

REGISTER_CLASS(Musica16Script)
