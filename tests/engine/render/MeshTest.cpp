/*
 * Checks mesh data and the renderers that use it: primitive shapes, triangle validation, shared
 * against own materials and meshes, skinning by bone weights, and lines. Vertices are set before
 * triangles, since indices are checked against them. Renderers and filters start from shared data,
 * and the first request for an own copy makes one that replaces the shared one for that component
 * alone. Skinning combines weights and bind poses from the mesh with the bone list on the
 * renderer, and the two must be in the same order.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// The size is the full extent, not half of it. Flat shapes have 0 along the axis they face.
struct PrimitiveCase {
  PrimitiveType type;
  Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasItsSizeAndFacesOutwards) {
  const PrimitiveCase& c = GetParam();
  std::shared_ptr<Mesh> mesh = CreatePrimitiveMesh(c.type);
  ASSERT_GT(mesh->Triangles().size(), 0u);
  EXPECT_EQ(mesh->Triangles().size() % 3, 0u);
  // Normals and uvs run parallel to the vertices, one each, so the same index reads all three.
  EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
  EXPECT_EQ(mesh->Uvs().size(), mesh->Vertices().size());
  const Vector3 size = mesh->GetBounds().Size();
  EXPECT_NEAR(size.x, c.size.x, 1e-4f) << ToString(c.type);
  EXPECT_NEAR(size.y, c.size.y, 1e-4f) << ToString(c.type);
  EXPECT_NEAR(size.z, c.size.z, 1e-4f) << ToString(c.type);
  // Every face's winding agrees with its vertices' normals (clockwise seen from the front).
  const auto& v = mesh->Vertices();
  const auto& t = mesh->Triangles();
  const auto& n = mesh->Normals();
  int wrong = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges points to the side from which the corners run clockwise. Its
    // length is twice the triangle's area, so a near-zero length means there is no direction to
    // test.
    const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    if (glm::length(face) < 1e-9f) continue;  // the poles' slivers
    // On curved shapes no single vertex normal has to match the flat face, so only the sign
    // against the sum of the three is tested.
    if (glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << ToString(c.type);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::CUBE, Vector3(1, 1, 1)},
                                           PrimitiveCase{PrimitiveType::SPHERE, Vector3(1, 1, 1)},
                                           PrimitiveCase{PrimitiveType::CAPSULE, Vector3(1, 2, 1)},
                                           PrimitiveCase{PrimitiveType::CYLINDER, Vector3(1, 2, 1)},
                                           PrimitiveCase{PrimitiveType::PLANE, Vector3(10, 0, 10)},
                                           PrimitiveCase{PrimitiveType::QUAD, Vector3(1, 1, 0)}),
                         [](const auto& info) { return std::string(ToString(info.param.type)); });

TEST(MeshTest, TheQuadFacesMinusZAndThePlaneFacesUp) {
  EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::QUAD)->Normals()[0], Vector3(0, 0, -1));
  EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::PLANE)->Normals()[0], Vector3(0, 1, 0));
  // Six faces with four corners each: a corner is shared by three faces with different normals, so
  // it cannot be one vertex.
  EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::CUBE)->VertexCount(), 24);
}

TEST(MeshTest, BadTrianglesAreRefusedAndTheOldOnesStay) {
  Mesh mesh;
  mesh.name = "m";
  const Vector3 verts[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  mesh.SetVertices(verts);
  const int good[] = {0, 1, 2};
  ASSERT_TRUE(mesh.SetTriangles(good));
  LogCapture capture;
  // Three vertices make 2 the highest valid index.
  const int outside[] = {0, 1, 3};
  // Not a multiple of three, so the last triangle would be incomplete.
  const int ragged[] = {0, 1};
  EXPECT_FALSE(mesh.SetTriangles(outside));
  EXPECT_FALSE(mesh.SetTriangles(ragged));
  EXPECT_EQ(capture.Count(LogKind::ERROR), 2);
  EXPECT_EQ(mesh.Triangles().size(), 3u);
  mesh.RecalculateNormals();
  // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1). This also shows that the
  // first triangle list is still in place.
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 0, -1));
  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
  const uint32_t before = mesh.Version();
  mesh.Clear();
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_TRUE(mesh.Triangles().empty());
  // Clearing counts as a change too, so comparing versions is enough to notice it.
  EXPECT_GT(mesh.Version(), before);
}

TEST(RendererTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  World world;
  auto shared = std::make_shared<Material>();
  shared->name = "Body";
  MeshRenderer& a = world.CreateObject("A").AddComponent<MeshRenderer>();
  MeshRenderer& b = world.CreateObject("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // The first call copies the shared material and makes the copy a's own; later calls return the
  // same copy.
  Material* own = a.GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, a.GetMaterial());  // made once
  own->SetColor("_TintColor", Color(1, 0, 0, 0.5f));
  own->SetColor("_Color", Color::Red());
  EXPECT_EQ(own->name, "Body (Instance)");
  EXPECT_EQ(b.SharedMaterial(), shared.get());
  EXPECT_EQ(shared->color, Color::White());
  EXPECT_FALSE(shared->HasProperty("_TintColor"));
  EXPECT_EQ(own->GetColor("_TintColor"), Color(1, 0, 0, 0.5f));
  // A property that was never set reads as a default colour instead of failing.
  EXPECT_EQ(own->GetColor("_Missing"), Color());
  // There is no slot 3, so nothing is copied and the result is null.
  EXPECT_EQ(b.GetMaterial(3), nullptr);
}

TEST(RendererTest, BoundsFollowTheMeshAndTheTransform) {
  World world;
  SceneObject& o = CreatePrimitiveObject(world, PrimitiveType::CUBE);
  o.GetTransform().SetPosition(Vector3(5, 0, 0));
  o.GetTransform().SetLocalScale(Vector3(2, 4, 2));
  const Bounds b = o.GetComponent<MeshRenderer>()->GetBounds();
  EXPECT_NEAR(b.center.x, 5.0f, 1e-5f);
  // The unit cube's height of 1 times the scale of 4.
  EXPECT_NEAR(b.Size().y, 4.0f, 1e-5f);
  // A filter's own mesh is a copy: the shared shape stays a cube.
  MeshFilter* filter = o.GetComponent<MeshFilter>();
  // Must be read before GetMesh(), because afterwards SharedMesh() returns the own copy, as the
  // last check shows.
  Mesh* shared = filter->SharedMesh();
  Mesh& own = filter->GetMesh();
  EXPECT_NE(&own, shared);
  own.Clear();
  EXPECT_EQ(filter->SharedMesh(), &own);
}

TEST(SkinnedMeshRendererTest, BakingFollowsTheBonesByWeight) {
  World world;
  SceneObject& root = world.CreateObject("Body");
  SceneObject& hip = world.CreateObject("Hip", root.GetTransform());
  SceneObject& hand = world.CreateObject("Hand", root.GetTransform());
  hand.GetTransform().SetLocalPosition(Vector3(0, 1, 0));
  auto mesh = std::make_shared<Mesh>();
  const Vector3 verts[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  mesh->SetVertices(verts);
  const int tris[] = {0, 1, 2};
  mesh->SetTriangles(tris);
  // No index is set: w0 relies on boneIndex starting at zero, which is the hip.
  BoneWeight w0;
  w0.weight = {1, 0, 0, 0};
  BoneWeight w1;
  w1.boneIndex = {1, 0, 0, 0};
  w1.weight = {1, 0, 0, 0};
  BoneWeight half;
  half.boneIndex = {0, 1, 0, 0};
  half.weight = {0.5f, 0.5f, 0, 0};
  const BoneWeight weights[] = {w0, w1, half};
  mesh->SetBoneWeights(weights);
  // Bind poses: each bone's world-to-local at bind time.
  const Matrix4x4 binds[] = {glm::inverse(hip.GetTransform().LocalToWorldMatrix()),
                             glm::inverse(hand.GetTransform().LocalToWorldMatrix())};
  // Must be taken before the hand is moved, and in the order of skin.bones, as a weight's
  // boneIndex picks from both lists.
  mesh->SetBindposes(binds);
  SkinnedMeshRenderer& skin = root.AddComponent<SkinnedMeshRenderer>();
  skin.SetSharedMesh(mesh);
  skin.bones = {Ref<Transform>(hip.GetTransform()), Ref<Transform>(hand.GetTransform())};

  hand.GetTransform().SetLocalPosition(Vector3(0, 3, 0));  // the hand moves up by 2
  Mesh baked;
  // Each vertex goes into a bone's space by its bind pose, out again by the bone's present matrix,
  // and the results are mixed by weight. The root stays at the origin, so its local space and
  // world space are the same here.
  skin.BakeMesh(baked);
  ASSERT_EQ(baked.VertexCount(), 3);
  EXPECT_EQ(baked.Vertices()[0], Vector3(0, 0, 0));
  // The bind pose takes (0, 1, 0) to the hand's own origin, which now stands at y = 3.
  EXPECT_EQ(baked.Vertices()[1], Vector3(0, 3, 0));
  // The hip leaves it at (1, 1, 0) and the hand takes it to (1, 3, 0); half of each gives (1, 2,
  // 0).
  EXPECT_EQ(baked.Vertices()[2], Vector3(1, 2, 0));  // half way
  EXPECT_EQ(baked.Triangles().size(), 3u);
  // A bone that is gone leaves its vertices in the bind pose.
  world.DestroyImmediate(hand);
  // Baking into the same mesh replaces the earlier result. The renderer keeps its bones as Ref, so
  // it can tell that the hand is gone.
  skin.BakeMesh(baked);
  EXPECT_EQ(baked.Vertices()[1], Vector3(0, 1, 0));
}

TEST(LineRendererTest, PositionsWidthsAndColours) {
  World world;
  SceneObject& o = world.CreateObject("Line");
  o.GetTransform().SetPosition(Vector3(0, 10, 0));
  LineRenderer& line = o.AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(1, Vector3(1, 0, 0));
  line.SetPosition(7, Vector3(9, 9, 9));  // ignored
  EXPECT_EQ(line.GetPosition(1), Vector3(1, 0, 0));
  // Reading past the end gives zero, and the ignored write has not made the line longer.
  EXPECT_EQ(line.GetPosition(7), Vector3(0));
  line.SetPositionCount(2);
  EXPECT_EQ(line.PositionCount(), 2);
  line.startWidth = 1.0f;
  line.endWidth = 0.0f;
  line.startColor = Color::White();
  line.endColor = Color::Black();
  // The width runs linearly from start to end: 1 + (0 - 1) * 0.25 = 0.75.
  EXPECT_FLOAT_EQ(line.WidthAt(0.25f), 0.75f);
  EXPECT_EQ(line.ColorAt(1.0f), Color::Black());
  line.useWorldSpace = false;
  // Positions now count as local, so the object's y of 10 is added. Point 1 has also survived the
  // cut from three points to two.
  EXPECT_EQ(line.WorldPosition(1), Vector3(1, 10, 0));
}

}  // namespace
