// The string table of the landing zone has every key its scripts and its scene use, with a text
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

// Keys of "TablaNivel13" named in a file: "O" and three digits, in quotes.
std::set<std::string> ClavesEn(const std::string& archivo) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave("\"(O[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

TEST(TablaNivel13, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  std::set<std::string> usadas;
  for (const char* archivo :
       {"content/scenes/Nivel13.scene.json", "Scripts/Niveles/Nivel13/Nivel13Manager.cpp",
        "Scripts/Niveles/Nivel13/BurbujaTextoSoldadosNivel13.cpp"})
    usadas.merge(ClavesEn(archivo));
  // the counter label, both talks, an objective line and the failure panel are among them
  for (const char* clave : {"O001", "O009", "O010", "O011", "O012", "O002", "O005"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;

  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel13.csv"), "TablaNivel13.csv");
  for (const std::string& clave : usadas)
    for (int idioma = 0; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(clave, idioma);
      EXPECT_TRUE(texto && !texto->empty()) << clave << " in locale " << idioma;
    }
}

}  // namespace
