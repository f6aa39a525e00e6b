/*
 * Gives each test input, a private folder of string tables and frames stepped by hand. Each Textos
 * call writes one table and reloads the whole folder, so tables from earlier calls stay available.
 */
#include "tests/dialogue/DialogoFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/ClassRegistry.h"
#include "engine/locale/LocalizedStrings.h"

DialogoFixture::DialogoFixture() {
  engine::ClassRegistry::Global().ResetStatics();
  input_ = &engine::InstallInput(engine_, "tests/data/dialogue/no-axes.json");
  // The process id and object address keep tests running at the same time in separate folders.
  carpeta_ = std::filesystem::temp_directory_path() /
             ("dialogue_" + std::to_string(::getpid()) + "_" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(carpeta_);
}

DialogoFixture::~DialogoFixture() {
  std::filesystem::remove_all(carpeta_);
}

void DialogoFixture::Textos(const std::string& tabla,
                            const std::map<std::string, std::string>& filas) {
  std::ofstream csv(carpeta_ / (tabla + ".csv"));
  csv << "key,en,es,fr,de,pt,ru,tr\n";
  for (const auto& [clave, texto] : filas) {
    csv << clave;
    // The quotes keep a comma, as in "Hola, soldado", inside its cell.
    for (int columna = 0; columna < 7; ++columna) csv << ",\"" << texto << "\"";
    csv << "\n";
  }
  // Flushes the rows to disk before Initialize reads them.
  csv.close();
  auto textos = std::make_unique<engine::LocalizedStrings>();
  textos->Initialize(carpeta_);
  ASSERT_TRUE(textos->LoadErrors().empty()) << textos->LoadErrors().front();
  textos->SelectLocale(0);
  engine_.Provide(std::move(textos));
}

void DialogoFixture::Frame(bool espacio) {
  input_->PrepareFrame(1.0f / 60);
  if (espacio) input_->State().OnKeyDown(engine::Key::Space);
  engine_.RunFrame(1.0 / 60);
  if (espacio) {
    // Released only after RunFrame, so the key is down while the engine runs.
    input_->PrepareFrame(1.0f / 60);
    input_->State().OnKeyUp(engine::Key::Space);
  }
}
