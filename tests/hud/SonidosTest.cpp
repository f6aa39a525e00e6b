// Sound templates, the rate-limited door sound, and music that outlives the scenes that do not
// end it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Scripts/Sonidos/DestruirSonidoScript.h"
#include "Scripts/Sonidos/Niveles/Musica10Script.h"
#include "Scripts/Sonidos/Niveles/Musica12Script.h"
#include "Scripts/Sonidos/Niveles/Musica16Script.h"
#include "Scripts/Sonidos/Niveles/Musica1Script.h"
#include "Scripts/Sonidos/Niveles/Musica3Script.h"
#include "Scripts/Sonidos/Niveles/Musica6Script.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassRegistry.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// Seconds of sound in a PCM WAV file, from its header.
double DuracionWav(const std::filesystem::path& file) {
  // Binary mode keeps the offsets below true to the stored bytes. A file that cannot be opened
  // leaves the vector empty, so the result is 0.
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  // Little-endian, low byte first: 44 AC 00 00 gives 44100. The uint8_t cast comes first because a
  // signed char of 0x80 or more would sign-extend into the upper bits.
  auto u32 = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
  };
  uint32_t bytesPerSecond = 0;
  // Chunks start after the 12-byte RIFF header; the bound keeps each chunk's id and size inside
  // the buffer.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    const uint32_t size = u32(at + 4);
    // The byte rate is 8 bytes into the fmt body, 16 from the chunk's start. At 88200 bytes per
    // second, 176400 bytes of data last 2.0 seconds.
    if (id == "fmt ") bytesPerSecond = u32(at + 16);
    if (id == "data") return bytesPerSecond ? double(size) / bytesPerSecond : 0.0;
    // Chunks are padded to an even length that the size leaves out: a size of 5 advances 8 + 5 + 1
    // = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return 0.0;
}

// The names of SoundsManager's template fields, as the registry knows them.
std::vector<std::string> PlantillasDeSonido() {
  std::vector<std::string> names;
  // Taking the names from the registry brings a newly registered template into the tests without
  // editing a list here; the one field skipped does not name a template.
  for (const auto& field : engine::ClassRegistry::Global().Find("SoundsManager")->fields)
    if (field.name != "ReproduciendoAbrirPuerta") names.push_back(field.name);
  return names;
}

// Gives each test its own content folder and a running engine with the core nodes loaded. mundo is
// declared after contenido so that the engine is destroyed before the folder object whose content
// it uses.
class Sonidos : public testing::Test {
 protected:
  void SetUp() override {
    contenido.Escena("Nivel1", R"({"nodes": [)" + NodosDelNucleo() + "]}");
    contenido.ListaDeEscenas({"Nivel1"});
    mundo = std::make_unique<MundoDePrueba>(contenido.Raiz());
    ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel1"));
    mundo->Frames(1);
  }
  ContenidoDePrueba contenido;
  std::unique_ptr<MundoDePrueba> mundo;
};

// A one-shot removes itself just after its clip; a looping sound (the drone's) sounds on until
// whoever made it removes it.
TEST_F(Sonidos, CadaPlantillaSuenaYSeRetiraDespuesDeSuClip) {
  const auto nombres = PlantillasDeSonido();
  // Pins the size of the list, since the loops below would pass without checking anything if it
  // came back empty.
  ASSERT_EQ(nombres.size(), 47u);
  std::vector<std::string> enBucle;
  for (const std::string& nombre : nombres) {
    SCOPED_TRACE(nombre);
    auto plantilla = mundo->Motor().Assets().Load<engine::NodeTemplate>("Sonidos/" + nombre);
    engine::SceneNode* sonido = mundo->Motor().Instantiate(*plantilla);
    ASSERT_NE(sonido, nullptr);
    auto* emisor = sonido->Get<engine::AudioEmitter>();
    ASSERT_NE(emisor, nullptr);
    auto* destruir = sonido->Get<DestruirSonidoScript>();
    if (emisor->Loop()) {
      EXPECT_EQ(destruir, nullptr);
      enBucle.push_back(nombre);
      continue;
    }
    ASSERT_NE(destruir, nullptr);
    // The lifetime must lie strictly between the clip's length and one second more, so a 2.0
    // second clip allows 2.5 but not 2.0, which could cut its end, nor 3.0.
    const double clip = DuracionWav("content/sounds/" + nombre + ".wav");
    EXPECT_GT(destruir->TiempoDestruir, clip);
    EXPECT_LT(destruir->TiempoDestruir, clip + 1.0);
  }
  // All the sounds were created with no frame in between, so one wait serves them all; it has to
  // outlast the longest one-shot.
  mundo->Segundos(17);
  for (const std::string& nombre : nombres) {
    const bool bucle = std::find(enBucle.begin(), enBucle.end(), nombre) != enBucle.end();
    EXPECT_EQ(mundo->Contar(nombre + "(Clone)"), bucle ? 1 : 0) << nombre;
  }
}

TEST_F(Sonidos, ElManagerTieneTodasLasPlantillas) {
  SoundsManager* manager = SoundsManager::soundsManager;
  ASSERT_NE(manager, nullptr);
  const auto& info = *engine::ClassRegistry::Global().Find("SoundsManager");
  // Each field must hold the template of its own name, which catches two fields with swapped
  // templates.
  for (const auto& field : info.fields) {
    if (field.name == "ReproduciendoAbrirPuerta") continue;
    EXPECT_EQ(field.write(*manager), "Sonidos/" + field.name) << field.name;
  }
}

struct Puerta {
  double espera;
  int sonidos;
};

class SonidoDePuerta : public Sonidos, public testing::WithParamInterface<Puerta> {};

// Two requests are made espera seconds apart. At 0.0 and 0.4 the second is dropped and one clone
// exists; at 0.6 it is accepted, and the count of 2 also needs the first clone to be alive still.
TEST_P(SonidoDePuerta, SuenaUnaVezCadaMedioSegundo) {
  SoundsManager::soundsManager->InstanciarSonidoAbrirPuerta();
  mundo->Segundos(GetParam().espera);
  SoundsManager::soundsManager->InstanciarSonidoAbrirPuerta();
  EXPECT_EQ(mundo->Contar("SonidoPuertaPrefab(Clone)"), GetParam().sonidos);
}

INSTANTIATE_TEST_SUITE_P(Esperas, SonidoDePuerta,
                         testing::Values(Puerta{0.0, 1}, Puerta{0.4, 1}, Puerta{0.6, 2}));

// ---------------------------------------------------------------------------------------------
// Music: each music script and the scenes whose load ends it.
struct PiezaMusical {
  const char* plantilla;
  const char* escenaPropia;
  std::vector<std::string> terminan;
};

// Serves as the scenes to write, the build list and the scenes to try next, so an added name is
// covered in all three.
const std::vector<std::string> kEscenas = {
    "Menu",    "Nivel1",  "Nivel2",  "Nivel3",  "Nivel4",  "Nivel5",  "Nivel6",
    "Nivel7",  "Nivel8",  "Nivel9",  "Nivel10", "Nivel11", "Nivel12", "Nivel13",
    "Nivel14", "Nivel15", "Nivel16", "Nivel17", "Nivel18", "Nivel19", "Nivel20"};

class MusicaEntreEscenasTest : public testing::TestWithParam<PiezaMusical> {
 protected:
  void SetUp() override {
    const PiezaMusical& caso = GetParam();
    // Every scene but the music's own is bare; its own scene carries the music node.
    for (const std::string& escena : kEscenas)
      contenido.Escena(escena,
                       escena == caso.escenaPropia
                           ? std::string(R"({"nodes": [{"name": "Musica", "template": "Musica/)") +
                                 caso.plantilla + R"("}]})"
                           : R"({"nodes": []})");
    contenido.ListaDeEscenas(kEscenas);
    mundo = std::make_unique<MundoDePrueba>(contenido.Raiz());
  }
  engine::SceneNode* Musica() { return mundo->Motor().FindNode("Musica"); }
  bool Termina(const std::string& escena) const {
    const auto& lista = GetParam().terminan;
    return std::find(lista.begin(), lista.end(), escena) != lista.end();
  }
  ContenidoDePrueba contenido;
  std::unique_ptr<MundoDePrueba> mundo;
};

TEST_P(MusicaEntreEscenasTest, SigueSonandoHastaUnaEscenaDeSuLista) {
  for (const std::string& siguiente : kEscenas) {
    SCOPED_TRACE("then " + siguiente);
    ASSERT_TRUE(mundo->Motor().LoadSceneNow(GetParam().escenaPropia));
    mundo->Frames(2);
    // A Ref turns false once its node is destroyed, so it can be tested after later loads, where a
    // raw pointer would dangle.
    engine::Ref<engine::SceneNode> musica = Musica();
    ASSERT_TRUE(musica);
    // A reload of its own scene keeps the node that plays; the new copy removes itself.
    ASSERT_TRUE(mundo->Motor().LoadSceneNow(GetParam().escenaPropia));
    mundo->Frames(2);
    EXPECT_TRUE(musica);
    // The count alone would also accept the new copy replacing the old node; comparing pointers
    // proves that the original stayed.
    EXPECT_EQ(Musica(), musica.Get());
    EXPECT_EQ(mundo->Contar("Musica"), 1);

    ASSERT_TRUE(mundo->Motor().LoadSceneNow(siguiente));
    mundo->Frames(2);
    // With Musica3, loading Nivel2 must end the node while Nivel4 must leave it playing. The
    // piece's own scene is in no list, so a third load of it keeps the node too.
    EXPECT_EQ(bool(musica), !Termina(siguiente));
    // Every piece stops at "Menu", so the next round starts afresh.
    ASSERT_TRUE(mundo->Motor().LoadSceneNow("Menu"));
    mundo->Frames(2);
    EXPECT_EQ(Musica(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Piezas, MusicaEntreEscenasTest,
    testing::Values(
        PiezaMusical{"Musica1", "Nivel1", {"Menu", "Nivel3", "Nivel6", "Nivel10", "Nivel11"}},
        PiezaMusical{"Musica3", "Nivel3", {"Nivel2", "Menu"}},
        PiezaMusical{"Musica6", "Nivel6", {"Nivel5", "Nivel9", "Menu"}},
        PiezaMusical{"Musica10",
                     "Nivel10",
                     {"Menu",    "Nivel1",  "Nivel2",  "Nivel3",  "Nivel4",  "Nivel5",  "Nivel6",
                      "Nivel7",  "Nivel8",  "Nivel9",  "Nivel11", "Nivel12", "Nivel13", "Nivel14",
                      "Nivel15", "Nivel16", "Nivel17", "Nivel18", "Nivel19", "Nivel20"}},
        PiezaMusical{"Musica12", "Nivel12", {"Nivel14", "Menu"}},
        PiezaMusical{"Musica16", "Nivel16", {"Nivel17", "Menu"}}),
    [](const auto& info) { return std::string(info.param.plantilla); });

}  // namespace
