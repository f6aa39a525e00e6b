// The string table of Level 8 has a text in each of the seven languages for every key its scene
// and its scripts use.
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

std::set<std::string> ClavesEn(const std::string& archivo) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave("\"(H[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

TEST(TablaNivel8, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel8.csv"), "TablaNivel8.csv");
  std::set<std::string> usadas = ClavesEn("content/scenes/Nivel8.scene.json");
  usadas.merge(ClavesEn("Scripts/Niveles/Nivel8/BurbujaTextoTraderScript.cpp"));
  ASSERT_FALSE(usadas.empty());
  for (const std::string& clave : usadas)
    for (int idioma = 0; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      EXPECT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
      if (idioma > 0 && texto) EXPECT_NE(*texto, *tabla.Find(clave, 0)) << clave << " " << idioma;
    }
}

}  // namespace
