// The string table of the square has a text in each of the seven languages for every key that its
// scene, its bubbles and the drone use.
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

// Keys of "TablaNivel19" named in the level's files: "U" and three digits, in quotes.
std::set<std::string> ClavesUsadas() {
  std::set<std::string> claves;
  const std::regex clave("\"(U[0-9]{3})\"");
  for (const char* archivo :
       {"content/scenes/Nivel19.scene.json", "Scripts/Niveles/Nivel19/PlayerDronNivel19.cpp",
        "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoEspiaNivel19.cpp",
        "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoNinosNivel19.cpp"}) {
    const std::string texto = Leer(archivo);
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
         it != std::sregex_iterator(); ++it)
      claves.insert((*it)[1]);
  }
  return claves;
}

TEST(TablaNivel19, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel19.csv"), "TablaNivel19.csv");
  const std::set<std::string> usadas = ClavesUsadas();
  // the rat line, both pages of each bubble, a prompt and a drone hint are among them
  for (const char* clave : {"U001", "U015", "U016", "U017", "U018", "U019", "U020", "U006", "U009"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  for (const std::string& clave : usadas) {
    const std::string* ingles = tabla.Find(clave, 0);
    ASSERT_TRUE(ingles && !ingles->empty()) << clave;
    for (int idioma = 1; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      ASSERT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
      EXPECT_NE(*texto, *ingles) << clave << " is untranslated in locale " << idioma;
    }
  }
}

}  // namespace
