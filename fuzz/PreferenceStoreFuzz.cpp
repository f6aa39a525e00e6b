// libFuzzer target for the preferences file: whatever the file holds, the store opens (moving a
// damaged file aside), and what it then writes opens again to the same values.
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::log::Configure({.console = false});
    return true;
  }();
  (void)quiet;
  const fs::path folder = fuzz::Scratch() / "prefs";
  fs::remove_all(folder);
  fuzz::WriteFile(folder / engine::PreferenceStore::kDefaultFileName, fuzz::Text(data, size));
  engine::PreferenceStore store{engine::DataFolder(folder)};
  if (!store.Save()) fuzz::Fault("the store cannot write what it read");
  const std::string written = FileText(store.FilePath());
  engine::PreferenceStore reopened{engine::DataFolder(folder)};
  if (!reopened.Save() || FileText(reopened.FilePath()) != written)
    fuzz::Fault("what the store wrote does not read back the same");
  return 0;
}
