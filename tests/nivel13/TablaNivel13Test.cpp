// The string table of the landing zone has every key its scripts and its scene use, with a text
// in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel13, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel13.scene.json", "Scripts/Niveles/Nivel13/Nivel13Manager.cpp",
       "Scripts/Niveles/Nivel13/BurbujaTextoSoldadosNivel13.cpp"},
      "O");
  // the counter label, both talks, an objective line and the failure panel are among them
  for (const char* clave : {"O001", "O009", "O010", "O011", "O012", "O002", "O005"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  // "Zombies" reads the same in English, French and German
  TablaDeTextos("content/strings/TablaNivel13.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
