// The string table of the military base has every key its scripts and its scene use, with a text
// in each of the seven languages.
#include <gtest/gtest.h>

#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(TablaNivel11, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel11.scene.json", "Scripts/Niveles/Nivel11/Nivel11Manager.cpp",
       "Scripts/Niveles/Nivel11/BurbujaTextoJefeMilitarNivel11.cpp"},
      "L");
  // the two counter labels and the captain's four talks are among them
  for (const char* clave :
       {"L001", "L030", "L022", "L023", "L024", "L025", "L026", "L027", "L028", "L029"})
    ASSERT_TRUE(usadas.contains(clave)) << clave;
  // "Pizzas" and "Zombies" read the same in several languages
  TablaDeTextos("content/strings/TablaNivel11.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
