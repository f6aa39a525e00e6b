// The string table of the farm and the street has every key its scripts and its scene use, with
// a text in each of the seven languages, none of them a copy of the English one.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel2, CadaClaveUsadaTieneTextoPropioEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel2.scene.json", "Scripts/Niveles/Nivel2/Nivel2Manager.cpp",
       "Scripts/Niveles/Nivel2/TextoNivel2GranjeroScript.cpp"},
      "C");
  ASSERT_TRUE(usadas.contains("C022"));
  ASSERT_TRUE(usadas.contains("C028"));
  ASSERT_TRUE(usadas.contains("C010"));
  TablaDeTextos("content/strings/TablaNivel2.csv")
      .ComprobarClaves(usadas, Traduccion::DistintaDelIngles);
}

}  // namespace
