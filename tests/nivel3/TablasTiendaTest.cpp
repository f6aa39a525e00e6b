// The string tables of the shop and of its back room have every key their scripts and scenes
// use, with a text in each of the seven languages, and no row left as a copy of the English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/hud/TablaDeTextos.h"

namespace {

struct Tabla {
  std::string nombre;
  std::string prefijo;  // keys are this letter and three digits
  std::vector<std::filesystem::path> usuarios;
  std::string claveDelCodigo;  // a key only a script names
};

class TablaTienda : public testing::TestWithParam<Tabla> {};

TEST_P(TablaTienda, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const Tabla& t = GetParam();
  const std::set<std::string> usadas = ClavesUsadasEn(t.usuarios, t.prefijo);
  ASSERT_TRUE(usadas.contains(t.claveDelCodigo));
  TablaDeTextos("content/strings/" + t.nombre + ".csv")
      .ComprobarClaves(usadas, Traduccion::DistintaDelIngles);
}

INSTANTIATE_TEST_SUITE_P(Tienda, TablaTienda,
                         testing::Values(Tabla{"TablaNivel3",
                                               "D",
                                               {"content/scenes/Nivel3.scene.json",
                                                "Scripts/Niveles/Nivel3/TextoNivel3Script.cpp"},
                                               "D011"},
                                         Tabla{"TablaNivel4",
                                               "E",
                                               {"content/scenes/Nivel4.scene.json",
                                                "Scripts/Niveles/Nivel4/TextoNivel4Script.cpp"},
                                               "E013"}),
                         [](const auto& info) { return info.param.nombre; });

}  // namespace
