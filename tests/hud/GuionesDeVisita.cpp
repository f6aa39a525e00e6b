/*
 * Lists the play scripts of a folder and plays one frame by frame in a fresh world, turning an
 * error thrown while it plays into a failure of the current test.
 */
#include "tests/hud/GuionesDeVisita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hud/MundoDePrueba.h"

std::vector<std::string> GuionesDe(const std::string& carpeta) {
  std::vector<std::string> guiones;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  // Directory iteration has no guaranteed order, so sorting keeps the list stable.
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

void JugarGuion(const std::string& archivo) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::ParseFile(archivo));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}
