// The string table of the farm and the street has every key its scripts and its scene use, with
// a text in each of the seven languages, none of them a copy of the English one.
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

// Keys of "TablaNivel2" named in a file: "C" and three digits, in quotes.
std::set<std::string> ClavesEn(const std::string& archivo) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave("\"(C[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

TEST(TablaNivel2, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel2.csv"), "TablaNivel2.csv");
  std::set<std::string> usadas;
  for (const char* archivo :
       {"content/scenes/Nivel2.scene.json", "Scripts/Niveles/Nivel2/Nivel2Manager.cpp",
        "Scripts/Niveles/Nivel2/TextoNivel2GranjeroScript.cpp"})
    usadas.merge(ClavesEn(archivo));
  ASSERT_TRUE(usadas.contains("C022"));
  ASSERT_TRUE(usadas.contains("C028"));
  ASSERT_TRUE(usadas.contains("C010"));
  for (const std::string& clave : usadas) {
    const std::string* ingles = tabla.Find(clave, 0);
    ASSERT_TRUE(ingles && !ingles->empty()) << clave;
    for (int idioma = 1; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      ASSERT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
      EXPECT_NE(*texto, *ingles) << clave << " in locale " << idioma;
    }
  }
}

}  // namespace
