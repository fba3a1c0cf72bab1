#pragma once
// A linked GL shader program from vertex and fragment source; errors are logged and leave it
// unusable (Id() 0), so drawing with it does nothing rather than crash.
#include <string>

namespace engine {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned Id() const { return id_; }
  int Uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace engine
