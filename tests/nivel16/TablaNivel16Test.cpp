// The string table of Level 16 has a text in each of the seven languages for every key its scene
// and its scripts use.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel16, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel16.scene.json", "Scripts/Niveles/Nivel16/Nivel16Manager.cpp"}, "R");
  ASSERT_FALSE(usadas.empty());
  TablaDeTextos("content/strings/TablaNivel16.csv")
      .ComprobarClaves(usadas, Traduccion::DistintaDelIngles);
}

}  // namespace
