/*
 * Ends the music in every scene except Nivel10, so reloading that level does not restart it.
 */
#include "Scripts/Sonidos/Niveles/Musica10Script.h"

#include "engine/core/ClassBuilder.h"

bool Musica10Script::TerminaEn(std::string_view escena) {
  return escena != "Nivel10";
}

void Musica10Script::Describe(engine::ClassBuilder<Musica10Script>& c) {
  c.Static("instancia", &Musica10Script::instancia);
}

REGISTER_CLASS(Musica10Script)
