/*
 * Deforms a mesh by its bones on the CPU. Skin computes the posed vertices and normals in the
 * renderer's local space, BakeMesh adds the shared mesh's triangles, uvs and colours to make a
 * plain mesh, and GetBounds bakes once more to measure the pose. The pose is read from the bone
 * transforms on each call and nothing is cached.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>

namespace engine {

void SkinnedMeshRenderer::Skin(std::vector<Vector3>& verts, std::vector<Vector3>& normals,
                               std::vector<Matrix4x4>& skin) const {
  verts.clear();
  normals.clear();
  skin.clear();
  const Mesh* mesh = sharedMesh_.get();
  if (mesh == nullptr) return;
  const std::vector<Vector3>& src = mesh->Vertices();
  const std::vector<Vector3>& srcNormals = mesh->Normals();
  const std::vector<BoneWeight>& weights = mesh->BoneWeights();
  const std::vector<Matrix4x4>& bindposes = mesh->Bindposes();
  // Skinning needs one weight entry per vertex; otherwise the vertices are copied unchanged.
  const bool skinned = weights.size() == src.size() && !bindposes.empty();
  const bool hasNormals = srcNormals.size() == src.size();

  // Bone matrices into this renderer's local space, once per bake; a bone that is gone keeps a
  // zero matrix and is skipped.
  const Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
  if (skinned) {
    skin.assign(bindposes.size(), Matrix4x4(0.0f));
    for (std::size_t b = 0; b < bindposes.size(); ++b) {
      const Transform* bone = b < bones.size() ? bones[b].Get() : nullptr;
      // Read from right to left: the bind pose takes a mesh vertex into the bone's space, the bone
      // takes it to the world, and toLocal brings it into this renderer's space.
      if (bone != nullptr) skin[b] = toLocal * bone->LocalToWorldMatrix() * bindposes[b];
    }
  }
  auto live = [&](int bi) {
    return bi >= 0 && static_cast<std::size_t>(bi) < skin.size() && static_cast<std::size_t>(bi) < bones.size() &&
           bones[static_cast<std::size_t>(bi)].Get() != nullptr;
  };

  verts.resize(src.size());
  if (hasNormals) normals.resize(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    Vector3 p = src[i];
    Vector3 n = hasNormals ? srcNormals[i] : Vector3(0.0f);
    if (skinned) {
      Vector3 sp(0.0f);
      Vector3 sn(0.0f);
      float total = 0.0f;
      for (int k = 0; k < 4; ++k) {
        const int bi = weights[i].boneIndex[k];
        const float w = weights[i].weight[k];
        if (w <= 0.0f || !live(bi)) continue;
        sp += w * MultiplyPoint(skin[static_cast<std::size_t>(bi)], src[i]);
        if (hasNormals) sn += w * MultiplyVector(skin[static_cast<std::size_t>(bi)], srcNormals[i]);
        total += w;
      }
      if (total > 0.0f) {
        // Dividing by the weight actually used makes up for skipped bones. With weights 0.5, 0.3
        // and 0.2 and the last bone gone, total is 0.8 and the others count as 0.625 and 0.375;
        // undivided, the vertex would be pulled towards the origin.
        p = sp / total;
        // Normals need only a direction, so they are normalized instead of divided. Where the
        // bones' contributions cancel out, the bind normal stays, as a zero vector cannot be
        // normalized.
        if (hasNormals) n = glm::length(sn) > 1e-12f ? glm::normalize(sn) : n;
      }
    }
    verts[i] = p;
    if (hasNormals) normals[i] = n;
  }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  BakeScratch scratch;
  BakeMesh(out, scratch);
}

// `out` must not be the shared mesh itself: it is cleared before the shared triangles, uvs and
// colours are read.
void SkinnedMeshRenderer::BakeMesh(Mesh& out, BakeScratch& scratch) const {
  const Mesh* mesh = sharedMesh_.get();
  if (mesh == nullptr) {
    out.Clear();
    return;
  }
  Skin(scratch.vertices, scratch.normals, scratch.bones);
  out.Clear();
  out.SetVertices(scratch.vertices);
  out.SetTriangles(mesh->Triangles());
  if (!scratch.normals.empty()) out.SetNormals(scratch.normals);
  out.SetUvs(mesh->Uvs());
  out.SetColors(mesh->Colors());
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::GetBounds() const {
  if (!sharedMesh_) return Renderer::GetBounds();
  // Costs a full bake per call, so callers that ask often should keep the result.
  Mesh baked;
  BakeMesh(baked);
  return WorldBounds(baked.GetBounds());
}

// The mesh is not among the visited fields; it is set through SetSharedMesh.
void SkinnedMeshRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  VisitField(v, "bones", bones);
  VisitField(v, "rootBone", rootBone);
}

}  // namespace engine
