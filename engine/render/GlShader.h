// GlShader is one linked OpenGL program built from GLSL vertex and fragment sources, with its
// uniform locations looked up once by name. The sources carry no #version line: each stage
// starts with the platform's preamble (Preamble()), GLSL 3.30 core on the desktop and GLSL ES
// 3.00 in the browser, so one source serves both.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/Types.h"
#include "engine/render/GlApi.h"

namespace engine {

class GlProgramCache;

class GlShader {
 public:
  // The #version line of this platform's GLSL ("#version 330 core" or "#version 300 es").
  static const char* Version();
  // Version() and what makes the rest of a source mean the same on this platform: default
  // precisions.
  static const std::string& Preamble();

  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  // With a cache, the program is linked from the binary kept there when it has one.
  GlShader(const char* vertexSource, const char* fragmentSource, GlProgramCache* cache = nullptr);
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Location(const char* name);
  void Set(const char* name, int value) { glUniform1i(Location(name), value); }
  void Set(const char* name, float value) { glUniform1f(Location(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
  void Set(const char* name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
  void Set(const char* name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
  }
  void Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
  }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
