// The string table of Level 8 has a text in each of the seven languages for every key its scene
// and its scripts use.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel8, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel8.scene.json", "Scripts/Niveles/Nivel8/BurbujaTextoTraderScript.cpp"},
      "H");
  ASSERT_FALSE(usadas.empty());
  TablaDeTextos("content/strings/TablaNivel8.csv")
      .ComprobarClaves(usadas, Traduccion::DistintaDelIngles);
}

}  // namespace
