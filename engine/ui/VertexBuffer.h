#pragma once
// The mesh a UI graphic builds: vertices with position, byte colour and texture coordinate, and
// triangles by vertex index. Indices stay as added, so effects can address vertex 4k of a text.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine::ui {

struct UIVertex {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0.0f, 0.0f};

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// a + (b − a) × t per byte channel, truncated toward zero; t clamped to 0..1.
Color32 BlendColor32(const Color32& a, const Color32& b, float t);

class VertexBuffer {
 public:
  VertexBuffer() = default;

  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int IndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVertex(const UIVertex& v) { vertices_.push_back(v); }
  void AddVertex(const Vector3& position, const Color32& color, const Vector2& uv) {
    vertices_.push_back(UIVertex{position, color, uv});
  }
  void AddTriangle(int a, int b, int c);
  // Four vertices and the triangles (0, 1, 2) and (2, 3, 0) over them.
  void AddQuad(const UIVertex (&quad)[4]);
  // One flat quad over `rect` in one colour, mapping `uv` onto it, corners from the bottom left clockwise.
  void AddRect(const Rect& rect, const Rect& uv, const Color32& color);

  // Index checked: out of range is a programming error (std::out_of_range).
  const UIVertex& GetVertex(int i) const { return vertices_.at(static_cast<std::size_t>(i)); }
  void SetVertex(int i, const UIVertex& v) { vertices_.at(static_cast<std::size_t>(i)) = v; }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  // Replaces the whole mesh; triangles indexing past the vertices are dropped.
  void Replace(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Replaces the vertices with a list of quads (four vertices each) and their triangles.
  void ReplaceWithQuads(const std::vector<UIVertex>& quadVertices);
  void Reserve(std::size_t vertices) {
    vertices_.reserve(vertices);
    indices_.reserve(vertices / 4 * 6);
  }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::ui
