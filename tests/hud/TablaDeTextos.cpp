/*
 * Loads a CSV string table and reports, through gtest expectations, keys that lack a text in some
 * game language or copy the English one; a separate search collects such keys from scene and
 * script files. Both read files through one helper that throws when a file cannot be opened, so a
 * wrong path never passes for an empty file.
 */
#include "tests/hud/TablaDeTextos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/locale/Locale.h"

namespace {

std::string Leer(const std::filesystem::path& archivo) {
  std::ifstream entrada(archivo);
  if (!entrada) throw std::runtime_error("cannot read " + archivo.string());
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

}  // namespace

TablaDeTextos::TablaDeTextos(const std::filesystem::path& archivo)
    : tabla_(engine::StringTable::FromCsv(Leer(archivo), archivo.filename().string())) {}

void TablaDeTextos::ComprobarClaves(const std::set<std::string>& claves,
                                    Traduccion traduccion) const {
  for (const std::string& clave : claves) {
    // Locale 0 is English. If its text is missing, the copy check is skipped and only the missing
    // text is reported.
    const std::string* ingles = tabla_.Find(clave, 0);
    for (int idioma = 0; idioma < static_cast<int>(engine::AvailableLocales().size()); ++idioma) {
      // Find gives nullptr for a missing key and for an empty cell alike.
      const std::string* texto = tabla_.Find(clave, idioma);
      EXPECT_NE(texto, nullptr) << clave << " has no text in locale " << idioma;
      if (traduccion == Traduccion::DistintaDelIngles && idioma > 0 && texto && ingles) {
        EXPECT_NE(*texto, *ingles) << clave << " in locale " << idioma << " copies the English";
      }
    }
  }
}

std::set<std::string> ClavesUsadasEn(const std::vector<std::filesystem::path>& archivos,
                                     const std::string& prefijo) {
  // The prefix enters the pattern unescaped, so regex characters in it keep their special meaning.
  const std::regex patron("\"(" + prefijo + "[0-9]{3})\"");
  std::set<std::string> claves;
  for (const auto& archivo : archivos) {
    const std::string texto = Leer(archivo);
    // The iterators and their matches point into texto, which must therefore be a named variable
    // that outlives the loop.
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), patron);
         it != std::sregex_iterator(); ++it)
      claves.insert((*it)[1]);
  }
  return claves;
}
