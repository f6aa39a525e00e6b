// The string tables of the shop and of its back room have every key their scripts and scenes
// use, with a text in each of the seven languages, and no row left as a copy of the English.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/locale/StringTable.h"

namespace {

std::string Leer(const std::string& archivo) {
  std::ifstream entrada(archivo);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

struct Tabla {
  std::string nombre;
  char letra;  // keys are this letter and three digits
  std::vector<std::string> usuarios;
  std::string claveDelCodigo;  // a key only a script names
};

std::set<std::string> ClavesEn(const std::string& archivo, char letra) {
  const std::string texto = Leer(archivo);
  std::set<std::string> claves;
  const std::regex clave(std::string("\"(") + letra + "[0-9]{3})\"");
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), clave);
       it != std::sregex_iterator(); ++it)
    claves.insert((*it)[1]);
  return claves;
}

class TablaTienda : public testing::TestWithParam<Tabla> {};

TEST_P(TablaTienda, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const Tabla& t = GetParam();
  const auto tabla =
      engine::StringTable::FromCsv(Leer("content/strings/" + t.nombre + ".csv"), t.nombre + ".csv");
  std::set<std::string> usadas;
  for (const std::string& archivo : t.usuarios) usadas.merge(ClavesEn(archivo, t.letra));
  ASSERT_TRUE(usadas.contains(t.claveDelCodigo));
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

INSTANTIATE_TEST_SUITE_P(Tienda, TablaTienda,
                         testing::Values(Tabla{"TablaNivel3",
                                               'D',
                                               {"content/scenes/Nivel3.scene.json",
                                                "Scripts/Niveles/Nivel3/TextoNivel3Script.cpp"},
                                               "D011"},
                                         Tabla{"TablaNivel4",
                                               'E',
                                               {"content/scenes/Nivel4.scene.json",
                                                "Scripts/Niveles/Nivel4/TextoNivel4Script.cpp"},
                                               "E013"}),
                         [](const auto& info) { return info.param.nombre; });

}  // namespace
