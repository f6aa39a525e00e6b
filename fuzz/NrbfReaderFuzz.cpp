// libFuzzer target for the NRBF reader: any input must give a result or an error that says
// where it went wrong, and whatever the reader accepts must survive a round trip through the
// writer unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::NrbfObject> read = engine::NrbfReader::Read({data, size});
  if (!read) {
    if (read.ErrorMessage().find("byte offset") == std::string::npos) {
      Fault("error message without a byte offset");
    }
    return 0;
  }
  const std::vector<std::uint8_t> written = engine::NrbfWriter::Write(read.Value());
  const engine::Result<engine::NrbfObject> reread = engine::NrbfReader::Read(written);
  if (!reread) Fault("the reader rejects what the writer wrote");
  // Bytes rather than objects, so that NaN members compare equal.
  if (engine::NrbfWriter::Write(reread.Value()) != written) Fault("round trip changed the object");
  return 0;
}
