// GlProgramCache keeps linked OpenGL programs as the driver's own binaries in a folder, one file
// a program, so that a later run links them without compiling their sources again. A file is
// named by a hash of the two sources and of the driver's name and version: a changed source or
// another driver is a different file. A binary that the driver refuses (a driver update, a
// damaged file) is compiled afresh and its file replaced, with a logged warning; a folder that
// cannot be written costs only the time saved. Without a folder, or where the driver offers no
// binary formats (and always in the browser), programs are compiled from their sources.
// Use it with the context current.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/GlApi.h"

namespace engine {

class GlProgramCache {
 public:
  // An empty folder caches nothing.
  explicit GlProgramCache(std::filesystem::path folder = {});

  // A linked program of the two complete sources (#version line first). Throws
  // std::runtime_error with the compiler's log when a stage does not compile or link.
  GLuint Link(const std::string& vertexText, const std::string& fragmentText);

  bool Enabled() const { return !folder_.empty(); }
  // Programs linked from a cached binary, and compiled from their sources, since construction.
  int Loaded() const { return loaded_; }
  int Compiled() const { return compiled_; }

 private:
  std::filesystem::path FileOf(const std::string& vertexText,
                               const std::string& fragmentText) const;
  GLuint LoadBinary(const std::filesystem::path& file) const;
  void SaveBinary(GLuint program, const std::filesystem::path& file) const;

  std::filesystem::path folder_;  // empty when nothing is cached
  std::string driver_;            // the driver's name and version, part of each file's hash
  int loaded_ = 0, compiled_ = 0;
};

}  // namespace engine
