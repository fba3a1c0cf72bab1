/*
 * Stores a mesh's vertex data and derives its bounds, normals and tangents from it. Vertices come
 * first, because SetTriangles checks its indices against them and the Recalculate methods walk
 * both. Tangents are built on the normals, so normals must be current before RecalculateTangents
 * runs. Changes to the arrays move version_ on.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/VectorMath.h"

namespace engine {

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  vertices_.assign(vertices.begin(), vertices.end());
  ++version_;
}

// Checks the whole list before touching triangles_, so a refusal leaves both the old list and
// version_ as they were. With 4 vertices, index 3 passes and index 4 is refused; an empty list is
// accepted.
bool Mesh::SetTriangles(std::span<const int> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("mesh '" + name + "': " + std::to_string(triangles.size()) + " triangle indices are not a multiple of 3");
    return false;
  }
  for (int i : triangles) {
    if (i < 0 || i >= VertexCount()) {
      Log::Error("mesh '" + name + "': triangle index " + std::to_string(i) + " is outside its " +
                 std::to_string(VertexCount()) + " vertices");
      return false;
    }
  }
  triangles_.assign(triangles.begin(), triangles.end());
  ++version_;
  return true;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  normals_.assign(normals.begin(), normals.end());
  ++version_;
}
void Mesh::SetTangents(std::span<const Vector4> tangents) {
  tangents_.assign(tangents.begin(), tangents.end());
  ++version_;
}
void Mesh::SetUvs(std::span<const Vector2> uvs) {
  uvs_.assign(uvs.begin(), uvs.end());
  ++version_;
}
void Mesh::SetColors(std::span<const Color> colors) {
  colors_.assign(colors.begin(), colors.end());
  ++version_;
}
void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
  boneWeights_.assign(weights.begin(), weights.end());
  ++version_;
}
void Mesh::SetBindposes(std::span<const Matrix4x4> bindposes) {
  bindposes_.assign(bindposes.begin(), bindposes.end());
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  normals_.clear();
  tangents_.clear();
  uvs_.clear();
  colors_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  bounds_ = Bounds();
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex rather than from zero keeps the origin out of a box that does not
  // contain it.
  Vector3 lo = vertices_[0];
  Vector3 hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3(0.0f));
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    // The cross product's length is twice the triangle's area, so adding it unnormalised gives
    // larger triangles more say. For a = (0,0,0), b = (0,1,0), c = (1,0,0) it is (0,0,-1).
    const int a = triangles_[t];
    const int b = triangles_[t + 1];
    const int c = triangles_[t + 2];
    // Clockwise triangles face the viewer in a left-handed frame: (b - a) x (c - a) points out.
    const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (Vector3& n : normals_) {
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : Vector3(0.0f, 0.0f, 1.0f);
  }
  ++version_;
}

void Mesh::RecalculateTangents() {
  const std::size_t n = vertices_.size();
  std::vector<Vector3>& tan = tangentSums_;
  tan.assign(n, Vector3(0.0f));
  if (uvs_.size() == n && normals_.size() == n) {
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
      const int i0 = triangles_[t];
      const int i1 = triangles_[t + 1];
      const int i2 = triangles_[t + 2];
      const Vector3 e1 = vertices_[i1] - vertices_[i0];
      const Vector3 e2 = vertices_[i2] - vertices_[i0];
      const Vector2 d1 = uvs_[i1] - uvs_[i0];
      const Vector2 d2 = uvs_[i2] - uvs_[i0];
      const float det = d1.x * d2.y - d2.x * d1.y;
      // A triangle whose uvs collapse to a line or point has no u direction, and dividing by its
      // determinant would blow up.
      if (std::fabs(det) < 1e-12f) continue;
      // Solves the two edges for the movement per unit of u. With e1 = (1,0,0), e2 = (0,1,0), d1 =
      // (0.5,0) and d2 = (0,1), det is 0.5 and u is (2,0,0).
      const Vector3 u = (e1 * d2.y - e2 * d1.y) / det;
      tan[i0] += u;
      tan[i1] += u;
      tan[i2] += u;
    }
  }
  tangents_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 normal = normals_.size() == n ? normals_[i] : Vector3(0.0f, 0.0f, 1.0f);
    // Gram-Schmidt against the normal; fall back to +x when the uvs give no direction.
    Vector3 t = tan[i] - normal * glm::dot(normal, tan[i]);
    const float len = glm::length(t);
    t = len > 1e-12f ? t / len : Vector3(1.0f, 0.0f, 0.0f);
    tangents_[i] = Vector4(t, 1.0f);
  }
  ++version_;
}

}  // namespace engine
