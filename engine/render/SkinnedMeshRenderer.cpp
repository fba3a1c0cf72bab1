#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  const Mesh* mesh = sharedMesh_.get();
  if (mesh == nullptr) {
    out.Clear();
    return;
  }
  const std::vector<Vector3>& src = mesh->Vertices();
  const std::vector<Vector3>& srcNormals = mesh->Normals();
  const std::vector<BoneWeight>& weights = mesh->BoneWeights();
  const std::vector<Matrix4x4>& bindposes = mesh->Bindposes();
  const bool skinned = weights.size() == src.size() && !bindposes.empty();
  const bool hasNormals = srcNormals.size() == src.size();

  // Bone matrices into this renderer's local space, once per bake.
  const Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
  std::vector<Matrix4x4> skin;
  std::vector<bool> live;
  if (skinned) {
    skin.resize(bindposes.size());
    live.resize(bindposes.size(), false);
    for (std::size_t b = 0; b < bindposes.size(); ++b) {
      const Transform* bone = b < bones.size() ? bones[b].Get() : nullptr;
      if (bone == nullptr) continue;
      skin[b] = toLocal * bone->LocalToWorldMatrix() * bindposes[b];
      live[b] = true;
    }
  }

  std::vector<Vector3> verts(src.size());
  std::vector<Vector3> normals(hasNormals ? src.size() : 0);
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
        if (w <= 0.0f || bi < 0 || static_cast<std::size_t>(bi) >= skin.size() || !live[bi]) continue;
        sp += w * MultiplyPoint(skin[bi], src[i]);
        if (hasNormals) sn += w * MultiplyVector(skin[bi], srcNormals[i]);
        total += w;
      }
      if (total > 0.0f) {
        p = sp / total;
        if (hasNormals) n = glm::length(sn) > 1e-12f ? glm::normalize(sn) : n;
      }
    }
    verts[i] = p;
    if (hasNormals) normals[i] = n;
  }
  out.Clear();
  out.SetVertices(verts);
  out.SetTriangles(mesh->Triangles());
  if (hasNormals) out.SetNormals(normals);
  out.SetUvs(mesh->Uvs());
  out.SetColors(mesh->Colors());
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::GetBounds() const {
  if (!sharedMesh_) return Renderer::GetBounds();
  Mesh baked;
  BakeMesh(baked);
  return WorldBounds(baked.GetBounds());
}

void SkinnedMeshRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  VisitField(v, "bones", bones);
  VisitField(v, "rootBone", rootBone);
}

}  // namespace engine
