/*
 * Checks closest-point queries on collision meshes, from a single triangle up to a field of
 * 10,000. The fixture puts a mesh collider and a holder on an object; a test sets the object's
 * pose, steps the world once so that the holder starts, and then queries it in world space.
 * Expected points are worked out by hand for the small meshes. The static triangle routine is
 * measured against dense sampling, and then serves as the brute-force reference for the tree
 * search. The remaining tests cover which holders share a tree, what a holder does without a
 * collision mesh, and a scaled mesh lying away from its pivot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "framework/motion/TriangleTreeMgr.h"
#include "tests/framework/motion/TestMeshes.h"

namespace {

using Daruvex::Mesh::TriangleTreeMgr;
using engine::Vector3;

// The assertion on the optional returns from this helper before an empty one is read, but it does
// not end the calling test. A caller that loops has to look at HasFailure() itself.
void ExpectNear(const std::optional<Vector3>& actual, const Vector3& expected, float tol, const std::string& what) {
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(actual->x, expected.x, tol) << what;
  EXPECT_NEAR(actual->y, expected.y, tol) << what;
  EXPECT_NEAR(actual->z, expected.z, tol) << what;
}

class TriangleTreeMgrTest : public ::testing::Test {
 protected:
  TriangleTreeMgrTest() { engine::PhysicsWorld::Of(world); }

  // An object with a mesh collider and a holder; the holder starts at the next frame.
  TriangleTreeMgr& Holder(const char* name, std::shared_ptr<const engine::TriangleList> mesh,
                          const Vector3& position = Vector3(0.0f)) {
    // The collider gets its mesh before the holder is added, and `mesh` may be null. The returned
    // reference belongs to the world's object and is dead once that object is destroyed.
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<engine::MeshCollider>().SetMesh(std::move(mesh));
    return o.AddComponent<TriangleTreeMgr>();
  }

  engine::World world;
};

TEST_F(TriangleTreeMgrTest, ClosestPointOnAQuad) {
  // A 4 x 4 quad at height 1 over the origin.
  TriangleTreeMgr& quad = Holder("quad", test::GridMesh(2, 2, 2.0f, [](float, float) { return 0.0f; }),
                                 Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_FALSE(quad.ClosestPointOn(Vector3(0.0f, 1.5f, 0.0f), 1.0f, false, false).has_value())
      << "no tree before the start";
  world.Step();
  // The quad spans -2..2 in x and z, so a point past the border is clamped on each axis: (-2.4,
  // 1.2, 2.3) gives (-2, 1, 2), about 0.54 away and inside the radius of 1.
  const struct {
    const char* name;
    Vector3 to;
    float radius;
    Vector3 expected;
  } cases[] = {
      {"above the middle", {0.3f, 1.5f, -0.2f}, 1.0f, {0.3f, 1.0f, -0.2f}},
      {"below the middle", {1.0f, 0.2f, 1.0f}, 1.0f, {1.0f, 1.0f, 1.0f}},
      {"beyond an edge", {2.5f, 1.3f, 0.5f}, 1.0f, {2.0f, 1.0f, 0.5f}},
      {"beyond a corner", {-2.4f, 1.2f, 2.3f}, 1.0f, {-2.0f, 1.0f, 2.0f}},
  };
  for (const auto& c : cases) ExpectNear(quad.ClosestPointOn(c.to, c.radius, true, false), c.expected, 1e-5f, c.name);
  EXPECT_FALSE(quad.ClosestPointOn(Vector3(0.0f, 6.0f, 0.0f), 0.5f, false, false).has_value())
      << "a sphere that meets no leaf";
}

TEST_F(TriangleTreeMgrTest, NearestTriangleWithoutAreaIsItsOwnPoint) {
  // A triangle shrunk to a point 0.3 over a quad: it has no plane to project on.
  auto mesh = test::GridMesh(2, 2, 2.0f, [](float, float) { return 0.0f; });
  // Taken before the append, so it is the index the new vertex receives.
  const auto tip = static_cast<uint32_t>(mesh->vertices.size());
  mesh->vertices.emplace_back(0.5f, 0.3f, 0.5f);
  mesh->indices.insert(mesh->indices.end(), {tip, tip, tip});
  TriangleTreeMgr& h = Holder("spike", mesh);
  world.Step();
  // The query is 0.2 above the point and 0.5 above the quad, so the triangle without area must
  // win.
  ExpectNear(h.ClosestPointOn(Vector3(0.5f, 0.5f, 0.5f), 1.0f, false, false), Vector3(0.5f, 0.3f, 0.5f), 1e-6f,
             "the point, not the query");
}

TEST_F(TriangleTreeMgrTest, ClosestPointOnTriangleAgreesWithDenseSampling) {
  engine::Random rng(11);
  // Steps u and v in eightieths with u + v <= 1, which covers the corners and edges. Each sample
  // lies on the triangle, so the result can overestimate the true distance but, rounding aside,
  // never fall below it.
  const auto sampledDistance = [](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p) {
    constexpr int kSteps = 80;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; i + j <= kSteps; ++j) {
        const float u = static_cast<float>(i) / kSteps, v = static_cast<float>(j) / kSteps;
        best = std::min(best, glm::length(a + (b - a) * u + (c - a) * v - p));
      }
    }
    return best;
  };
  for (int n = 0; n < 300; ++n) {
    Vector3 a = rng.InsideUnitSphere() * 3.0f, b = rng.InsideUnitSphere() * 3.0f, c = rng.InsideUnitSphere() * 3.0f;
    switch (n % 5) {
      case 1: c = a + (b - a) * rng.Range(-0.5f, 1.5f); break;  // collinear
      case 2: b = a; break;                                     // two corners meet
      case 3: b = c = a; break;                                 // a point
      default: break;
    }
    const Vector3 p = rng.InsideUnitSphere() * 5.0f;
    const Vector3 r = TriangleTreeMgr::ClosestPointOnTriangleToPoint(a, b, c, p);
    const float longest = std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
    // A spot on the triangle is at most one grid step from some sample, and a step is no longer
    // than the longest side over 80. A side of 4 gives 0.05, plus 1e-4 for rounding.
    const float resolution = longest / 80.0f + 1e-4f;
    const float sampled = sampledDistance(a, b, c, p);
    EXPECT_LE(glm::length(r - p), sampled + 1e-4f) << "triangle " << n << ": not the closest";
    EXPECT_GE(glm::length(r - p), sampled - resolution) << "triangle " << n << ": closer than the triangle";
    // The right distance alone is not enough: a point mirrored to the other side of `p` would have
    // it too. This bounds how far `r` itself lies from the triangle.
    EXPECT_LE(sampledDistance(a, b, c, r), resolution) << "triangle " << n << ": off the triangle";
  }
}

TEST_F(TriangleTreeMgrTest, TenThousandTrianglesAgreeWithBruteForce) {
  // A rolling height field of 10,000 triangles, turned and moved, and scaled evenly (searched in
  // mesh space) or stretched (searched in world space). The brute force searches every triangle
  // in the same space, so that rounding cannot tell two equally near spots apart differently.
  const auto hills = [](float x, float z) { return 2.0f * std::sin(x * 0.4f) * std::cos(z * 0.3f); };
  const auto mesh = test::GridMesh(100, 50, 1.0f, hills);
  ASSERT_EQ(mesh->TriangleCount(), 10000);
  const struct {
    const char* name;
    Vector3 scale;
    bool meshSpace;
    int points;
  } cases[] = {{"scaled evenly", Vector3(1.5f), true, 1000}, {"stretched", Vector3(1.5f, 1.0f, 0.8f), false, 300}};
  for (const auto& c : cases) {
    TriangleTreeMgr& field = Holder("field", mesh, Vector3(3.0f, -2.0f, 7.0f));
    engine::Transform& t = field.GetTransform();
    t.SetRotation(engine::Euler(0.0f, 35.0f, 0.0f));
    t.SetLocalScale(c.scale);
    world.Step();
    std::vector<Vector3> vertices;
    for (const Vector3& v : mesh->vertices) vertices.push_back(c.meshSpace ? v : t.TransformPoint(v));
    const auto& ix = mesh->indices;
    engine::Random rng(5);
    for (int n = 0; n < c.points; ++n) {
      // The field spans -50..50 by -25..25, so some queries fall up to one unit outside its
      // border.
      const float x = rng.Range(-51.0f, 51.0f), z = rng.Range(-26.0f, 26.0f);
      const Vector3 to = t.TransformPoint(Vector3(x, hills(x, z) + rng.Range(-1.0f, 1.0f), z));
      // An even scale multiplies all distances alike, so the nearest spot in mesh space is also
      // nearest in the world. A stretch can swap the order: with (1.5, 1, 0.8), an offset of 1
      // along x becomes 1.5, while 1.1 along z becomes 0.88.
      const Vector3 query = c.meshSpace ? t.InverseTransformPoint(to) : to;
      Vector3 brute(0.0f);
      float best = std::numeric_limits<float>::max();
      for (int i = 0; i < mesh->TriangleCount(); ++i) {
        const Vector3 p = TriangleTreeMgr::ClosestPointOnTriangleToPoint(vertices[ix[3 * i]], vertices[ix[3 * i + 1]],
                                                                          vertices[ix[3 * i + 2]], query);
        if (const float d = glm::length(p - query); d < best) {
          best = d;
          brute = p;
        }
      }
      if (c.meshSpace) brute = t.TransformPoint(brute);
      // With the nearest spot beyond the search radius, an empty answer would be no error of the
      // tree, and the comparison below would mean nothing.
      ASSERT_LT(glm::length(brute - to), 2.5f) << "the sphere must reach the mesh";
      ExpectNear(field.ClosestPointOn(to, 2.5f, false, false), brute, 1e-4f,
                 std::string(c.name) + ", point " + std::to_string(n));
      // Stops at the first mismatch, since a failure inside ExpectNear only leaves the helper.
      if (HasFailure()) return;
    }
    // Both cases place their field at the same position, so the first goes before the second is
    // made. `field` and `t` dangle from here on.
    world.DestroyImmediate(field.GetSceneObject());
  }
}

TEST_F(TriangleTreeMgrTest, OneTreePerCollisionMesh) {
  const auto shared = test::BoxMesh(Vector3(2.0f));
  TriangleTreeMgr& a = Holder("a", shared);
  TriangleTreeMgr& b = Holder("b", shared, Vector3(10.0f, 0.0f, 0.0f));
  // The same render mesh over different collision meshes: trees of their own.
  TriangleTreeMgr& c = Holder("c", test::BoxMesh(Vector3(4.0f)), Vector3(20.0f, 0.0f, 0.0f));
  const auto cube = engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE);
  // Only `a` and `c` get the render mesh. `a` must still share its tree with `b`, which has none,
  // and not with `c`, which has the same one.
  for (TriangleTreeMgr* h : {&a, &c}) h->GetSceneObject().AddComponent<engine::MeshFilter>().SetSharedMesh(cube);
  world.Step();
  // Two missing trees would compare equal below, so a real one is required first.
  ASSERT_NE(a.Tree(), nullptr);
  EXPECT_EQ(a.Tree(), b.Tree());
  EXPECT_EQ(a.MeshId(), shared->GetInstanceID());
  EXPECT_EQ(TriangleTreeMgr::CachedTree(a.MeshId()), a.Tree());
  EXPECT_NE(c.Tree(), a.Tree());
  // The shared tree must answer in the pose of the holder asked: `b` stands at x = 10, and its top
  // face is at y = 1, 2 below the query.
  ExpectNear(b.ClosestPointOn(Vector3(10.0f, 3.0f, 0.0f), 2.5f, false, false), Vector3(10.0f, 1.0f, 0.0f), 1e-5f, "b");
  ExpectNear(c.ClosestPointOn(Vector3(20.0f, 3.0f, 0.0f), 2.5f, false, false), Vector3(20.0f, 2.0f, 0.0f), 1e-5f, "c");
}

TEST_F(TriangleTreeMgrTest, HolderWithoutACollisionMeshDisablesItself) {
  engine::LogCapture log;
  // A render mesh alone, and a mesh collider without a mesh.
  engine::SceneObject& shown = world.CreateObject("shown");
  shown.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE));
  auto& a = shown.AddComponent<TriangleTreeMgr>();
  auto& b = Holder("empty", nullptr);
  world.Step();
  // One error from each of the two holders.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "[Tressil] No MeshFilter.sharedMesh object found"), 2);
  for (TriangleTreeMgr* h : {&a, &b}) {
    EXPECT_FALSE(h->Enabled());
    EXPECT_FALSE(h->ClosestPointOn(Vector3(0.0f), 5.0f, false, false).has_value());
  }
}

TEST_F(TriangleTreeMgrTest, ScaledObjectWithItsPivotOffTheMeshFindsEveryFace) {
  // A 2-unit cube centred 6 units from the mesh origin, on an object scaled by one half.
  auto mesh = test::BoxMesh(Vector3(2.0f));
  // Moves the cube to x 5..7 in the mesh, which the scale of one half turns into 2.5..3.5.
  for (Vector3& v : mesh->vertices) v += Vector3(6.0f, 0.0f, 0.0f);
  TriangleTreeMgr& h = Holder("offset", mesh);
  h.GetTransform().SetLocalScale(Vector3(0.5f));
  world.Step();
  // In the world the cube spans x 2.5..3.5, y and z -0.5..0.5.
  const struct {
    const char* name;
    Vector3 to;
    Vector3 expected;
  } faces[] = {
      {"far face", {3.8f, 0.1f, 0.0f}, {3.5f, 0.1f, 0.0f}},
      {"near face", {2.2f, 0.0f, 0.2f}, {2.5f, 0.0f, 0.2f}},
      {"top", {3.0f, 0.9f, 0.1f}, {3.0f, 0.5f, 0.1f}},
  };
  // The radius is in world units and equals 0.9 in the mesh's. The far face is 0.3 away in the
  // world, 0.6 in the mesh, so a search using 0.45 unconverted in mesh space would miss it.
  for (const auto& f : faces) ExpectNear(h.ClosestPointOn(f.to, 0.45f, false, false), f.expected, 1e-5f, f.name);
}

}  // namespace
