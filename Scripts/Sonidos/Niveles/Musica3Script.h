// Musica3Script keeps the piece content/music/Musica3 playing across scene changes until a
// scene that ends it loads (see MusicaEntreEscenas).
#pragma once

#include <string_view>

#include "Scripts/Sonidos/Niveles/MusicaEntreEscenas.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class Musica3Script : public MusicaEntreEscenas<Musica3Script> {
 public:
  static bool TerminaEn(std::string_view escena);

  static void Describe(engine::ClassBuilder<Musica3Script>& c);
};
