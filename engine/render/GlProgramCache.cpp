/*
 * Links shader programs, taking a stored driver binary when one fits and compiling the sources
 * otherwise. Link drives everything: it names the file from the sources and driver, tries
 * LoadBinary, and on a miss compiles, links and hands the result to SaveBinary. Trouble with a
 * cached file only costs a compile and a warning, while a fault in the sources throws. An empty
 * folder_ is the single switch that turns caching off.
 */
#include "engine/render/GlProgramCache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A cached file: this tag, the binary's format (4 bytes, little-endian), then the binary.
constexpr std::array<char, 8> kTag{'G', 'L', 'P', 'R', 'O', 'G', '1', '\n'};
// Far above any program of this renderer; a longer file is not read.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

GLuint Compile(GLenum stage, const std::string& text) {
  const char* source = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Deleted before the throw, as the caller never receives the name.
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

bool Linked(GLuint program) {
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok != 0;
}

// FNV-1a, 64 bits: the same name for the same text on every run and build.
uint64_t Hash(uint64_t hash, const std::string& text) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

bool DriverOffersBinaries() {
#if GAME_GLES
  return false;  // WebGL 2 has no program binaries
#else
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
#endif
}

}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder) {
  // Returning early leaves folder_ empty, so Enabled() is false and Link never touches the disk.
  if (folder.empty() || !DriverOffersBinaries()) return;
  folder_ = std::move(folder);
  const auto text = [](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "?");
  };
  driver_ = text(GL_VENDOR) + "\n" + text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n";
}

std::filesystem::path GlProgramCache::FileOf(const std::string& vertexText,
                                             const std::string& fragmentText) const {
  // The stages' lengths keep the split between them part of the name.
  const uint64_t hash = Hash(Hash(Hash(0xcbf29ce484222325ull, driver_),
                                  std::to_string(vertexText.size()) + "\n" + vertexText),
                             fragmentText);
  char name[32];
  // Zero-padded to 16 hex digits, so a hash of 0x1a gives 000000000000001a.bin; the name and its
  // terminator take 21 of the 32 bytes.
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(hash));
  return folder_ / name;
}

GLuint GlProgramCache::Link(const std::string& vertexText, const std::string& fragmentText) {
  std::filesystem::path file;
  if (Enabled()) {
    file = FileOf(vertexText, fragmentText);
    if (GLuint program = LoadBinary(file)) {
      ++loaded_;
      return program;
    }
  }
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexText);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentText);
  } catch (...) {
    // The vertex shader already exists when the fragment stage fails, so it is released before the
    // error goes on.
    glDeleteShader(vertex);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
#if !GAME_GLES
  // The hint takes effect at the next link, so it has to come before glLinkProgram.
  if (Enabled()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (!Linked(program)) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("shader does not link: ") + log);
  }
  ++compiled_;
  // Reached only after the link status was checked, so a failed program is never stored.
  if (Enabled()) SaveBinary(program, file);
  return program;
}

// 0 when there is no usable binary: no file, a damaged one, or one the driver refuses.
GLuint GlProgramCache::LoadBinary(const std::filesystem::path& file) const {
#if GAME_GLES
  (void)file;
  return 0;
#else
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return 0;  // not cached yet
  std::vector<char> bytes;
  // An oversized file leaves bytes empty and so falls into the damaged case below.
  if (size <= kMaxFileBytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The length test comes first because std::equal reads 8 bytes unchecked. Tag and format take
  // 12, so a usable file has at least 13.
  if (bytes.size() <= kTag.size() + 4 || !std::equal(kTag.begin(), kTag.end(), bytes.begin())) {
    log::Warning("render: the cached program " + file.string() + " is damaged; compiling it");
    return 0;
  }
  // Read from the highest byte down: stored bytes 01 02 00 00 give 0x0201. The unsigned cast stops
  // bytes above 0x7F from being sign-extended.
  GLenum format = 0;
  for (int i = 3; i >= 0; --i)
    format = (format << 8) | static_cast<unsigned char>(bytes[kTag.size() + i]);
  const size_t start = kTag.size() + 4;
  GLuint program = glCreateProgram();
  glProgramBinary(program, format, bytes.data() + start,
                  static_cast<GLsizei>(bytes.size() - start));
  // glProgramBinary reports a refusal through the link status, just as a failed link does.
  if (Linked(program)) return program;
  glDeleteProgram(program);
  log::Warning("render: the driver refuses the cached program " + file.string() + "; compiling it");
  return 0;
#endif
}

void GlProgramCache::SaveBinary(GLuint program, const std::filesystem::path& file) const {
#if GAME_GLES
  (void)program;
  (void)file;
#else
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;  // the driver keeps no binary of this one
  std::vector<char> bytes(kTag.begin(), kTag.end());
  bytes.resize(kTag.size() + 4 + static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + kTag.size() + 4);
  if (written <= 0) return;
  // The driver may write less than the length it announced, so the unused tail is cut off.
  bytes.resize(kTag.size() + 4 + static_cast<size_t>(written));
  for (int i = 0; i < 4; ++i)
    bytes[kTag.size() + i] = static_cast<char>((format >> (8 * i)) & 0xFF);
  // Written aside and renamed over the old file, so that a run cut short leaves no half file.
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // Beside the final file, so the rename stays within one file system.
  const std::filesystem::path partial = file.string() + ".part";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(partial, file, error);
  // The program is already linked and usable, so a failed save removes the partial file and warns
  // instead of throwing.
  if (error) {
    std::filesystem::remove(partial, error);
    log::Warning("render: cannot keep the compiled program in " + file.string());
  }
#endif
}

}  // namespace engine
