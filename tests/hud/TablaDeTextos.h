// A string table of the game read for a test, and the check that the keys its scenes and scripts
// name have their texts: the same check serves every level's table.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/locale/StringTable.h"

// Whether a translation may be word for word the English text.
enum class Traduccion { PuedeCopiarElIngles, DistintaDelIngles };

class TablaDeTextos {
 public:
  // Reads a CSV table; throws naming the file when it cannot be read or is malformed.
  explicit TablaDeTextos(const std::filesystem::path& archivo);

  const engine::StringTable& Textos() const { return tabla_; }

  // Fails the current test for each key and game language without a text, and with
  // Traduccion::DistintaDelIngles for each translation that copies the English one.
  void ComprobarClaves(const std::set<std::string>& claves, Traduccion traduccion) const;

 private:
  engine::StringTable tabla_;
};

// The keys named in the files: prefijo and three digits, in quotes ("K017"). Throws naming a
// file that cannot be read, so a renamed script is not taken for one that uses no key.
std::set<std::string> ClavesUsadasEn(const std::vector<std::filesystem::path>& archivos,
                                     const std::string& prefijo);
