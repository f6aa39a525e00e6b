// The string-table check the level tests share: it finds the keys a file names and fails for a
// missing or empty text and, when asked, for a copied English one, so a level test cannot pass
// without looking.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/hud/TablaDeTextos.h"

namespace {

// Feeds the shared check small tables and files with known gaps and compares exactly what it
// reports.
class TablaDeTextosTest : public testing::Test {
 protected:
  // Writes into the system's temporary folder, replacing a file of the same name. The unnamed
  // stream closes at the end of its statement, so the text is on disk before the path is returned.
  std::filesystem::path Archivo(const std::string& nombre, const std::string& texto) {
    const auto archivo = std::filesystem::temp_directory_path() / nombre;
    std::ofstream(archivo) << texto;
    return archivo;
  }

  // The last line (the key and locale) of each failure ComprobarClaves reports, kept from the
  // current test.
  std::vector<std::string> Fallos(const std::set<std::string>& claves, Traduccion traduccion) {
    // Locale numbers follow the columns, en 0 to tr 6. K001 differs in every language, K002
    // repeats Menu in locales 1, 2 and 4, and K003 has an empty cell in locale 2.
    const TablaDeTextos tabla(Archivo("textos.csv",
                                      "key,en,es,fr,de,pt,ru,tr\n"
                                      "K001,Door,Puerta,Porte,Tuer,Porta,Dver,Kapi\n"
                                      "K002,Menu,Menu,Menu,Menue,Menu,Menyu,Menue\n"
                                      "K003,Key,Llave,,Schluessel,Chave,Klyuch,Anahtar\n"));
    testing::TestPartResultArray resultados;
    {
      // Diverts expectation failures into resultados only while it is in scope; the inner block
      // ends that before the caller's own expectations run.
      testing::ScopedFakeTestPartResultReporter espia(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados);
      tabla.ComprobarClaves(claves, traduccion);
    }
    std::vector<std::string> fallos;
    for (int i = 0; i < resultados.size(); ++i) {
      const std::string mensaje = resultados.GetTestPartResult(i).message();
      // The streamed text comes after gtest's own lines. In a message without a newline, rfind
      // gives npos, and npos + 1 wraps to 0, which keeps the whole message.
      fallos.push_back(mensaje.substr(mensaje.rfind('\n') + 1));
    }
    return fallos;
  }
};

TEST_F(TablaDeTextosTest, LasClavesSonElPrefijoYTresCifrasEntreComillas) {
  // K017 appears twice but the set keeps it once. K0123 fails because a quote must follow the
  // third digit, Q025 has another prefix and K026 has no quotes.
  const auto escena = Archivo("escena.json", R"({"a": "K017", "b": "K017", "c": "K0123"})");
  const auto guion = Archivo("guion.cpp", R"(Texto("K024"); Texto("Q025"); // K026)");
  EXPECT_EQ(ClavesUsadasEn({escena, guion}, "K"), (std::set<std::string>{"K017", "K024"}));
  // One unreadable file makes the whole call throw, even after another was read.
  EXPECT_THROW(ClavesUsadasEn({escena, "no/existe.cpp"}, "K"), std::runtime_error);
}

TEST_F(TablaDeTextosTest, FallaPorCadaTextoQueFalta) {
  const struct {
    std::set<std::string> claves;
    Traduccion traduccion;
    std::vector<std::string> fallos;
  } casos[] = {
      {{"K001"}, Traduccion::DistintaDelIngles, {}},
      {{"K002"}, Traduccion::PuedeCopiarElIngles, {}},
      {{"K002"},
       Traduccion::DistintaDelIngles,
       {"K002 in locale 1 copies the English", "K002 in locale 2 copies the English",
        "K002 in locale 4 copies the English"}},
      {{"K001", "K003"}, Traduccion::PuedeCopiarElIngles, {"K003 has no text in locale 2"}},
      {{"K009"},
       Traduccion::PuedeCopiarElIngles,
       {"K009 has no text in locale 0", "K009 has no text in locale 1",
        "K009 has no text in locale 2", "K009 has no text in locale 3",
        "K009 has no text in locale 4", "K009 has no text in locale 5",
        "K009 has no text in locale 6"}},
  };
  // A missing key reports once for each of the seven locales, and never as a copy, because there
  // is no text to compare.
  for (const auto& caso : casos) {
    EXPECT_EQ(Fallos(caso.claves, caso.traduccion), caso.fallos) << *caso.claves.begin();
  }
}

}  // namespace
