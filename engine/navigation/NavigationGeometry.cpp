/*
 * Gathers boxes and indexed meshes into one flat list of world-space triangles. Both are
 * transformed and wound here, then pass through AddTriangle, which stores three unshared vertices
 * and one area, so area i belongs to indices 3i to 3i + 2.
 */
#include "engine/navigation/NavigationGeometry.h"

#include <cmath>

namespace engine {

namespace {
bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

int NavigationGeometry::AddVertex(const Vector3& p) {
  // The first vertex seeds the bounds; growing them from the initial zeros would always take in
  // the origin.
  if (vertices_.empty()) {
    min_ = max_ = p;
  } else {
    min_ = glm::min(min_, p);
    max_ = glm::max(max_, p);
  }
  vertices_.push_back(p.x);
  vertices_.push_back(p.y);
  vertices_.push_back(p.z);
  return static_cast<int>(vertices_.size() / 3) - 1;
}

void NavigationGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
  // One NaN or infinite corner drops the whole triangle before anything is stored, which keeps the
  // arrays in step and the bounds finite.
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  triangles_.push_back(AddVertex(a));
  triangles_.push_back(AddVertex(b));
  triangles_.push_back(AddVertex(c));
  areas_.push_back(area);
}

void NavigationGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area) {
  const Vector3 h = glm::abs(size) * 0.5f;
  Vector3 corner[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the x, y and z side: corner 5 is +x, -y, +z.
    const Vector3 local = center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    corner[i] = Vector3(localToWorld * Vector4(local, 1.0f));
  }
  const Vector3 mid = Vector3(localToWorld * Vector4(center, 1.0f));
  // Faces as corner quads; each is wound so that its normal points away from the centre.
  static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : kFaces) {
    const Vector3& a = corner[f[0]];
    const Vector3& b = corner[f[1]];
    const Vector3& c = corner[f[2]];
    const Vector3& d = corner[f[3]];
    const Vector3 faceMid = (a + b + c + d) * 0.25f;
    // With an identity transform and half size 1, face 0, 2, 6, 4 has the cross product (4, 0, 0)
    // but lies at x = -1 from the centre; the dot product is -4, so its order is swapped below.
    const bool outward = glm::dot(glm::cross(b - a, c - a), faceMid - mid) >= 0.0f;
    if (outward) {
      AddTriangle(a, b, c, area);
      AddTriangle(a, c, d, area);
    } else {
      AddTriangle(a, c, b, area);
      AddTriangle(a, d, c, area);
    }
  }
}

void NavigationGeometry::AddTriangles(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                                      const std::vector<uint32_t>& indices, int area) {
  // A mirroring transform turns the winding around.
  const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;
  const std::size_t n = vertices.size();
  // One or two indices left over at the end are ignored: 7 indices give 2 triangles.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    if (i0 >= n || i1 >= n || i2 >= n) continue;
    const Vector3 a = Vector3(localToWorld * Vector4(vertices[i0], 1.0f));
    const Vector3 b = Vector3(localToWorld * Vector4(vertices[i1], 1.0f));
    const Vector3 c = Vector3(localToWorld * Vector4(vertices[i2], 1.0f));
    if (mirrored) {
      AddTriangle(a, c, b, area);
    } else {
      AddTriangle(a, b, c, area);
    }
  }
}

void NavigationGeometry::Clear() {
  vertices_.clear();
  triangles_.clear();
  areas_.clear();
  min_ = max_ = Vector3(0.0f);
}

}  // namespace engine
