// What the fuzz targets share: a broken property aborts with a line saying which, and readers
// that take a file get it in a scratch folder of their own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder for this process under $TMPDIR (or /tmp), made empty on the first call.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const char* base = std::getenv("TMPDIR");
    std::filesystem::path made = std::filesystem::path(base && *base ? base : "/tmp") /
                                 ("fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// An error message must say which file it is about.
inline void ExpectNamed(const std::string& message, std::string_view file) {
  if (message.find(file) == std::string::npos) Fault("error naming no file: " + message);
}

}  // namespace fuzz
