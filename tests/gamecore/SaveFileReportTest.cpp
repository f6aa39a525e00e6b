// `save show FILE`: either record as JSON, a clear error for anything else.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Scripts/CargarYGuardar/SaveFileReport.h"
#include "tests/gamecore/BytesNrbf.h"

namespace {

// Gives each test an empty folder for its own save files, so that no result depends on what an
// earlier test or run left behind.
class InformeDeGuardado : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("GAME_DATA_DIR");
    carpeta = std::filesystem::path(base ? base : "/tmp/gamecore-tests") / "informe";
    // Clearing comes first because the missing-file case needs no-existe.dat to be absent;
    // remove_all accepts a folder that isn't there yet.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
  }
  std::filesystem::path Escribir(const std::string& nombre,
                                 const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller gets the path and reads the file.
    std::ofstream(carpeta / nombre, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return carpeta / nombre;
  }
  std::filesystem::path carpeta;
};

TEST_F(InformeDeGuardado, MuestraCadaRegistroComoJson) {
  const auto principal = Escribir(
      "datos.dat", Registro("CargarYGuardar+DatosAGuardar", MiembrosPrincipales("Nivel7", {1, 20}),
                            "Game, Version=0.0.0.0"));
  std::ostringstream salida, errores;
  ASSERT_EQ(SaveFileReport::Mostrar(principal, salida, errores), 0);
  EXPECT_TRUE(errores.str().empty());
  const nlohmann::json json = nlohmann::json::parse(salida.str());
  EXPECT_EQ(json["file"], principal.string());
  EXPECT_EQ(json["record"], "CargarYGuardar+DatosAGuardar");
  EXPECT_EQ(json["library"], "Game, Version=0.0.0.0");
  EXPECT_EQ(json["members"].size(), 21u);
  EXPECT_EQ(json["members"]["UltimoNivelVisitado"], "Nivel7");
  // The record was built with 1 and 20: those are the two flags read back as true, while
  // Mision2AyudaEnLaTienda shows that a flag not listed stays false.
  EXPECT_EQ(json["members"]["Mision1BuscaDinero"], true);
  EXPECT_EQ(json["members"]["Mision2AyudaEnLaTienda"], false);
  EXPECT_EQ(json["members"]["JuegoCompletado"], true);
  EXPECT_TRUE(json["missingMembers"].empty());

  // An older side-mission file: what it lacks is listed and shown as the game reads it.
  MiembrosDePrueba secundarias = MiembrosSecundarios({1, 3}, 3);
  // A member the game's record doesn't have: it must end up in ignoredMembers and leave the other
  // counts alone.
  secundarias.push_back({"Retirada", true});
  const auto secundario =
      Escribir("datosMisionesSecundarias.dat",
               Registro("CargarYGuardarMisionesSecundarias+DatosAGuardar", secundarias));
  const engine::Result<std::string> informe = SaveFileReport::ComoJson(secundario);
  ASSERT_TRUE(informe) << informe.ErrorMessage();
  // ordered_json keeps keys in the order they were written, which the last check relies on; plain
  // nlohmann::json would sort them by name.
  const nlohmann::ordered_json otro = nlohmann::ordered_json::parse(informe.Value());
  // Three members come from the file and 21 are filled in, so 3 + 21 = 24; Retirada isn't among
  // them.
  EXPECT_EQ(otro["members"].size(), 24u);
  EXPECT_EQ(otro["members"]["SecundariaPrendeTelevisor"], true);
  EXPECT_EQ(otro["members"]["SecundariaExplota"], false);
  EXPECT_EQ(otro["missingMembers"].size(), 21u);
  EXPECT_EQ(otro["missingMembers"][0], "SecundariaRuedaBrillante");
  EXPECT_EQ(otro["ignoredMembers"], nlohmann::ordered_json::array({"Retirada"}));
  // The order of the record, not of the file.
  EXPECT_EQ(otro["members"].begin().key(), "SecundariaTapasBano");
}

TEST_F(InformeDeGuardado, CualquierOtraCosaDaUnErrorClaro) {
  MiembrosDePrueba banderaDeTexto = MiembrosPrincipales("Nivel7", {});
  // Entry 1 is Mision1BuscaDinero, a flag; text in its place leaves the file readable as NRBF but
  // breaks the expected type.
  banderaDeTexto[1].second = std::optional<std::string>("si");
  const std::string texto = "hola";
  struct Caso {
    const char* que;
    std::filesystem::path archivo;
    const char* error;
  };
  // Each case gets one stage further before it fails: reading, parsing, class name, member type.
  const Caso casos[] = {
      {"no file", carpeta / "no-existe.dat", "cannot read"},
      {"not NRBF", Escribir("texto.dat", {texto.begin(), texto.end()}),
       "is not a readable save file"},
      {"another class", Escribir("otra.dat", Registro("Otra+Clase", MiembrosSecundarios({1}))),
       "is not a save file of this game: it holds an object of class 'Otra+Clase'"},
      {"a member of another type",
       Escribir("tipo.dat", Registro("CargarYGuardar+DatosAGuardar", banderaDeTexto)),
       "is damaged: member 'Mision1BuscaDinero'"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    std::ostringstream salida, errores;
    EXPECT_EQ(SaveFileReport::Mostrar(caso.archivo, salida, errores), 1);
    // A failure writes nothing to the normal output, so no partial JSON comes out; the reason and
    // the file name go to errores.
    EXPECT_TRUE(salida.str().empty());
    EXPECT_NE(errores.str().find(caso.error), std::string::npos) << errores.str();
    EXPECT_NE(errores.str().find(caso.archivo.filename().string()), std::string::npos);
  }
}

}  // namespace
