// The string table of the square has a text of its own in each of the seven languages for every
// key that its scene, its bubbles and the drone use.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel19, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel19.scene.json", "Scripts/Niveles/Nivel19/PlayerDronNivel19.cpp",
       "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoEspiaNivel19.cpp",
       "Scripts/Niveles/Nivel19/Burbujas/BurbujaTextoNinosNivel19.cpp"},
      "U");
  // the rat line, both pages of each bubble, a prompt and a drone hint are among them
  for (const char* clave : {"U001", "U015", "U016", "U017", "U018", "U019", "U020", "U006", "U009"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  TablaDeTextos("content/strings/TablaNivel19.csv")
      .ComprobarClaves(usadas, Traduccion::DistintaDelIngles);
}

}  // namespace
