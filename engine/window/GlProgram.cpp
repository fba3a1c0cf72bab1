/*
 * Compiles two shaders and links them into a program the object owns; a failure at either step is
 * logged under the given name and leaves the id at 0.
 */
#include "engine/window/GlProgram.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof(log), nullptr, log);
    Log::Error("shader '" + name + "' does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  // Both shaders are compiled before this check, so errors in both show up in one run; the one
  // that did compile is deleted here.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The attached shaders are only marked for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof(log), nullptr, log);
    Log::Error("shader '" + name + "' does not link: " + log);
    glDeleteProgram(id_);
    id_ = 0;
  }
}

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

// GL silently ignores a glUniform call at location -1, so a missing uniform needs no check by the
// caller.
int GlProgram::Uniform(const char* name) const { return id_ == 0 ? -1 : glGetUniformLocation(id_, name); }

}  // namespace engine
