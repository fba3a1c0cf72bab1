#pragma once
// A GL vertex array with its vertex and index buffers and the layout of one interleaved vertex.
#include <cstddef>
#include <initializer_list>

namespace engine {

struct GlAttribute {
  int components;       // 1..4
  unsigned type;        // GL_FLOAT, GL_UNSIGNED_BYTE, ...
  bool normalized;      // integer values read as 0..1
  std::size_t offset;   // within the vertex
};

class GlVertexArray {
 public:
  // Attribute i of the list is shader location i. Needs a current GL context.
  GlVertexArray(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes);
  ~GlVertexArray();
  GlVertexArray(const GlVertexArray&) = delete;
  GlVertexArray& operator=(const GlVertexArray&) = delete;

  // Binds the array and its vertex buffer, ready for uploads and draws.
  void Bind() const;

 private:
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ebo_ = 0;
};

}  // namespace engine
