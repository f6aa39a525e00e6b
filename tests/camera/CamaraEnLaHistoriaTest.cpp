// The camera check (RevisionDeCamara) every tenth frame of the story play-through, stage after
// stage on one data folder as a player plays it, and of every level's own play scripts, each on
// a fresh run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "tests/camera/RevisionDeCamara.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// Frames are counted from 1 in each script, so the first sample falls due at frame 10.
constexpr int kCadaFotogramas = 10;

// The people who talk to the hero in speech bubbles he sees in third person.
const std::vector<Hablante> kHablantes = {
    {"Nivel2", "BurbujaGranjeroTexto", {"Granjero", "GranjeroEnMision", "GranjeroMisionCompleta"}},
    {"Nivel3", "BurbujaTexto", {"Atendedor", "VendedorListo"}},
    {"Nivel6",
     "BurbujaTextoIProfesor",
     {"Profesor", "ProfesorEscuchado", "ProfesorMisionCompleta"}},
    {"Nivel6", "BurbujaTextoFurro", {"Furro"}},
    {"Nivel6", "BurbujaTextoWeyDurmiendo", {"EstudianteDormido"}},
    {"Nivel7", "BurbujaTextoAlumnos", {"AlumnoLlave1"}},
    {"Nivel7", "BurbujaTextoProfesora", {"ProfesoraModel"}},
    {"Nivel8", "BurbujaTextoTrader", {"Trader"}},
    {"Nivel17", "BurbujaCarrito", {"Vendedor"}},
    {"Nivel17", "BurbujaEspia", {"Espia", "HombreEspiaListo"}},
    {"Nivel18", "BurbujaInfiltrado", {"Infiltrado1Sentado", "Infiltrado1", "Infiltrado1Listo"}},
    {"Nivel18", "BurbujaInfiltrado2", {"Infiltrado2Sentado", "Infiltrado2", "Infiltrado2Listo"}},
};

// What the scene cameras of rides, cut-scenes and endings show.
const std::vector<Encuadre> kEncuadres = {
    {"Nivel2", "CameraBusEscolar", {"BusEscolar"}},
    {"Nivel2", "CamaraHelicoptero", {"Helicoptero"}},
    {"Nivel2", "CamaraGallina", {"Gallina"}},
    {"Nivel5", "Camera", {"BusEscolar"}},
    {"Nivel5", "CameraRegreso", {"BusEscolar"}},
    {"Nivel11", "CameraZombies", {"ZombiesCinematica"}},
    {"Nivel11", "CameraHelicoptero", {"Helicoptero"}},
    {"Nivel11", "CamaraPressBanca", {"PressBanca", "PressBancaListo"}},
    {"Nivel12", "CameraRescate", {"Helicoptero"}},
    {"Nivel12", "CameraFinal", {"Helicoptero"}},
    {"Nivel13", "CameraFinal", {"Avion"}},
    {"Nivel14", "CamaraCinematica0", {"CapitanParacaidas"}},
    {"Nivel14", "CamaraCinematicaCapitanComiendo", {"Capitan"}},
    {"Nivel14", "CamaraHelicoptero", {"Helicoptero"}},
    {"Nivel15", "CameraHelicoptero", {"Helicoptero"}},
    {"Nivel17", "CamaraHelicoptero", {"Helicoptero"}},
    {"Nivel17", "CamaraFinal", {"HombreEspiaListo", "Espia"}},
    {"Nivel18", "CamaraCinematica", {"PuertaPrincipal"}},
    {"Nivel18", "CamaraCinematicaFinal", {"EspiaEnTecho"}},
    {"Nivel19", "CamaraCinematica", {"AutoEspia"}},
};

// Directory iteration has no set order, so the paths are sorted; the story test relies on this to
// play its stages in name order. The sort compares text, which puts 10 before 2 unless the names
// pad their numbers. A missing folder makes the iterator throw.
std::vector<std::filesystem::path> GuionesEn(const std::filesystem::path& carpeta) {
  std::vector<std::filesystem::path> guiones;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

// Deletes whatever an earlier run left in this folder, so a test starts with no saved data. With a
// plain name the deletion stays inside that one subfolder of the base.
std::filesystem::path CarpetaLimpia(const std::string& nombre) {
  const char* base = std::getenv("GAME_DATA_DIR");
  const auto carpeta = std::filesystem::path(base ? base : "/tmp/camara-tests") / nombre;
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

// Plays a script from the title scene (or from wherever the script loads) and checks the camera
// at sampled frames; returns the script's own error, if any.
std::string JugarYRevisar(const std::filesystem::path& guion, RevisionDeCamara& revision,
                          MundoDePrueba& mundo) {
  engine::Engine& motor = mundo.Motor();
  // The script's folder is part of the label because findings are keyed by it: scripts with the
  // same file name in two level folders stay apart.
  const std::string etiqueta =
      guion.parent_path().filename().string() + "/" + guion.filename().string();
  try {
    // Parsing sits inside the try too, so an exception thrown there comes back as an error text,
    // like one thrown while the script runs.
    app::PlayScriptRunner corrida(motor, app::PlayScript::ParseFile(guion.string()));
    uint64_t fotograma = 0;
    while (corrida.BeforeFrame()) {
      motor.RunFrame(app::PlayScript::kFrameSeconds);
      // The check comes after RunFrame so that it sees the positions the frame ended with. It is
      // called on each frame, not just on the tenth ones, because it also watches for scene
      // changes.
      revision.TrasFotograma(etiqueta, ++fotograma, kCadaFotogramas);
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// Each entry gets a line break and an indent in front, so the list starts below the heading of the
// failure message.
std::string Unir(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& linea : lineas) texto += "\n  " + linea;
  return texto;
}

TEST(CamaraEnLaHistoria, CadaEtapaMuestraAlHeroeSinMeterseEnNada) {
  // Emptied once, before the loop: the stages share this folder, so a later one finds what the
  // earlier ones stored there.
  const auto datos = CarpetaLimpia("historia");
  std::vector<std::string> hallazgos;
  for (const auto& etapa : GuionesEn("content/historia")) {
    // A new world for each stage; the data folder is what carries over.
    MundoDePrueba mundo("content", datos);
    engine::Engine& motor = mundo.Motor();
    ASSERT_TRUE(motor.LoadSceneNow(motor.Scenes().BuildList().front()));
    RevisionDeCamara revision(motor, kHablantes, kEncuadres);
    const std::string error = JugarYRevisar(etapa, revision, mundo);
    // A stage that fails ends the whole test, since the next ones build on its data. The findings
    // gathered so far are then not reported.
    ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
    for (const std::string& h : revision.Hallazgos()) hallazgos.push_back(h);
  }
  EXPECT_TRUE(hallazgos.empty()) << hallazgos.size() << " findings:" << Unir(hallazgos);
}

TEST(CamaraEnLaHistoria, LosGuionesDeCadaNivelMuestranAlHeroeSinMeterseEnNada) {
  std::vector<std::string> hallazgos;
  for (int nivel = 1; nivel <= 20; ++nivel) {
    const std::filesystem::path carpeta = "tests/data/nivel" + std::to_string(nivel);
    // A level without a script folder is skipped without failing.
    if (!std::filesystem::exists(carpeta)) continue;
    for (const auto& guion : GuionesEn(carpeta)) {
      MundoDePrueba mundo;
      RevisionDeCamara revision(mundo.Motor(), kHablantes, kEncuadres);
      const std::string error = JugarYRevisar(guion, revision, mundo);
      // Unlike in the story, a failing script does not stop the loop: the next one gets a world of
      // its own, and the findings made before the error still count.
      EXPECT_EQ(error, "") << guion.string();
      for (const std::string& h : revision.Hallazgos()) hallazgos.push_back(h);
    }
  }
  EXPECT_TRUE(hallazgos.empty()) << hallazgos.size() << " findings:" << Unir(hallazgos);
}

}  // namespace
