// The string table of the hero's home has every key its scripts and its scene use, with a text
// in each of the seven languages.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/locale/StringTable.h"

namespace {

std::string Leer(const std::string& archivo) {
  std::ifstream entrada(archivo);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Keys of "TablaNivel1" named in a file: "K" and three digits, in quotes.
std::set<std::string> ClavesEn(const std::string& archivo) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave("\"(K[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

TEST(TablaNivel1, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel1.csv"), "TablaNivel1.csv");
  std::set<std::string> usadas;
  for (const char* archivo :
       {"content/scenes/Nivel1.scene.json", "Scripts/Niveles/Nivel1/Nivel1Manager.cpp",
        "Scripts/Niveles/Nivel1/TextoNivel1Script.cpp",
        "Scripts/Niveles/Nivel1/BurbujaTextoSoldadosNivel1.cpp"})
    usadas.merge(ClavesEn(archivo));
  ASSERT_TRUE(usadas.contains("K036"));
  ASSERT_TRUE(usadas.contains("K017"));
  ASSERT_TRUE(usadas.contains("K024"));
  for (const std::string& clave : usadas)
    for (int idioma = 0; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      EXPECT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
    }
}

// No row is an untranslated copy: each language's text differs from the English one, except
// where the word is the same in both (none in this table).
TEST(TablaNivel1, NingunaFilaCopiaElIngles) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel1.csv"), "TablaNivel1.csv");
  for (const std::string& clave : ClavesEn("content/scenes/Nivel1.scene.json")) {
    const std::string* ingles = tabla.Find(clave, 0);
    ASSERT_NE(ingles, nullptr) << clave;
    for (int idioma = 1; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      ASSERT_NE(texto, nullptr) << clave;
      EXPECT_NE(*texto, *ingles) << clave << " in locale " << idioma;
    }
  }
}

}  // namespace
