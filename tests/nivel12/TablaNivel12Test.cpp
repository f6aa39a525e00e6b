// The string table of the sniper rescue has every key its scripts and its scene use, with a text
// in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel12, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel12.scene.json", "Scripts/Niveles/Nivel12/Nivel12Manager.cpp",
       "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoJefeMilitarNivel12.cpp",
       "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoSoldadoNivel12.cpp"},
      "N");
  // the two HUD labels, both talks, the objective line and the failure panel are among them
  for (const char* clave : {"N001", "N002", "N010", "N011", "N012", "N013", "N003", "N005"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  // "Zombies" reads the same in English, French and German
  TablaDeTextos("content/strings/TablaNivel12.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
