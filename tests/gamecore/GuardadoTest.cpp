// Both save files: the bytes the game writes, what it reads back from files of earlier versions
// and of other writers, damaged and foreign files, and when the files are read and written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/CargarYGuardar/CargarYGuardar.h"
#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "tests/gamecore/BytesNrbf.h"
#include "tests/gamecore/NucleoDeJuego.h"

namespace {

// Runs the game's save scripts through whole scene loads and compares the files they leave with
// records the tests build through Registro. A test seeds the data folder with Escribir or leaves
// it empty, starts a scene with Iniciar, then checks the mission flags, the bytes on disk and the
// captured log. The flags live in statics that outlast a scene, and the files are read once per
// run. A test that needs another run must therefore call ResetStatics and CrearMotor, and put its
// files in place before the first scene loads.
constexpr const char* kPrincipal = "datos.dat";
constexpr const char* kSecundario = "datosMisionesSecundarias.dat";
constexpr const char* kClasePrincipal = "CargarYGuardar+DatosAGuardar";
constexpr const char* kClaseSecundaria = "CargarYGuardarMisionesSecundarias+DatosAGuardar";

// Gives one-based mission numbers in table order, so flags at indexes 1 and 3 come back as {2, 4}
// and compare directly with the lists passed to MiembrosPrincipales. It follows each entry's flag
// pointer and needs no scene object.
std::vector<int> MisionesHechas() {
  std::vector<int> hechas;
  const auto& misiones = GameManager::MisionesPrincipales();
  for (size_t i = 0; i < misiones.size(); ++i)
    if (*misiones[i].bandera) hechas.push_back(static_cast<int>(i + 1));
  return hechas;
}

std::vector<int> SecundariasHechas() {
  std::vector<int> hechas;
  const auto& secundarias = MisionesSecundariasManager::Secundarias();
  for (size_t i = 0; i < secundarias.size(); ++i)
    if (*secundarias[i].bandera) hechas.push_back(static_cast<int>(i + 1));
  return hechas;
}

class Guardado : public NucleoDeJuego {
 protected:
  // Creates the folder first, because a run without saves leaves it absent. The temporary stream
  // closes at the end of its statement, so the bytes are on disk before the next scene load reads
  // them; an existing file is replaced whole.
  void Escribir(const std::string& nombre, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(raiz / "datos");
    std::ofstream(Archivo(nombre), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file yields an empty vector, so a comparison with an expected record fails normally
  // instead of throwing.
  std::vector<std::uint8_t> Leer(const std::string& nombre) {
    std::ifstream archivo(Archivo(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
  }
  // The files of the data folder set aside as damaged, by their original name.
  std::vector<std::filesystem::path> Apartados(const std::string& nombre) {
    std::vector<std::filesystem::path> apartados;
    // directory_iterator throws on a folder that does not exist, and no folder simply means
    // nothing was set aside.
    if (!std::filesystem::exists(raiz / "datos")) return apartados;
    for (const auto& entrada : std::filesystem::directory_iterator(raiz / "datos"))
      if (entrada.path().filename().string().starts_with(nombre + ".damaged-"))
        apartados.push_back(entrada.path());
    return apartados;
  }
};

TEST_F(Guardado, ElArchivoPrincipalSeEscribeByteAByteComoLaTablaDelRegistro) {
  Iniciar("Nivel2");
  GameManager& gm = *GameManager::gameManager;
  gm.CompletarMision1BuscaDinero();
  gm.CompletarMision2AyudaEnLaTienda();
  gm.CompletarMision3GallinaEntregada();
  gm.CompletarMision11LlaveObtenida();
  gm.CompletarJuego();
  // No frame runs between the last completion and this read, so the file has to be current as soon
  // as each Completar call returns. The five calls map to 1, 2, 3, 11 and 20, the last being
  // CompletarJuego.
  EXPECT_EQ(Leer(kPrincipal),
            Registro(kClasePrincipal, MiembrosPrincipales("Nivel2", {1, 2, 3, 11, 20})));
  EXPECT_TRUE(gm.Mision11LlaveObtenidaVisible);
  EXPECT_TRUE(gm.JuegoCompletadoVisible);
}

TEST_F(Guardado, LaPrimeraSecundariaCreaSuArchivoConUnaSolaBandera) {
  Iniciar("Nivel1");
  Fotogramas(10);
  // Starting a level and running it does not create the side-mission file; the first completed
  // side mission does.
  EXPECT_FALSE(std::filesystem::exists(Archivo(kSecundario)));
  MisionesSecundariasManager::misionesSecundariasManager->CompletarMisionSecundariaApagaChimenea();
  EXPECT_EQ(Leer(kSecundario), Registro(kClaseSecundaria, MiembrosSecundarios({2})));
  EXPECT_TRUE(
      MisionesSecundariasManager::misionesSecundariasManager->SecundariaApagaChimeneaVisible);
  MisionesSecundariasManager::misionesSecundariasManager->CompletarSecundariaExplota();
  // The second completion rewrites the record with flag 2 still set beside 24, so a save carries
  // all the flags and not just the newest.
  EXPECT_EQ(Leer(kSecundario), Registro(kClaseSecundaria, MiembrosSecundarios({2, 24})));
}

TEST_F(Guardado, LeeArchivosDeOtrasVersionesYOtrosEscritores) {
  // Reversing the members puts the level name last, which a reader that went by position instead
  // of by member name would get wrong.
  MiembrosDePrueba alReves = MiembrosPrincipales("Nivel5", {2, 4});
  std::reverse(alReves.begin(), alReves.end());
  MiembrosDePrueba secundariasAlReves = MiembrosSecundarios({1, 24});
  std::reverse(secundariasAlReves.begin(), secundariasAlReves.end());
  struct Caso {
    const char* que;
    std::vector<std::uint8_t> principal;
    std::vector<std::uint8_t> secundario;
    std::string nivel;
    std::vector<int> misiones;
    std::vector<int> secundarias;
  };
  // Flags absent from a shorter record must read as not done: with five mission members the
  // expected list is exactly 1 to 5. The library name takes no part in accepting a record, while
  // the class name stays the same in all the cases.
  const Caso casos[] = {
      {"an earlier version: Nivel7, missions 1-11; side missions 1-3",
       Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", DelUnoAl(11)),
                "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
       Registro(kClaseSecundaria, MiembrosSecundarios({1, 2, 3}),
                "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
       "Nivel7",
       DelUnoAl(11),
       {1, 2, 3}},
      {"fewer members than today's records",
       Registro(kClasePrincipal, MiembrosPrincipales("Nivel3", DelUnoAl(5), 5)),
       Registro(kClaseSecundaria, MiembrosSecundarios({1, 6}, 6)),
       "Nivel3",
       DelUnoAl(5),
       {1, 6}},
      {"the members in another order",
       Registro(kClasePrincipal, alReves),
       Registro(kClaseSecundaria, secundariasAlReves),
       "Nivel5",
       {2, 4},
       {1, 24}},
      {"a foreign library name",
       Registro(kClasePrincipal, MiembrosPrincipales("Nivel20", {20}),
                "Otro.Ensamblado, Version=9.1"),
       Registro(kClaseSecundaria, MiembrosSecundarios({12}), "Otro.Ensamblado"),
       "Nivel20",
       {20},
       {12}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    // Without the reset the flags of the previous case would remain and the new files would not be
    // read. CrearMotor keeps the data folder, so the old files stay until Escribir replaces them.
    engine::ClassRegistry::Global().ResetStatics();
    CrearMotor();
    Escribir(kPrincipal, caso.principal);
    Escribir(kSecundario, caso.secundario);
    Iniciar("Menu");
    EXPECT_EQ(GameManager::UltimoNivelVisitado, caso.nivel);
    EXPECT_EQ(MisionesHechas(), caso.misiones);
    EXPECT_EQ(SecundariasHechas(), caso.secundarias);
    EXPECT_FALSE(registro.Contains("error: save file"));
  }
}

TEST_F(Guardado, UnNivelNuloODesconocidoContinuaEnNivel1ConUnError) {
  // The name has to match a level exactly: "Nivel01" is refused although its number is that of a
  // real level, and "Menu" is refused although it is a scene that loads.
  const std::optional<std::string> niveles[] = {std::nullopt, "Nivel99", "Menu", "", "Nivel01"};
  for (const auto& nivel : niveles) {
    SCOPED_TRACE(nivel.value_or("null"));
    engine::ClassRegistry::Global().ResetStatics();
    CrearMotor();
    // The capture outlives the engine, so the previous level's error is removed before this one is
    // looked for.
    registro.Clear();
    Escribir(kPrincipal, Registro(kClasePrincipal, MiembrosPrincipales(nivel, {1, 2})));
    Iniciar("Menu");
    EXPECT_EQ(GameManager::UltimoNivelVisitado, "Nivel1");
    // Only the level falls back; the flags from the same record are kept.
    EXPECT_EQ(MisionesHechas(), (std::vector<int>{1, 2}));
    // Text is quoted and null is not: "Nivel99" ends the line with 'Nivel99', an empty name with
    // '', and a missing one with plain null.
    EXPECT_TRUE(registro.Contains("error: save file '" + Archivo(kPrincipal).string() +
                                  "': UltimoNivelVisitado is " +
                                  (nivel ? "'" + *nivel + "'" : std::string("null"))));
    GameManager::gameManager->IniciarJuego();
    EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, "Nivel1");
  }
}

TEST_F(Guardado, UnArchivoDanadoOAjenoSeApartaYSeSigueConLosValoresPorDefecto) {
  std::vector<std::uint8_t> cortado = Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", {1}));
  cortado.resize(cortado.size() / 2);
  MiembrosDePrueba banderaDeTexto = MiembrosPrincipales("Nivel7", {});
  // Index 0 holds the level name, so index 3 is the flag of mission 3, the member named in the
  // expected message.
  banderaDeTexto[3].second = std::optional<std::string>("true");
  const std::string texto = "UltimoNivelVisitado=Nivel7";
  struct Caso {
    const char* que;
    const char* archivo;
    std::vector<std::uint8_t> bytes;
    const char* falla;
  };
  const Caso casos[] = {
      {"truncated", kPrincipal, cortado, "is damaged"},
      {"empty", kPrincipal, {}, "is damaged"},
      {"plain text", kPrincipal, std::vector<std::uint8_t>(texto.begin(), texto.end()),
       "is damaged"},
      {"another class", kPrincipal, Registro("Otro+Registro", MiembrosPrincipales("Nivel7", {1})),
       "class 'Otro+Registro'"},
      {"the side-mission record in the main file", kPrincipal,
       Registro(kClaseSecundaria, MiembrosSecundarios({1})), "not the save record"},
      {"a flag stored as a string", kPrincipal, Registro(kClasePrincipal, banderaDeTexto),
       "member 'Mision3GallinaEntregada' of 'CargarYGuardar+DatosAGuardar' is not a Boolean"},
      {"damaged side-mission file", kSecundario,
       std::vector<std::uint8_t>(texto.begin(), texto.end()), "is damaged"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    engine::ClassRegistry::Global().ResetStatics();
    CrearMotor();
    // Files set aside by earlier cases would otherwise be counted below, where exactly one is
    // expected.
    std::filesystem::remove_all(raiz / "datos");
    registro.Clear();
    Escribir(caso.archivo, caso.bytes);
    Iniciar("Menu");
    EXPECT_EQ(GameManager::UltimoNivelVisitado, "Nivel1");
    EXPECT_TRUE(MisionesHechas().empty());
    EXPECT_TRUE(SecundariasHechas().empty());
    // Every case must log this general line; falla adds the specific reason where there is one,
    // such as the foreign class name.
    EXPECT_TRUE(
        registro.Contains("error: save file '" + Archivo(caso.archivo).string() + "' is damaged"));
    EXPECT_TRUE(registro.Contains(caso.falla)) << "no log line holds: " << caso.falla;
    EXPECT_FALSE(std::filesystem::exists(Archivo(caso.archivo)));
    const auto apartados = Apartados(caso.archivo);
    // Stops the test here if nothing was set aside, since the next line indexes the first entry.
    ASSERT_EQ(apartados.size(), 1u);
    std::ifstream apartado(apartados[0], std::ios::binary);
    // The file is moved aside with its bytes unchanged, so a player's data can still be examined
    // or recovered.
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(apartado), {}), caso.bytes);
  }
}

TEST_F(Guardado, SinArchivoNadaSeEscribeHastaQueEmpiezaUnNivel) {
  Iniciar("Menu");
  Fotogramas(30);
  EXPECT_EQ(GameManager::UltimoNivelVisitado, "Nivel1");
  EXPECT_FALSE(std::filesystem::exists(raiz / "datos"));
  GameManager::gameManager->IniciarJuego();
  EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, "Nivel1");

  Iniciar("Nivel3");
  // Entering a level is enough to save: the record holds its name and no missions.
  EXPECT_EQ(Leer(kPrincipal), Registro(kClasePrincipal, MiembrosPrincipales("Nivel3", {})));
  EXPECT_FALSE(std::filesystem::exists(Archivo(kSecundario)));
  Iniciar("Menu");
  GameManager::gameManager->IniciarJuego();
  // Going back to the menu does not replace the stored level with "Menu", so continuing leads to
  // Nivel3.
  EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, "Nivel3");
}

TEST_F(Guardado, LosArchivosSeLeenUnaSolaVezPorEjecucion) {
  Iniciar("Menu");
  // The menu has already used up this run's only read, so files that appear now are ignored.
  Escribir(kPrincipal, Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", DelUnoAl(11))));
  Escribir(kSecundario, Registro(kClaseSecundaria, MiembrosSecundarios({1, 2, 3})));
  Iniciar("Nivel1");
  EXPECT_TRUE(MisionesHechas().empty());
  EXPECT_TRUE(SecundariasHechas().empty());
  EXPECT_FALSE(GameManager::gameManager->Mision1BuscaDineroVisible);

  // The next run of the application reads them.
  engine::ClassRegistry::Global().ResetStatics();
  CrearMotor();
  // The main file has to be written again because starting Nivel1 above saved over it with that
  // level and no missions.
  Escribir(kPrincipal, Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", DelUnoAl(11))));
  Escribir(kSecundario, Registro(kClaseSecundaria, MiembrosSecundarios({1, 2, 3})));
  Iniciar("Menu");
  EXPECT_EQ(MisionesHechas(), DelUnoAl(11));
}

TEST_F(Guardado, UnaEjecucionQueEmpiezaEnUnNivelVeLasBanderasGuardadas) {
  Escribir(kPrincipal, Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", {3, 12})));
  Escribir(kSecundario, Registro(kClaseSecundaria, MiembrosSecundarios({7})));
  // Loads without Iniciar, which would also run a frame: the Visible fields must already be right
  // when the load returns, before the first frame.
  ASSERT_TRUE(motor->LoadSceneNow("Nivel2"));
  GameManager& gm = *GameManager::gameManager;
  EXPECT_TRUE(gm.Mision3GallinaEntregadaVisible);
  EXPECT_TRUE(gm.Mision12ExamenDeHistoriaVisible);
  EXPECT_FALSE(gm.Mision1BuscaDineroVisible);
  EXPECT_TRUE(MisionesSecundariasManager::misionesSecundariasManager->SecundariaNinoFurroVisible);
  Fotogramas(1);
  // After one frame the level has changed from Nivel7 to Nivel2, while flags 3 and 12 are carried
  // over from the file.
  EXPECT_EQ(Leer(kPrincipal), Registro(kClasePrincipal, MiembrosPrincipales("Nivel2", {3, 12})));
}

TEST_F(Guardado, BorrarPartidaConservaJuegoCompletadoYVuelveAlMenuSinFundido) {
  Escribir(kPrincipal, Registro(kClasePrincipal, MiembrosPrincipales("Nivel7", DelUnoAl(20))));
  Escribir(kSecundario, Registro(kClaseSecundaria, MiembrosSecundarios(DelUnoAl(24))));
  Iniciar("Nivel2");
  GameManager::gameManager->BorrarPartida();
  // Flag 20, the completed game, is the only one of the twenty to survive, and the level returns
  // to Nivel1.
  EXPECT_EQ(Leer(kPrincipal), Registro(kClasePrincipal, MiembrosPrincipales("Nivel1", {20})));
  EXPECT_EQ(Leer(kSecundario), Registro(kClaseSecundaria, MiembrosSecundarios({})));
  // Deleting clears the saved flags but not the copies held by the current scene's object; those
  // change when the menu loads with a new one.
  EXPECT_TRUE(MisionesSecundariasManager::misionesSecundariasManager->SecundariaExplotaVisible);
  // An empty destination shows that the fade was not asked to change the scene; the change takes
  // effect in the next frame.
  EXPECT_TRUE(FadeScript::fadeScript->UbicacionTeleport.empty());
  Fotogramas(1);
  EXPECT_EQ(motor->Scenes().ActiveName(), "Menu");
  EXPECT_FALSE(MisionesSecundariasManager::misionesSecundariasManager->SecundariaExplotaVisible);
  EXPECT_TRUE(GameManager::gameManager->JuegoCompletadoVisible);
}

TEST_F(Guardado, UnaEscrituraFallidaSeRegistraYElJuegoSigue) {
  // The data folder's place is taken by a file, so nothing can be written into it.
  std::ofstream(raiz / "datos") << "not a folder";
  Iniciar("Nivel1");
  EXPECT_TRUE(registro.Contains("error: save not written: "));
  EXPECT_TRUE(registro.Contains("datos.dat"));
  GameManager::gameManager->CompletarMision5EncontrarMochila();
  Fotogramas(5);
  // The flag in memory is set even though its save fails, so progress holds for the rest of the
  // run.
  EXPECT_TRUE(GameManager::Mision5EncontrarMochila);
  EXPECT_TRUE(GameManager::gameManager->Mision5EncontrarMochilaVisible);
}

}  // namespace
