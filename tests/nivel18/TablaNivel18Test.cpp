// The bank's string table has every key its bubbles and its scene use, with a text of its own in
// each of the seven languages.
#include <gtest/gtest.h>

#include <filesystem>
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

// Keys of "TablaNivel18" named in the level's scene and scripts: "T" and three digits, in quotes.
std::set<std::string> ClavesUsadas() {
  std::set<std::string> claves;
  const std::regex clave("\"(T[0-9]{3})\"");
  auto buscar = [&](const std::string& archivo) {
    const std::string texto = Leer(archivo);
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
         it != std::sregex_iterator(); ++it)
      claves.insert((*it)[1]);
  };
  buscar("content/scenes/Nivel18.scene.json");
  for (const auto& entrada :
       std::filesystem::recursive_directory_iterator("Scripts/Niveles/Nivel18"))
    if (entrada.path().extension() == ".cpp") buscar(entrada.path().string());
  return claves;
}

TEST(TablaNivel18, CadaClaveUsadaTieneSuTextoEnLosSieteIdiomas) {
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/TablaNivel18.csv"), "TablaNivel18.csv");
  const std::set<std::string> usadas = ClavesUsadas();
  // an objective line, a prompt, a page of each bubble and an end screen are among them
  for (const char* clave : {"T001", "T011", "T012", "T031", "T034", "T037", "T046"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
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
