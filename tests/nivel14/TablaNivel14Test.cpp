// The string table of the crash site has every key its scripts and its scene use, with a text of
// its own in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel14, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel14.scene.json", "Scripts/Niveles/Nivel14/Nivel14Manager.cpp",
       "Scripts/Niveles/Nivel14/BurbujaTextoSoldadosNivel14.cpp"},
      "P");
  // the three talks, the counters' labels and an objective line are among them
  for (const char* clave : {"P023", "P025", "P026", "P028", "P030", "P031", "P032", "P001"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  TablaDeTextos("content/strings/TablaNivel14.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
