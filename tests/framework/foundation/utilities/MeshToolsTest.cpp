/*
 * Checks the meshes and lines that MeshTools builds, using shapes small enough to work out by
 * hand. The cone and frustum tests rely on one vertex layout: the ring at z = 0, then the ring at
 * z = length, first for the outside and then again for the inside. The array tests refill an
 * existing mesh and check what is replaced and what survives refused input. The line tests add a
 * physics world and a LineRenderer, because a curve stops at the first collider its segments meet.
 * World and tools come from the shared fixture, and each test gets a fresh world.
 */
#include "framework/foundation/utilities/MeshTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"

namespace {

using Daruvex::Utilities::MeshTools;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

// Compares each component separately, so a failure shows which axis is off; what names the case
// when the call sits in a loop.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// Distance from the z axis, around which the shapes are built; z is left out on purpose, so an
// apex gives 0 at whatever height it lies.
float RadiusOf(const Vector3& v) { return std::hypot(v.x, v.y); }

class MeshToolsTest : public ::testing::Test {
 protected:
  engine::World world;
  MeshTools& tools = *MeshTools::Instance();
};

// ---- Cones and frustums ---------------------------------------------------------------------

struct ShapeCase {
  const char* name;
  // A plain function pointer: the lambdas in the table can convert to it only because they capture
  // nothing, which is why the tools are passed in as an argument.
  std::shared_ptr<Mesh> (*make)(MeshTools&);
  int vertices;
  int indices;
};

// With n around, a surface has 2n vertices. A frustum side is a quad of two triangles, a cone side
// a single triangle. So the frustum of 8 with both surfaces has 2 x 8 x 2 = 32 vertices and 8 x 6
// x 2 = 96 indices, while the cone of 4 has 8 and 4 x 3 = 12. Counts of zero or less, or no
// surface at all, still give a mesh, only an empty one.
TEST_F(MeshToolsTest, ShapesHaveTheirVertexAndIndexCounts) {
  const ShapeCase cases[] = {
      {"cone by angle 90, length 2, 4 around", [](MeshTools& t) { return t.MakeConeByAngle(90.0f, 2.0f, 4); }, 8, 12},
      {"frustum of 8, both surfaces", [](MeshTools& t) { return t.MakeFrustum(8, 1.0f, 2.0f, 3.0f, true, true); }, 32,
       96},
      {"cone inside only", [](MeshTools& t) { return t.MakeConeByRadius(1.0f, 1.0f, 6, false, true); }, 12, 18},
      {"apex at the far end, both",
       [](MeshTools&) { return MeshTools::MakeConeOrFrustum(5, 1.0f, 0.0f, 2.0f, 0.0f, true, true); }, 20, 30},
      {"no vertices", [](MeshTools& t) { return t.MakeFrustum(0); }, 0, 0},
      {"negative vertices", [](MeshTools& t) { return t.MakeConeByAngle(30.0f, 1.0f, -3); }, 0, 0},
      {"no surface", [](MeshTools& t) { return t.MakeFrustum(8, 1.0f, 1.0f, 1.0f, false, false); }, 0, 0},
  };
  for (const ShapeCase& c : cases) {
    const std::shared_ptr<Mesh> mesh = c.make(tools);
    // Fatal, unlike the checks after it, because those dereference the mesh.
    ASSERT_NE(mesh, nullptr) << c.name;
    EXPECT_EQ(mesh->VertexCount(), c.vertices) << c.name;
    EXPECT_EQ(static_cast<int>(mesh->Triangles().size()), c.indices) << c.name;
    EXPECT_EQ(static_cast<int>(mesh->Normals().size()), c.vertices) << c.name;
    EXPECT_EQ(static_cast<int>(mesh->Uvs().size()), c.vertices) << c.name;
  }
}

TEST_F(MeshToolsTest, AConeByAngleHasItsApexAtTheOriginAndItsBaseAtTheLength) {
  const std::shared_ptr<Mesh> cone = tools.MakeConeByAngle(90.0f, 2.0f, 4);
  const std::vector<Vector3>& v = cone->Vertices();
  for (int i = 0; i < 4; ++i) {
    // The apex is stored once per side rather than once in all, so each side can have its own
    // normal and u there.
    ExpectNear(v[i], Vector3(0.0f), "apex " + std::to_string(i));
    EXPECT_NEAR(RadiusOf(v[4 + i]), 2.0f, 1e-5f) << "base " << i;  // tan 45 degrees x 2
    EXPECT_FLOAT_EQ(v[4 + i].z, 2.0f);
    // The ring starts on +x and turns towards +y: i = 1 gives a quarter turn, so the vertex is (0,
    // 2, 2).
    const float theta = static_cast<float>(i) * 2.0f * kPi / 4.0f;
    ExpectNear(v[4 + i], Vector3(2.0f * std::cos(theta), 2.0f * std::sin(theta), 2.0f), "base " + std::to_string(i));
    // u takes the values 0, 0.25, 0.5 and 0.75 but never 1, since the ring has no extra vertex to
    // close the seam. v is 1 at the apex and 0 at the base.
    EXPECT_EQ(cone->Uvs()[i], Vector2(static_cast<float>(i) / 4.0f, 1.0f));
    EXPECT_EQ(cone->Uvs()[4 + i], Vector2(static_cast<float>(i) / 4.0f, 0.0f));
  }
}

// Every shape kind, both surfaces: unit normals, outside normals leaning out of the axis with z
// = -sin(slope), and every triangle wound so that it faces the way its vertex normals do.
TEST_F(MeshToolsTest, NormalsAndWindingAgreeForEveryShapeKind) {
  struct Kind {
    const char* name;
    float r0, r1, length;
  };
  const Kind kinds[] = {
      {"frustum widening", 1.0f, 2.0f, 3.0f},
      {"frustum narrowing", 2.0f, 0.5f, 1.0f},
      {"cylinder", 1.0f, 1.0f, 2.0f},
      {"apex at z = 0", 0.0f, 1.5f, 2.0f},
      {"apex at z = length", 1.5f, 0.0f, 2.0f},
  };
  constexpr int n = 6;
  for (const Kind& k : kinds) {
    const std::shared_ptr<Mesh> mesh = MeshTools::MakeConeOrFrustum(n, k.r0, k.r1, k.length, 0.0f, true, true);
    const std::vector<Vector3>& v = mesh->Vertices();
    const std::vector<Vector3>& normals = mesh->Normals();
    // Positive when the shape widens with z. From 1 to 2 over a length of 3 it is atan(1/3), so
    // the outside normals have z of about -0.316; narrowing from 2 to 0.5 over 1 turns the sign
    // and gives about +0.832.
    const float slope = std::atan((k.r1 - k.r0) / k.length);
    for (int j = 0; j < 2 * n; ++j) {
      const std::string what = std::string(k.name) + " vertex " + std::to_string(j);
      EXPECT_NEAR(glm::length(normals[j]), 1.0f, 1e-5f) << what;
      EXPECT_NEAR(normals[j].z, -std::sin(slope), 1e-5f) << what;
      // The inside repeats the outside's vertices and uvs with negated normals.
      ExpectNear(v[2 * n + j], v[j], what);
      EXPECT_EQ(mesh->Uvs()[2 * n + j], mesh->Uvs()[j]) << what;
      ExpectNear(normals[2 * n + j], -normals[j], what);
      // Place around the ring, the same for both rings: with n = 6, vertex 8 is number 2 of the
      // second ring.
      const int i = j % n;
      // The exact comparison works because a radius of 0 times any sine or cosine is exactly 0.
      const bool apex = RadiusOf(v[j]) == 0.0f;
      // Ring vertices face away from the axis; an apex vertex faces the middle of its triangle.
      const float theta = (static_cast<float>(i) + (apex ? 0.5f : 0.0f)) * 2.0f * kPi / n;
      ExpectNear(normals[j], Vector3(std::cos(slope) * std::cos(theta), std::cos(slope) * std::sin(theta),
                                     -std::sin(slope)),
                 what);
    }
    const std::vector<int>& t = mesh->Triangles();
    const std::size_t half = t.size() / 2;
    for (std::size_t f = 0; f < t.size(); f += 3) {
      // The cross product points to the side from which the triangle counts as its front. The
      // inside has negated normals, so its triangles pass only if their corners run in the
      // opposite order.
      const Vector3 face = glm::cross(v[t[f + 1]] - v[t[f]], v[t[f + 2]] - v[t[f]]);
      // The sum is not normalised, as only the sign of the dot product matters. The strict
      // comparison also fails a triangle without area.
      const Vector3 facing = normals[t[f]] + normals[t[f + 1]] + normals[t[f + 2]];
      EXPECT_GT(glm::dot(face, facing), 0.0f) << k.name << " triangle " << f / 3;
      // Outside triangles come first and use the outside vertices; the inside ones follow.
      const int lowest = f < half ? 0 : 2 * n;
      for (int c = 0; c < 3; ++c) {
        EXPECT_GE(t[f + c], lowest) << k.name << " triangle " << f / 3;
        EXPECT_LT(t[f + c], lowest + 2 * n) << k.name << " triangle " << f / 3;
      }
    }
  }
}

TEST_F(MeshToolsTest, AnInsideOnlyConeStartsAtTheFirstVertexAndFacesTheAxis) {
  const std::shared_ptr<Mesh> cone = tools.MakeConeByRadius(1.0f, 1.0f, 6, false, true);
  ASSERT_EQ(cone->VertexCount(), 12);
  // Starts at the base ring: vertices 0 to 5 are the apex, where x and y are 0 and the dot product
  // could not tell inwards from outwards.
  for (int i = 6; i < 12; ++i) {
    const Vector3& p = cone->Vertices()[i];
    const Vector3& normal = cone->Normals()[i];
    EXPECT_LT(p.x * normal.x + p.y * normal.y, 0.0f) << "vertex " << i;
    EXPECT_GT(normal.z, 0.0f) << "vertex " << i;  // a widening cone's inside faces forward
  }
  // Without an outside there is nothing to skip, so the inside must not keep the offset of 2n,
  // which would give indices from 12 on.
  for (int index : cone->Triangles()) EXPECT_LT(index, 12);
}

// The slope is a difference of radii over the length, here 1 / 0, so this is the case where a
// division could spoil the normals.
TEST_F(MeshToolsTest, AFlatFrustumOfNoLengthIsBuiltWithoutNaNs) {
  const std::shared_ptr<Mesh> ring = tools.MakeFrustum(4, 1.0f, 2.0f, 0.0f);
  for (const Vector3& normal : ring->Normals()) {
    EXPECT_FALSE(std::isnan(normal.x) || std::isnan(normal.y) || std::isnan(normal.z));
  }
}

// ---- Meshes from arrays ---------------------------------------------------------------------

TEST_F(MeshToolsTest, MakeMeshRefillsAMeshAndIgnoresDegenerateInput) {
  const std::vector<Vector3> quad{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  const std::vector<Vector2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const std::vector<engine::Color> colors(4, engine::Color::Red());

  // One mesh serves the whole test: each later step is checked against what the earlier ones left
  // in it.
  Mesh mesh;
  tools.MakeMesh(&mesh, quad, triangles, uvs, colors);
  ASSERT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(mesh.Triangles(), triangles);
  EXPECT_EQ(mesh.Uvs(), uvs);
  EXPECT_EQ(mesh.Colors(), colors);
  ASSERT_EQ(mesh.Normals().size(), 4u);
  // The first triangle shows the winding rule: (0, 1, 0) cross (1, 1, 0) is (0, 0, -1).
  ExpectNear(mesh.Normals()[0], Vector3(0, 0, -1), "clockwise from the front faces -z");
  EXPECT_EQ(mesh.Tangents().size(), 4u);
  ExpectNear(mesh.GetBounds().Max(), Vector3(1, 1, 0), "bounds");

  // Degenerate or missing input leaves the mesh as it was.
  const std::vector<Vector3> two{{5, 5, 5}, {6, 6, 6}};
  tools.MakeMesh(&mesh, two, std::vector<int>{0, 1, 0});
  tools.MakeMesh(&mesh, quad, std::vector<int>{});
  // The casts choose the overload; a bare nullptr would fit the mesh and the filter version
  // equally well.
  tools.MakeMesh(static_cast<Mesh*>(nullptr), quad, triangles);
  tools.MakeMesh(static_cast<engine::MeshFilter*>(nullptr), quad, triangles);
  EXPECT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(mesh.Triangles(), triangles);
  EXPECT_EQ(mesh.Colors(), colors);

  // A refill without uvs or colours drops the old ones.
  tools.MakeMesh(&mesh, quad, std::vector<int>{0, 1, 2});
  EXPECT_EQ(mesh.Triangles().size(), 3u);
  EXPECT_TRUE(mesh.Uvs().empty());
  EXPECT_TRUE(mesh.Colors().empty());
}

TEST_F(MeshToolsTest, MakeMeshOnAFilterChangesOnlyItsOwnInstance) {
  const std::shared_ptr<Mesh> shared = engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE);
  // Taken before the filter is changed, so that the last check can tell whether the cube was
  // written to.
  const int sharedVertices = shared->VertexCount();
  auto& filter = world.CreateObject("trail").AddComponent<engine::MeshFilter>();
  filter.SetSharedMesh(shared);

  const std::vector<Vector3> tri{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  tools.MakeMesh(&filter, tri, std::vector<int>{0, 1, 2});
  // The filter now hands out a mesh of its own with the triangle's 3 vertices, while the cube it
  // was given keeps its count.
  EXPECT_EQ(filter.SharedMesh()->VertexCount(), 3);
  EXPECT_EQ(shared->VertexCount(), sharedVertices);
}

// ---- Polylines ------------------------------------------------------------------------------

class MeshToolsLineTest : public MeshToolsTest {
 protected:
  // A wall across x = 3, 1 thick, from y -5 to 5.
  engine::SceneObject& AddWall() {
    auto& wall = world.CreateObject("wall").AddComponent<engine::BoxCollider>();
    wall.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    wall.SetSize(Vector3(1.0f, 10.0f, 10.0f));
    return wall.GetSceneObject();
  }
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  // The world owns the renderer, and the base fixture's world is built before these members, so
  // they may use it in their initialisers.
  engine::LineRenderer& line = world.CreateObject("line").AddComponent<engine::LineRenderer>();
  // Spaced 2 apart, so the wall's near face at x = 2.5 falls inside the segment from 2 to 4 and
  // not on a point.
  const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}};
};

TEST_F(MeshToolsLineTest, DrawLineSpacesItsPointsEvenlyAndDrawsAtLeastTwo) {
  // One point cannot make a line, so a count of 1 is raised to 2 and both ends are drawn.
  tools.DrawLine(line, Vector3(0, 0, 0), Vector3(4, 2, 0), 1);
  ASSERT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(line.GetPosition(1), Vector3(4, 2, 0));

  tools.DrawLine(line, Vector3(0, 0, 0), Vector3(4, 2, 0), 5);
  ASSERT_EQ(line.PositionCount(), 5);
  // Five points make four gaps, so each step is (4, 2, 0) / 4 = (1, 0.5, 0).
  for (int i = 0; i < 5; ++i) ExpectNear(line.GetPosition(i), Vector3(1.0f * i, 0.5f * i, 0.0f), "point");
}

TEST_F(MeshToolsLineTest, ACurveEndsAtTheFirstObstacleUnlessCollisionIsOff) {
  AddWall();
  tools.DrawCurve(line, points);
  // The points at 0 and 2 stay, the hit replaces the one at 4, and those at 6 and 8 are dropped.
  ASSERT_EQ(line.PositionCount(), 3);
  EXPECT_EQ(line.GetPosition(1), points[1]);
  ExpectNear(line.GetPosition(2), Vector3(2.5f, 0.0f, 0.0f), "the wall's near face");

  tools.DrawCurve(line, points, false);
  EXPECT_EQ(line.Positions(), points);

  tools.DrawLine(line, Vector3(0, 0, 0), Vector3(8, 0, 0), 3);  // one segment from 4 to 8
  // The points would be at x = 0, 4 and 8. The wall stands between the first two, so the second
  // becomes the hit and the third is dropped. DrawLine thus tests for obstacles without being
  // asked to.
  ASSERT_EQ(line.PositionCount(), 2);
  ExpectNear(line.GetPosition(1), Vector3(2.5f, 0.0f, 0.0f), "the wall's near face");
}

TEST_F(MeshToolsLineTest, ACurveIsNotCutByWhatRaysIgnoreOrByAPointRepeated) {
  AddWall().SetLayer(engine::Layers::kIgnoreRaycast);
  // The first segment has no length and so no direction to cast along; it must neither end the
  // curve nor lose a point. The second passes straight through the wall, which is on the ignored
  // layer.
  const std::vector<Vector3> repeated{{0, 0, 0}, {0, 0, 0}, {8, 0, 0}};
  tools.DrawCurve(line, repeated);
  EXPECT_EQ(line.Positions(), repeated);
}

}  // namespace
