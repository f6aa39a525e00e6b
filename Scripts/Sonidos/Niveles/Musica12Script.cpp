/*
 * Ends the music when Nivel14 or Menu loads; any other scene, Nivel13 for instance, lets it
 * continue.
 */
#include "Scripts/Sonidos/Niveles/Musica12Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica12Script::TerminaEn(std::string_view escena) {
  return EscenaEnLista(escena, {"Nivel14", "Menu"});
}

void Musica12Script::Describe(engine::ClassBuilder<Musica12Script>& c) {
  c.Static("instancia", &Musica12Script::instancia);
}

REGISTER_CLASS(Musica12Script)
