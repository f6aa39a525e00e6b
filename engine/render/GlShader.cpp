#include "engine/render/GlShader.h"

#include <stdexcept>
#include <string>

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

GLuint Compile(GLenum stage, const char* body) {
  const std::string text = GlShader::Preamble() + body;
  const char* source = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

const char* GlShader::Version() {
  return GAME_GLES ? "#version 300 es" : "#version 330 core";
}

const std::string& GlShader::Preamble() {
  static const std::string preamble = std::string(Version()) + "\n" + kPreambleBody;
  return preamble;
}

GlShader::GlShader(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader does not link: ") + log);
  }
}

GlShader::~GlShader() {
  glDeleteProgram(program_);
}

GLint GlShader::Location(const char* name) {
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  GLint location = glGetUniformLocation(program_, name);
  locations_.emplace(name, location);
  return location;
}

}  // namespace engine
