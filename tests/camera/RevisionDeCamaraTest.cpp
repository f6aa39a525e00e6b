// The camera check itself, on a small test ground: a scene camera at the origin looking along +z
// at its subject 10 m ahead, and in each case something in the way (or nothing): what it reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/camera/RevisionDeCamara.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

struct CasoDeRevision {
  const char* nombre;
  const char* sujeto;    // where the subject stands
  const char* otros;     // more nodes of the scene
  const char* hallazgo;  // a part of the one finding expected, or "" for none
};

constexpr const char* kCaja = R"({"type": "MeshRenderer", "Mesh": "Box"})";

const CasoDeRevision kCasos[] = {
    {"NadaEnMedio", "[0, 1, 10]", "", ""},
    {"UnMuroLoTapa", "[0, 1, 10]",
     R"(, {"name": "Muro", "position": [0, 1, 5], "scale": [4, 4, 0.2],
           "components": [{"type": "BoxCollider"}, MALLA]})",
     "CamaraPrueba's subject /Sujeto hidden by /Muro"},
    // A boundary that draws nothing hides nothing.
    {"UnLimiteInvisibleNoTapa", "[0, 1, 10]",
     R"(, {"name": "Limite", "position": [0, 1, 5], "components": [{"type": "BoxCollider", "Size": [4, 4, 0.2]}]})",
     ""},
    {"DetrasDeLaCamara", "[0, 1, -10]", "", "CamaraPrueba's subject /Sujeto out of the view"},
    // A wall 1 m in front with a hole in its middle: the subject shows through the hole, but the
    // wall fills the rest of the view.
    {"UnMuroLlenaLaVista", "[0, 1, 10]",
     R"(, {"name": "MuroIzq", "position": [-2.6, 1, 1], "scale": [5, 6, 0.2],
           "components": [{"type": "BoxCollider"}, MALLA]},
         {"name": "MuroDer", "position": [2.6, 1, 1], "scale": [5, 6, 0.2],
           "components": [{"type": "BoxCollider"}, MALLA]})",
     "a wall fills the view of /CamaraPrueba"},
};

// The cases' nodes with MALLA standing for a drawn box.
std::string ConMalla(std::string texto) {
  for (size_t i = texto.find("MALLA"); i != std::string::npos; i = texto.find("MALLA"))
    texto.replace(i, 5, kCaja);
  return texto;
}

class RevisionDeCamaraTest : public testing::TestWithParam<CasoDeRevision> {};

TEST_P(RevisionDeCamaraTest, DiceQueTapaAlSujetoDeUnaCamaraDeEscena) {
  const CasoDeRevision& caso = GetParam();
  ContenidoDePrueba contenido;
  contenido.Escena("Prueba", R"({"nodes": [)" + NodosDelNucleo() + R"(,
    {"name": "CamaraPrueba", "position": [0, 1, 0], "components": [{"type": "Camera"}]},
    {"name": "Sujeto", "position": )" +
                                 std::string(caso.sujeto) + R"(, "components": [)" + kCaja +
                                 R"(]})" + ConMalla(caso.otros) + "]}");
  contenido.ListaDeEscenas({"Prueba"});
  MundoDePrueba mundo(contenido.Raiz());
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Prueba"));
  mundo.Frames(2);
  RevisionDeCamara revision(mundo.Motor(), {}, {{"Prueba", "CamaraPrueba", {"Sujeto"}}});
  revision.Revisar("prueba", 2);
  const std::vector<std::string> hallazgos = revision.Hallazgos();
  if (std::string(caso.hallazgo).empty()) {
    EXPECT_TRUE(hallazgos.empty()) << hallazgos.front();
    return;
  }
  ASSERT_EQ(hallazgos.size(), 1u);
  EXPECT_NE(hallazgos.front().find(caso.hallazgo), std::string::npos) << hallazgos.front();
  EXPECT_EQ(hallazgos.front().rfind("prueba, frame 2 (1 samples to frame 2): Prueba: ", 0), 0u)
      << hallazgos.front();
}

INSTANTIATE_TEST_SUITE_P(Camara, RevisionDeCamaraTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
