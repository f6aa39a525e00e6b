// Musica1Script keeps the piece content/music/Musica1 playing across scene changes until a
// scene that ends it loads (see MusicaEntreEscenas).
#pragma once

#include <string_view>

#include "Scripts/Sonidos/Niveles/MusicaEntreEscenas.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class Musica1Script : public MusicaEntreEscenas<Musica1Script> {
 public:
  static bool TerminaEn(std::string_view escena);

  static void Describe(engine::ClassBuilder<Musica1Script>& c);
};
