/*
 * Copies a cube once per bone into a single mesh in the space of `on`, then hands mesh, bones and
 * an unlit material to a new renderer there. A bone's place in `bones` is its index throughout: in
 * the weights, the bind poses and the renderer's list, so all three must keep the same order.
 */
#pragma once
// A skinned mesh over some bones, for afterimage tests: one box per bone, each vertex wholly
// on its bone, bound where the bones stand now. Moving or posing the bones deforms the mesh.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Daruvex::test {

inline engine::SkinnedMeshRenderer& AddSkinnedBody(engine::SceneObject& on, std::span<engine::Transform* const> bones,
                                                   float boxSize, const engine::Color& color) {
  const std::shared_ptr<engine::Mesh> cube = engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE);
  const engine::Transform& root = on.GetTransform();
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<int> triangles;
  std::vector<engine::BoneWeight> weights;
  std::vector<engine::Matrix4x4> bindposes;
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // Only the bone's position counts here: the box lies along the axes of `on`, whatever the
    // bone's rotation.
    const engine::Vector3 centre = root.InverseTransformPoint(bones[b]->Position());
    // Shifts the cube's own indices to this copy: with 24 vertices per cube, the third bone's
    // triangles start at 48.
    const int first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < cube->Vertices().size(); ++i) {
      vertices.push_back(centre + cube->Vertices()[i] * boxSize);
      normals.push_back(cube->Normals()[i]);
      engine::BoneWeight w;
      w.boneIndex[0] = static_cast<int>(b);
      w.weight[0] = 1.0f;
      weights.push_back(w);
    }
    for (int t : cube->Triangles()) triangles.push_back(first + t);
    // Takes a vertex from the space of `on` to the world and then into the bone's space, so a bone
    // that has not moved since leaves its box in place.
    bindposes.push_back(bones[b]->WorldToLocalMatrix() * root.LocalToWorldMatrix());
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  mesh->SetBoneWeights(weights);
  mesh->SetBindposes(bindposes);
  mesh->RecalculateBounds();

  auto& skin = on.AddComponent<engine::SkinnedMeshRenderer>();
  skin.SetSharedMesh(mesh);
  for (engine::Transform* bone : bones) skin.bones.emplace_back(bone);
  auto material = std::make_shared<engine::Material>();
  material->name = "Body";
  material->shader = "Unlit";
  material->color = color;
  skin.SetSharedMaterial(material);
  return skin;
}

}  // namespace Daruvex::test
