#pragma once
// Triangle meshes: vertex arrays, one index list, bounds, and for skinning the bone weights and
// bind poses. Meshes are assets shared through std::shared_ptr; scene code that keeps one past a
// call holds the pointer (a filter or renderer) or a Ref<Mesh>.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

// Up to four bones move a vertex; weights sum to 1 for a skinned vertex.
struct BoneWeight {
  std::array<int, 4> boneIndex{0, 0, 0, 0};
  std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
};

class Mesh final : public Object {
 public:
  std::string name;

  Mesh() = default;
  // A copy is a new mesh with the same data (a renderer's own instance of a shared mesh).
  Mesh(const Mesh& other) = default;

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  const std::vector<Vector2>& Uvs() const { return uvs_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  const std::vector<Matrix4x4>& Bindposes() const { return bindposes_; }
  const Bounds& GetBounds() const { return bounds_; }

  // Setting vertices keeps the other arrays; arrays whose length no longer matches are ignored
  // by drawing until they are set again. Triangles must index existing vertices and come in
  // threes: a list that does not is refused with an error and the old one stays.
  void SetVertices(std::span<const Vector3> vertices);
  bool SetTriangles(std::span<const int> triangles);
  void SetNormals(std::span<const Vector3> normals);
  void SetTangents(std::span<const Vector4> tangents);
  void SetUvs(std::span<const Vector2> uvs);
  void SetColors(std::span<const Color> colors);
  void SetBoneWeights(std::span<const BoneWeight> weights);
  void SetBindposes(std::span<const Matrix4x4> bindposes);
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

  // Empties every array and the bounds.
  void Clear();
  // The box around the vertices (zero-size at the origin without any).
  void RecalculateBounds();
  // Area-weighted face normals averaged per vertex; vertices of no triangle face +z.
  void RecalculateNormals();
  // Along the uv's u direction, from the triangles; needs normals and uvs, else +x.
  void RecalculateTangents();

  // Moves on with every change, so that the window knows when to upload again.
  uint32_t Version() const { return version_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  Bounds bounds_;
  uint32_t version_ = 0;
  // RecalculateTangents' per-vertex sums, kept so that a mesh rebuilt every frame (a trail)
  // does not allocate.
  std::vector<Vector3> tangentSums_;
};

}  // namespace engine
