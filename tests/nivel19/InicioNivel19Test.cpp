// The square with its opening already seen: the level's own scene with CinematicaInicialVista set
// starts with the hero in the square's street, free to walk, and no trace of the cut-scene.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Scripts/Canvas/CanvasScript.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// The scene file without its comment lines, with the manager's flag set.
std::string EscenaConCinematicaVista() {
  std::ifstream archivo("content/scenes/Nivel19.scene.json");
  std::stringstream sinComentarios;
  for (std::string linea; std::getline(archivo, linea);)
    if (linea.rfind("//", 0) != 0) sinComentarios << linea << '\n';
  nlohmann::json escena = nlohmann::json::parse(sinComentarios.str());
  for (auto& nodo : escena["nodes"])
    if (nodo["name"] == "Nivel19Manager") nodo["components"][0]["CinematicaInicialVista"] = true;
  return escena.dump();
}

TEST(InicioNivel19, ConLaCinematicaVistaElHeroeEmpiezaLibre) {
  ContenidoDePrueba contenido;
  contenido.Escena("Nivel19", EscenaConCinematicaVista());
  contenido.ListaDeEscenas({"Nivel19"});
  MundoDePrueba mundo(contenido.Raiz());
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel19"));
  mundo.Frames(3);
  auto activo = [&](const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    return nodo && nodo->ActiveInHierarchy();
  };
  EXPECT_TRUE(activo("Player"));
  EXPECT_FALSE(activo("AutoEspia"));
  EXPECT_FALSE(activo("CamaraCinematica")) << "its camera would cover the hero's";
  EXPECT_TRUE(activo("SignoDeInterrogacionMisionDron"));
  EXPECT_TRUE(activo("Mision1VePlaza"));
  EXPECT_FALSE(CanvasScript::canvasScript->PuntoCentral->ActiveInHierarchy())
      << "the aiming dot stays off over a third-person view";
  mundo.Segundos(6);
  EXPECT_FALSE(activo("BurbujaEspiaTexto")) << "the spy does not speak without the cut-scene";
}

}  // namespace
