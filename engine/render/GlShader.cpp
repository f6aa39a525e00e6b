/*
 * Compiles two GLSL stages, links them into one program and caches uniform locations by name for
 * the setters. All of it needs a current OpenGL context. The setters write to whichever program is
 * bound, so Use must come before them.
 */
#include "engine/render/GlShader.h"

#include <stdexcept>

namespace engine {
namespace {

GLuint Compile(GLenum stage, const char* source) {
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

GlShader::GlShader(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting an attached shader only marks it; OpenGL frees it when the program goes, so the
  // destructor has just the program to delete.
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
  // A name the program lacks yields -1, which is cached too; glUniform calls silently ignore that
  // location.
  locations_.emplace(name, location);
  return location;
}

}  // namespace engine
