#include "engine/render/GlShader.h"

#include <string>

#include "engine/render/GlProgramCache.h"

namespace engine {
namespace {

#if GAME_GLES
// GLSL ES has no noperspective: the impostor quads that use it are drawn at w = 1, where
// perspective-correct interpolation gives the same values.
constexpr const char* kPreambleBody = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
#define noperspective
)";
#else
constexpr const char* kPreambleBody = "";
#endif

}  // namespace

const char* GlShader::Version() {
  return GAME_GLES ? "#version 300 es" : "#version 330 core";
}

const std::string& GlShader::Preamble() {
  static const std::string preamble = std::string(Version()) + "\n" + kPreambleBody;
  return preamble;
}

GlShader::GlShader(const char* vertexSource, const char* fragmentSource, GlProgramCache* cache) {
  const std::string vertex = Preamble() + vertexSource, fragment = Preamble() + fragmentSource;
  program_ = cache ? cache->Link(vertex, fragment) : GlProgramCache().Link(vertex, fragment);
}

GlShader::~GlShader() {
  glDeleteProgram(program_);
}

GLint GlShader::Location(const char* name) {
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  GLint location = glGetUniformLocation(program_, name);
  // A name the program lacks yields -1, which is cached too; glUniform calls silently ignore that
  // location.
  locations_.emplace(name, location);
  return location;
}

}  // namespace engine
