// The string table of the island base has every key its scripts and its scene use, with a text
// of its own in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

std::set<std::string> ClavesUsadas() {
  return ClavesUsadasEn(
      {"content/scenes/Nivel15.scene.json",
       "Scripts/Niveles/Nivel15/ClicVerificarHuesosNivel15.cpp",
       "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoBienvenidaNivel15.cpp",
       "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaEscaleraNivel15.cpp",
       "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaMartilladoraNivel15.cpp",
       "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaFotografoNivel15.cpp",
       "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoCapitanNivel15.cpp"},
      "Q");
}

TablaDeTextos Tabla() {
  return TablaDeTextos("content/strings/TablaNivel15.csv");
}

TEST(TablaNivel15, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadas();
  // a page of each bubble, an objective line, a prompt and the photo counter are among them
  for (const char* clave : {"Q027", "Q040", "Q035", "Q039", "Q042", "Q008", "Q014", "Q021"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  Tabla().ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

// No row is an untranslated copy of the English text.
TEST(TablaNivel15, NingunaFilaCopiaElIngles) {
  Tabla().ComprobarClaves(ClavesUsadas(), Traduccion::DistintaDelIngles);
}

// The photo counter reads, in Spanish, "Sácale fotos a los tres huesos" before the count.
TEST(TablaNivel15, ElContadorDeFotosEnEspanol) {
  const TablaDeTextos tabla = Tabla();
  const std::string* texto = tabla.Textos().Find("Q021", 1);
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(*texto, "Sácale fotos a los tres huesos");
}

}  // namespace
