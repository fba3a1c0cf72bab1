/*
 * Builds and rebuilds the triangle mesh of a UI graphic. Rectangles and quad lists go through
 * AddQuad, which keeps four vertices and six indices per quad, while Replace takes arbitrary
 * triangles and filters them.
 */
#include "engine/ui/VertexBuffer.h"

#include <algorithm>

namespace engine::ui {

Color32 BlendColor32(const Color32& a, const Color32& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Mixing in float lets a channel fall as well as rise: 21 towards 10 at 0.5 gives 15.5, stored
  // as 15.
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
  };
  return Color32(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
}

void VertexBuffer::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexBuffer::AddQuad(const UIVertex (&quad)[4]) {
  // Taken before the vertices are added, so the indices point at this quad: the third quad starts
  // at 8.
  const int start = VertexCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexBuffer::AddRect(const Rect& r, const Rect& uv, const Color32& c) {
  const UIVertex quad[4] = {
      {Vector3(r.XMin(), r.YMin(), 0.0f), c, Vector2(uv.XMin(), uv.YMin())},
      {Vector3(r.XMin(), r.YMax(), 0.0f), c, Vector2(uv.XMin(), uv.YMax())},
      {Vector3(r.XMax(), r.YMax(), 0.0f), c, Vector2(uv.XMax(), uv.YMax())},
      {Vector3(r.XMax(), r.YMin(), 0.0f), c, Vector2(uv.XMax(), uv.YMin())},
  };
  AddQuad(quad);
}

void VertexBuffer::Replace(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  vertices_ = vertices;
  // Cleared before `indices` is read, so the caller must not pass this buffer's own Indices(). A
  // trailing group of fewer than three indices is ignored.
  indices_.clear();
  const int n = VertexCount();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0) continue;
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) continue;
    AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
  }
}

void VertexBuffer::ReplaceWithQuads(const std::vector<UIVertex>& quadVertices) {
  // `quadVertices` must likewise be a separate list, not this buffer's own Vertices(). Of ten
  // vertices, eight make two quads and the last two are dropped.
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i + 3 < quadVertices.size(); i += 4) {
    const UIVertex quad[4] = {quadVertices[i], quadVertices[i + 1], quadVertices[i + 2], quadVertices[i + 3]};
    AddQuad(quad);
  }
}

}  // namespace engine::ui
