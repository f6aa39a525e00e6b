// The string table of the island base has every key its scripts and its scene use, with a text
// of its own in each of the seven languages.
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

// Keys of "TablaNivel15" named in a file: "Q" and three digits, in quotes.
std::set<std::string> ClavesEn(const std::string& archivo) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave("\"(Q[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

std::set<std::string> ClavesUsadas() {
  std::set<std::string> usadas;
  for (const char* archivo :
       {"content/scenes/Nivel15.scene.json",
        "Scripts/Niveles/Nivel15/ClicVerificarHuesosNivel15.cpp",
        "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoBienvenidaNivel15.cpp",
        "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaEscaleraNivel15.cpp",
        "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaMartilladoraNivel15.cpp",
        "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaFotografoNivel15.cpp",
        "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoCapitanNivel15.cpp"})
    usadas.merge(ClavesEn(archivo));
  return usadas;
}

engine::StringTable Tabla() {
  return engine::StringTable::FromCsv(Leer("content/strings/TablaNivel15.csv"), "TablaNivel15.csv");
}

TEST(TablaNivel15, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const auto tabla = Tabla();
  const std::set<std::string> usadas = ClavesUsadas();
  // a page of each bubble, an objective line, a prompt and the photo counter are among them
  for (const char* clave : {"Q027", "Q040", "Q035", "Q039", "Q042", "Q008", "Q014", "Q021"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  for (const std::string& clave : usadas)
    for (int idioma = 0; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      EXPECT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
    }
}

// No row is an untranslated copy of the English text.
TEST(TablaNivel15, NingunaFilaCopiaElIngles) {
  const auto tabla = Tabla();
  for (const std::string& clave : ClavesUsadas()) {
    const std::string* ingles = tabla.Find(clave, 0);
    ASSERT_NE(ingles, nullptr) << clave;
    for (int idioma = 1; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      ASSERT_NE(texto, nullptr) << clave;
      EXPECT_NE(*texto, *ingles) << clave << " in locale " << idioma;
    }
  }
}

// The photo counter reads, in Spanish, "Sácale fotos a los tres huesos" before the count.
TEST(TablaNivel15, ElContadorDeFotosEnEspanol) {
  const auto tabla = Tabla();
  const std::string* texto = tabla.Find("Q021", 1);
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(*texto, "Sácale fotos a los tres huesos");
}

}  // namespace
