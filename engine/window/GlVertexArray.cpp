/*
 * Builds one vertex array whose attribute layout and index buffer binding are fixed at
 * construction; callers bind it, fill both buffers and draw.
 */
#include "engine/window/GlVertexArray.h"

#include <epoxy/gl.h>

namespace engine {

GlVertexArray::GlVertexArray(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);  // kept by the array
  GLuint location = 0;
  for (const GlAttribute& a : attributes) {
    glEnableVertexAttribArray(location);
    // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo_ has to be bound before
    // the loop.
    glVertexAttribPointer(location, a.components, a.type, a.normalized ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<void*>(a.offset));
    ++location;
  }
  glBindVertexArray(0);
}

GlVertexArray::~GlVertexArray() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlVertexArray::Bind() const {
  glBindVertexArray(vao_);
  // A vertex array does not keep the GL_ARRAY_BUFFER binding; without this an upload would go to
  // whichever buffer was bound last.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

}  // namespace engine
