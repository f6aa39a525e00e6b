// CambioDeIdioma, which the hammering game keeps to rewrite its texts: it is told of every real
// change of language while it lives, never after it is gone (a scene left behind must not be
// called), and a second Escuchar replaces the first.
#include <gtest/gtest.h>

#include "Scripts/Niveles/NivelComun/CambioDeIdioma.h"
#include "engine/locale/LocalizedStrings.h"

namespace {

TEST(CambioDeIdioma, AvisaMientrasViveYSoloAlUltimoQueEscucha) {
  engine::LocalizedStrings textos;
  int primero = 0;
  int segundo = 0;
  {
    CambioDeIdioma cambio;
    cambio.Escuchar(&textos, [&] { ++primero; });
    textos.SelectLocale(1);
    textos.SelectLocale(1);  // the same language again is no change
    EXPECT_EQ(primero, 1);
    cambio.Escuchar(&textos, [&] { ++segundo; });
    textos.SelectLocale(2);
    EXPECT_EQ(primero, 1);
    EXPECT_EQ(segundo, 1);
  }
  textos.SelectLocale(3);
  EXPECT_EQ(segundo, 1);
}

}  // namespace
