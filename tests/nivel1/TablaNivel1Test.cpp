// The string table of the hero's home has every key its scripts and its scene use, with a text
// in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TablaDeTextos Tabla() {
  return TablaDeTextos("content/strings/TablaNivel1.csv");
}

TEST(TablaNivel1, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel1.scene.json", "Scripts/Niveles/Nivel1/Nivel1Manager.cpp",
       "Scripts/Niveles/Nivel1/TextoNivel1Script.cpp",
       "Scripts/Niveles/Nivel1/BurbujaTextoSoldadosNivel1.cpp"},
      "K");
  ASSERT_TRUE(usadas.contains("K036"));
  ASSERT_TRUE(usadas.contains("K017"));
  ASSERT_TRUE(usadas.contains("K024"));
  Tabla().ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

// No row is an untranslated copy: each language's text differs from the English one, except
// where the word is the same in both (none in this table).
TEST(TablaNivel1, NingunaFilaCopiaElIngles) {
  Tabla().ComprobarClaves(ClavesUsadasEn({"content/scenes/Nivel1.scene.json"}, "K"),
                          Traduccion::DistintaDelIngles);
}

}  // namespace
