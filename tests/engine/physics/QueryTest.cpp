/*
 * Builds small scenes through the PhysicsFixture helpers and checks what ray, line and sphere
 * casts, overlap tests and closest-point calls report about them. Colliders stand at round
 * coordinates, so expected distances can be worked out by hand, and hits are identified by
 * comparing pointers with the references the helpers return. The RayByKindTest cases run once per
 * row of a table, with the test parameter as row index. Many tests change a layer, flag, transform
 * or enabled state and query again without stepping the world, which pins that queries see such
 * changes at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine::test {
namespace {

using QueryTest = PhysicsFixture;

// Each kind of collider placed at the origin with a front face (or surface) at z = -0.5 or -1.
struct KindCase {
  // Shown in failure messages and, with spaces replaced, used as the suffix of the gtest case
  // name, so names must stay distinct.
  const char* name;
  // Builds the collider in the fixture passed in, so each test gets a fresh one in its own world.
  std::function<Collider&(PhysicsFixture&)> make;
  float nearSurfaceZ;  // where a ray along +z from far away hits
};

// The parameter is an index into the table in KindAt; a new row there also needs a larger Range in
// the instantiation below.
class RayByKindTest : public PhysicsFixture, public ::testing::WithParamInterface<int> {};

// The table is a function-local static, built on the first call, so it is ready whenever gtest
// asks for a case name. The index must be 0 to 4, as operator[] does no range check.
const KindCase& KindAt(int i) {
  static const std::vector<KindCase> kCases = {
      {"box", [](PhysicsFixture& f) -> Collider& { return f.Box("k", Vector3(0.0f), Vector3(1.0f)); }, -0.5f},
      {"sphere", [](PhysicsFixture& f) -> Collider& { return f.Sphere("k", Vector3(0.0f), 0.5f); }, -0.5f},
      {"capsule", [](PhysicsFixture& f) -> Collider& { return f.Capsule("k", Vector3(0.0f), 0.5f, 2.0f); }, -0.5f},
      {"mesh", [](PhysicsFixture& f) -> Collider& { return f.Mesh("k", Vector3(0.0f), PhysicsFixture::Cube()); }, -0.5f},
      {"convex mesh", [](PhysicsFixture& f) -> Collider& { return f.Mesh("k", Vector3(0.0f), PhysicsFixture::Cube(), true); }, -0.5f},
  };
  return kCases[i];
}

TEST_P(RayByKindTest, HitsFromOutsideWithPointNormalAndDistance) {
  Collider& c = KindAt(GetParam()).make(*this);
  const auto hit = physics.RayCast(Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f);
  // Fatal on purpose: the lines below dereference the optional.
  ASSERT_TRUE(hit.has_value()) << KindAt(GetParam()).name;
  EXPECT_EQ(hit->GetCollider(), &c);
  EXPECT_NEAR(hit->point.z, KindAt(GetParam()).nearSurfaceZ, 1e-4f);
  // The origin lies 5 in front of z = 0, so a surface at -0.5 gives 5 + (-0.5) = 4.5.
  EXPECT_NEAR(hit->distance, 5.0f + KindAt(GetParam()).nearSurfaceZ, 1e-4f);
  // The normal points back towards the ray's origin, against its direction.
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

// From inside, a ray can meet the surface just on its way out, and that exit must not count as a
// hit for any of the kinds, triangle meshes included.
TEST_P(RayByKindTest, StartingInsideDoesNotHit) {
  KindAt(GetParam()).make(*this);
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f).has_value())
      << KindAt(GetParam()).name;
  // This origin is off centre but still inside all five shapes (about 0.17 from the middle,
  // against 0.5 to the nearest surface). The direction is oblique and not of unit length.
  EXPECT_FALSE(physics.RayCast(Vector3(0.1f, 0.1f, 0.1f), Vector3(1.0f, 0.3f, -0.2f), 100.0f).has_value())
      << KindAt(GetParam()).name;
}

TEST_P(RayByKindTest, RayShorterThanTheGapMisses) {
  KindAt(GetParam()).make(*this);
  // The gap to the surface is 4.5, so a limit of 4 ends the ray 0.5 short.
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f), 4.0f).has_value());
}

TEST_P(RayByKindTest, TriggerIsIgnoredUnlessAsked) {
  Collider& c = KindAt(GetParam()).make(*this);
  // Set after the collider was made, so the query has to go by the current flag.
  c.SetIsTrigger(true);
  const Vector3 o(0.0f, 0.0f, -5.0f), d(0.0f, 0.0f, 1.0f);
  EXPECT_FALSE(physics.RayCast(o, d, 100.0f).has_value());
  // The mask is spelled out because the trigger option comes after it; the layers are the ones the
  // call above gets by default.
  const auto hit = physics.RayCast(o, d, 100.0f, Layers::kDefaultRaycastLayers, TriggerQuery::INCLUDE);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), &c);
}

// Range leaves out its end, so this yields 0 to 4, one value per row of the table.
INSTANTIATE_TEST_SUITE_P(Kinds, RayByKindTest, ::testing::Range(0, 5), [](const auto& info) {
  std::string n = KindAt(info.param).name;
  // gtest accepts letters, digits and underscores in these names, so "convex mesh" has to become
  // "convex_mesh".
  for (char& ch : n) ch = ch == ' ' ? '_' : ch;
  return n;
});

// The quad lies in z = 0. A ray from z = -3 meets its front after 3 units; the same line walked
// from z = +3 meets the back and must pass through.
TEST_F(QueryTest, MeshTrianglesAreOneSided) {
  MeshCollider& quad = Mesh("quad", Vector3(0.0f), QuadFacingMinusZ());
  const auto front = physics.RayCast(Vector3(0.2f, 0.3f, -3.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f);
  ASSERT_TRUE(front.has_value());
  EXPECT_EQ(front->GetCollider(), &quad);
  EXPECT_NEAR(front->distance, 3.0f, 1e-4f);
  EXPECT_NEAR(front->normal.z, -1.0f, 1e-4f);
  // Either of the quad's two triangles will do here; the next test pins which half has which
  // index.
  EXPECT_GE(front->triangleIndex, 0);
  EXPECT_LE(front->triangleIndex, 1);
  EXPECT_FALSE(physics.RayCast(Vector3(0.2f, 0.3f, 3.0f), Vector3(0.0f, 0.0f, -1.0f), 10.0f).has_value());
}

TEST_F(QueryTest, MeshReportsTheTriangleHit) {
  Mesh("quad", Vector3(0.0f), QuadFacingMinusZ());
  // Triangle 0 is (-1,-1), (-1,1), (1,1): the upper-left half; triangle 1 the lower-right.
  const auto upperLeft = physics.RayCast(Vector3(-0.5f, 0.5f, -1.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f);
  const auto lowerRight = physics.RayCast(Vector3(0.5f, -0.5f, -1.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f);
  ASSERT_TRUE(upperLeft && lowerRight);
  EXPECT_EQ(upperLeft->triangleIndex, 0);
  EXPECT_EQ(lowerRight->triangleIndex, 1);
}

TEST_F(QueryTest, RotatedAndScaledBoxIsHitWhereItIs) {
  BoxCollider& b = Box("b", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f));
  b.GetTransform().SetLocalScale(Vector3(4.0f, 1.0f, 1.0f));
  b.GetTransform().SetRotation(AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f)));
  // Its long local x axis now lies along world z: 4 long, so the near face is at z = -2.
  const auto hit = physics.RayCast(Vector3(10.0f, 0.0f, -10.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.z, -2.0f, 1e-4f);
  // The offset is in local units: 0.5 * 4 = 2, turned onto -z. The box's middle goes from z = 0 to
  // -2 and its near face from -2 to -4.
  b.SetCenter(Vector3(0.5f, 0.0f, 0.0f));  // local x shift, scaled by 4: world z moves by... rotation maps x to -z
  const auto moved = physics.RayCast(Vector3(10.0f, 0.0f, -10.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(moved.has_value());
  EXPECT_NEAR(moved->point.z, -4.0f, 1e-4f);
}

TEST_F(QueryTest, RayAllGivesOneHitPerColliderNearestFirst) {
  // Made in the order far, near, middle, so a result in creation order would fail the checks
  // below.
  BoxCollider& far = Box("far", Vector3(0.0f, 0.0f, 20.0f));
  SphereCollider& near = Sphere("near", Vector3(0.0f, 0.0f, 5.0f));
  // A mesh counts as one collider: however many triangles lie along the ray, it may add a single
  // entry.
  MeshCollider& mid = Mesh("mid", Vector3(0.0f, 0.0f, 10.0f), Cube());
  // Stands 5 to the side of the ray and must not be counted.
  Box("aside", Vector3(5.0f, 0.0f, 10.0f));
  std::vector<RayHit> hits;
  EXPECT_EQ(physics.RayCastAll(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f, hits), 3);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].GetCollider(), &near);
  EXPECT_EQ(hits[1].GetCollider(), &mid);
  EXPECT_EQ(hits[2].GetCollider(), &far);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 19.5f, 1e-4f);
  // The closest-hit cast agrees with the first of them.
  const auto first = physics.RayCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->GetCollider(), &near);
}

TEST_F(QueryTest, RayCastAllIntoABufferKeepsTheNearestInOrder) {
  // Made out of distance order, so that the broadphase meets them in another order.
  for (const float z : {20.0f, 5.0f, 25.0f, 10.0f, 15.0f}) Box("b", Vector3(0.0f, 0.0f, z));
  const Vector3 o(0.0f), d(0.0f, 0.0f, 1.0f);
  // Capacity is the number of slots offered; distances are what should be in the filled ones, in
  // order.
  struct Case {
    std::size_t capacity;
    std::vector<float> distances;
  };
  // Near faces are at 4.5, 9.5, 14.5, 19.5 and 24.5. With three slots, keeping the first three
  // boxes made (20, 5, 25) would give 4.5, 19.5, 24.5, so the cast has to let nearer hits push out
  // farther ones. Zero slots give zero hits, and eight slots are filled up to the fifth.
  const Case cases[] = {
      {0, {}},
      {1, {4.5f}},
      {3, {4.5f, 9.5f, 14.5f}},
      {8, {4.5f, 9.5f, 14.5f, 19.5f, 24.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    std::vector<RayHit> buffer(c.capacity);
    // The span overload returns how many entries it wrote, not how many boxes lie on the ray.
    const int n = physics.RayCastAll(o, d, 100.0f, std::span<RayHit>(buffer));
    ASSERT_EQ(n, static_cast<int>(c.distances.size()));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(buffer[i].distance, c.distances[i], 1e-4f);
  }
}

TEST_F(QueryTest, LayerMasksIncludeAndExclude) {
  BoxCollider& nearBox = Box("near", Vector3(0.0f, 0.0f, 5.0f));
  BoxCollider& farBox = Box("far", Vector3(0.0f, 0.0f, 10.0f));
  nearBox.GetSceneObject().SetLayer(8);
  farBox.GetSceneObject().SetLayer(9);
  const Vector3 o(0.0f), d(0.0f, 0.0f, 1.0f);
  struct Case {
    // Bit n of the mask admits layer n.
    uint32_t mask;
    const Collider* expected;
  };
  // An excluded collider is passed through rather than blocking: with bit 9 alone the ray goes on
  // through the near box and returns the far one. Bit 0 matches neither box, and an empty mask
  // matches no layer, so both expect null.
  const Case cases[] = {
      {Layers::kAllLayers, &nearBox},
      {1u << 8, &nearBox},
      {1u << 9, &farBox},
      {(1u << 8) | (1u << 9), &nearBox},
      {1u << 0, nullptr},
      {0u, nullptr},
  };
  for (const Case& c : cases) {
    const auto hit = physics.RayCast(o, d, 100.0f, c.mask);
    EXPECT_EQ(hit ? hit->GetCollider() : nullptr, c.expected) << "mask " << c.mask;
  }
  // "Ignore Raycast" is left out of the default ray-cast layers.
  nearBox.GetSceneObject().SetLayer(Layers::kIgnoreRaycast);
  const auto hit = physics.RayCast(o, d, 100.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), &farBox);
  // A layer change is seen by the very next query.
  farBox.GetSceneObject().SetLayer(Layers::kIgnoreRaycast);
  EXPECT_FALSE(physics.RayCast(o, d, 100.0f).has_value());
}

TEST_F(QueryTest, MovingATransformIsSeenByTheNextQueryInTheSameFrame) {
  BoxCollider& b = Box("b", Vector3(0.0f, 0.0f, 5.0f));
  // A frame runs with the box at its first place, so anything kept from that frame would be out of
  // date once the box moves.
  world.Step();
  ASSERT_TRUE(physics.RayCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f).has_value());
  b.GetTransform().SetPosition(Vector3(0.0f, 10.0f, 5.0f));
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f).has_value());
  const auto hit = physics.RayCast(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  // Moving the parent moves the child's collider too.
  SceneObject& parent = Place("parent", Vector3(0.0f));
  b.GetTransform().SetParent(&parent.GetTransform(), true);
  // The parent stood at the origin, so the box is 10 above it. Lowering the parent by 10 puts the
  // box back at y = 0, on the first ray, although its own local position was not touched.
  parent.GetTransform().SetPosition(Vector3(0.0f, -10.0f, 0.0f));
  EXPECT_TRUE(physics.RayCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f).has_value());
}

TEST_F(QueryTest, BadRaysHitNothing) {
  // The box stands in the way of the +z ray, so an empty result comes from the bad argument and
  // not from an empty scene.
  Box("b", Vector3(0.0f, 0.0f, 5.0f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Vector3 d(0.0f, 0.0f, 1.0f);
  EXPECT_FALSE(physics.RayCast(Vector3(nan, 0.0f, 0.0f), d).has_value());
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), Vector3(0.0f, nan, 1.0f)).has_value());
  // A zero direction has no length to normalise by.
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), Vector3(0.0f), 100.0f).has_value());
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), d, nan).has_value());
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), d, 0.0f).has_value());
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), d, -1.0f).has_value());
  EXPECT_FALSE(physics.LineCast(Vector3(0.0f), Vector3(0.0f)).has_value());
  // An infinite end point is refused, while an infinite maximum distance is accepted at the end of
  // this test.
  EXPECT_FALSE(physics.LineCast(Vector3(0.0f), Vector3(0.0f, 0.0f, inf)).has_value());
  std::vector<RayHit> hits;
  EXPECT_EQ(physics.RayCastAll(Vector3(inf, 0.0f, 0.0f), d, 10.0f, hits), 0);
  EXPECT_FALSE(physics.SphereCast(Vector3(0.0f), nan, d).has_value());
  EXPECT_TRUE(physics.OverlapSphere(Vector3(nan), 1.0f).empty());
  // An unlimited ray still hits.
  EXPECT_TRUE(physics.RayCast(Vector3(0.0f), d, inf).has_value());
}

TEST_F(QueryTest, LineCastStopsAtTheEnd) {
  Box("b", Vector3(0.0f, 0.0f, 5.0f));
  EXPECT_FALSE(physics.LineCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 4.4f)).has_value());
  const auto hit = physics.LineCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 4.6f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
}

TEST_F(QueryTest, SphereCastHitsWhatTheRayWouldMissAndSkipsWhatItStartsIn) {
  BoxCollider& wall = Box("wall", Vector3(0.0f, 0.0f, 10.0f), Vector3(10.0f, 10.0f, 1.0f));
  BoxCollider& post = Box("post", Vector3(0.8f, 0.0f, 5.0f), Vector3(0.2f, 0.2f, 0.2f));
  Sphere("start", Vector3(0.0f), 0.2f);
  const Vector3 d(0.0f, 0.0f, 1.0f);
  // The ray passes the post; a sphere of radius 1 does not, and the sphere it starts in is not hit.
  const auto ray = physics.RayCast(Vector3(0.0f, 0.0f, 0.5f), d);
  ASSERT_TRUE(ray.has_value());
  EXPECT_EQ(ray->GetCollider(), &wall);
  const auto sphere = physics.SphereCast(Vector3(0.0f), 1.0f, d);
  ASSERT_TRUE(sphere.has_value());
  EXPECT_EQ(sphere->GetCollider(), &post);
  // The first contact is the post's front edge at x = 0.7, z = 4.9. There the unit sphere's
  // surface runs sqrt(1 - 0.49) = 0.714 ahead of its centre, so the centre has travelled about 4.9
  // - 0.714 = 4.186.
  EXPECT_NEAR(sphere->distance, 4.9f - std::sqrt(1.0f - 0.7f * 0.7f) + 0.0f, 0.1f);
  EXPECT_NEAR(sphere->point.z, 4.9f, 0.02f);
}

TEST_F(QueryTest, OverlapSphereIntoASmallerBufferFillsItAndReportsItsSize) {
  std::vector<Collider*> made;
  for (int i = 0; i < 5; ++i) made.push_back(&Sphere("s", Vector3(static_cast<float>(i), 0.0f, 0.0f), 0.3f));
  Sphere("far", Vector3(50.0f, 0.0f, 0.0f), 0.3f);

  // The query spans x from -1 to 5, which takes in the spheres at 0 to 4 and leaves out the one at
  // 50.
  const auto all = physics.OverlapSphere(Vector3(2.0f, 0.0f, 0.0f), 3.0f);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all, made);  // in the order they were enabled

  // A short buffer takes the first three in enabling order, not the three nearest: by distance
  // from x = 2 the sphere at 0 would have lost to the one at 3.
  Collider* buffer[3] = {nullptr, nullptr, nullptr};
  EXPECT_EQ(physics.OverlapSphere(Vector3(2.0f, 0.0f, 0.0f), 3.0f, std::span<Collider*>(buffer)), 3);
  EXPECT_EQ(buffer[0], made[0]);
  EXPECT_EQ(buffer[1], made[1]);
  EXPECT_EQ(buffer[2], made[2]);

  std::vector<Collider*> big(10, nullptr);
  EXPECT_EQ(physics.OverlapSphere(Vector3(2.0f, 0.0f, 0.0f), 3.0f, std::span<Collider*>(big)), 5);
  // Five entries were written, so the sixth slot still holds the null it started with.
  EXPECT_EQ(big[5], nullptr);
  EXPECT_EQ(physics.OverlapSphere(Vector3(2.0f, 0.0f, 0.0f), 3.0f, std::span<Collider*>()), 0);
}

TEST_F(QueryTest, OverlapSphereIsExactPerKind) {
  // The four shapes stand 10 apart, so a query beside one cannot reach its neighbour.
  Box("box", Vector3(0.0f), Vector3(2.0f));          // faces at +-1
  Capsule("capsule", Vector3(10.0f, 0.0f, 0.0f));   // radius 0.5 around y from -0.5 to 0.5
  Mesh("quad", Vector3(20.0f, 0.0f, 0.0f), QuadFacingMinusZ());
  // The last argument makes the mesh convex, and a convex mesh counts as solid: the final row
  // finds it with a tiny sphere that touches none of its faces.
  Mesh("cube", Vector3(30.0f, 0.0f, 0.0f), Cube(), true);
  struct Case {
    Vector3 center;
    float radius;
    size_t count;
  };
  // Apart from the last row, each pair has one radius just short of the gap and one just past it.
  // At the box corner the gap is 0.5 per axis but sqrt(0.75) = 0.866 in a straight line, so radius
  // 0.8 must miss even though the sphere's bounds overlap the box. The capsule ends at y = 1,
  // which is 0.4 below a centre at 1.4.
  const Case cases[] = {
      {{1.5f, 0.0f, 0.0f}, 0.49f, 0}, {{1.5f, 0.0f, 0.0f}, 0.51f, 1},
      // The box corner lies sqrt(3) * 0.5 further than the faces' distance.
      {{1.5f, 1.5f, 1.5f}, 0.8f, 0}, {{1.5f, 1.5f, 1.5f}, 0.9f, 1},
      {{10.0f, 1.4f, 0.0f}, 0.39f, 0}, {{10.0f, 1.4f, 0.0f}, 0.41f, 1},
      {{20.0f, 0.0f, 0.3f}, 0.29f, 0}, {{20.0f, 0.0f, -0.3f}, 0.31f, 1},
      {{30.0f, 0.0f, 0.0f}, 0.01f, 1},  // inside the convex cube
  };
  for (const Case& c : cases) {
    EXPECT_EQ(physics.OverlapSphere(c.center, c.radius).size(), c.count)
        << c.center.x << "," << c.center.y << "," << c.center.z << " r " << c.radius;
  }
}

TEST_F(QueryTest, OverlapBoxPerKindAndTurned) {
  BoxCollider& box = Box("box", Vector3(0.0f), Vector3(2.0f));
  SphereCollider& sphere = Sphere("sphere", Vector3(10.0f, 0.0f, 0.0f), 1.0f);
  MeshCollider& quad = Mesh("quad", Vector3(20.0f, 0.0f, 0.0f), QuadFacingMinusZ());
  CapsuleCollider& capsule = Capsule("capsule", Vector3(30.0f, 0.0f, 0.0f));
  struct Case {
    Vector3 center;
    // Half extents, so 0.5 describes a box one unit wide.
    Vector3 half;
    Quaternion rotation;
    const Collider* expected;
  };
  const Quaternion id = QuaternionIdentity();
  // The box face is at x = 1: a query box centred at 1.6 begins at 1.1 and misses, one at 1.4
  // begins at 0.9 and hits. The turned one at 1.65 begins at 1.65 - 0.707 = 0.943; unturned it
  // would begin at 1.15 and miss. The sphere, quad and capsule rows use the same margin of 0.1
  // either way.
  const Case cases[] = {
      {{1.6f, 0.0f, 0.0f}, Vector3(0.5f), id, nullptr},
      {{1.4f, 0.0f, 0.0f}, Vector3(0.5f), id, &box},
      // Turned 45 degrees, the box reaches sqrt(2) * 0.5 = 0.707 along x.
      {{1.65f, 0.0f, 0.0f}, Vector3(0.5f), AngleAxis(45.0f, Vector3(0.0f, 0.0f, 1.0f)), &box},
      {{11.6f, 0.0f, 0.0f}, Vector3(0.5f), id, nullptr},
      {{11.4f, 0.0f, 0.0f}, Vector3(0.5f), id, &sphere},
      {{20.0f, 0.0f, 0.6f}, Vector3(0.5f), id, nullptr},
      {{20.0f, 0.0f, 0.4f}, Vector3(0.5f), id, &quad},
      {{30.0f, 1.6f, 0.0f}, Vector3(0.5f), id, nullptr},  // the capsule reaches y = 1
      {{30.0f, 1.4f, 0.0f}, Vector3(0.5f), id, &capsule},
  };
  for (const Case& c : cases) {
    const auto found = physics.OverlapBox(c.center, c.half, c.rotation);
    if (c.expected == nullptr) {
      EXPECT_TRUE(found.empty()) << c.center.x << "," << c.center.y << "," << c.center.z;
    } else {
      ASSERT_EQ(found.size(), 1u) << c.center.x << "," << c.center.y << "," << c.center.z;
      EXPECT_EQ(found[0], c.expected);
    }
  }
  // A box over everything, into a buffer of two.
  Collider* buffer[2] = {nullptr, nullptr};
  // This box spans x from -5 to 35 and so covers all four shapes; the two slots get the first two
  // made.
  EXPECT_EQ(physics.OverlapBox(Vector3(15.0f, 0.0f, 0.0f), Vector3(20.0f, 5.0f, 5.0f), std::span<Collider*>(buffer)), 2);
  EXPECT_EQ(buffer[0], &box);
  EXPECT_EQ(buffer[1], &sphere);
}

// Collider::RayCast tests the one collider it is called on. The nearer box does not block it and
// the trigger flag does not hide it, but starting inside or being disabled still gives no hit.
TEST_F(QueryTest, RayAgainstOneCollider) {
  BoxCollider& a = Box("a", Vector3(0.0f, 0.0f, 5.0f));
  Box("b", Vector3(0.0f, 0.0f, 3.0f));
  a.SetIsTrigger(true);
  const auto hit = a.RayCast(Ray(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)), 100.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), &a);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_FALSE(a.RayCast(Ray(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, 1.0f)), 100.0f).has_value());
  a.SetEnabled(false);
  EXPECT_FALSE(a.RayCast(Ray(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)), 100.0f).has_value());
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersLeaveTheQueries) {
  BoxCollider& b = Box("b", Vector3(0.0f, 0.0f, 5.0f));
  const Vector3 o(0.0f), d(0.0f, 0.0f, 1.0f);
  b.SetEnabled(false);
  EXPECT_FALSE(physics.RayCast(o, d).has_value());
  b.SetEnabled(true);
  EXPECT_TRUE(physics.RayCast(o, d).has_value());
  // Deactivating the object must take its collider out of queries just as disabling the component
  // does.
  b.GetSceneObject().SetActive(false);
  EXPECT_FALSE(physics.RayCast(o, d).has_value());
  b.GetSceneObject().SetActive(true);
  world.Destroy(b.GetSceneObject());
  // Gone for queries at once, though its memory waits for the frame's end.
  EXPECT_FALSE(physics.RayCast(o, d).has_value());
  EXPECT_TRUE(physics.OverlapSphere(Vector3(0.0f, 0.0f, 5.0f), 1.0f).empty());
  // The frame's end frees the object, so b must not be used after this line.
  world.Step();
  EXPECT_FALSE(physics.RayCast(o, d).has_value());
}

TEST_F(QueryTest, BoundsClosestPointsAndKinds) {
  BoxCollider& box = Box("box", Vector3(0.0f), Vector3(2.0f, 2.0f, 2.0f));
  box.GetTransform().SetRotation(AngleAxis(45.0f, Vector3(0.0f, 1.0f, 0.0f)));
  const float r2 = std::sqrt(2.0f);
  // A box of half size 1 turned 45 degrees reaches cos 45 + sin 45 = sqrt 2 along x. The turn is
  // about y, so the y extent stays 1.
  EXPECT_NEAR(box.WorldBounds().extents.x, r2, 1e-4f);
  EXPECT_NEAR(box.WorldBounds().extents.y, 1.0f, 1e-4f);
  // On the bounds a point out along x stops at sqrt 2; on the turned box itself at 1 along the
  // face normal, which for a point on the x axis lies on the edge at x = sqrt 2 as well.
  EXPECT_NEAR(box.ClosestPointOnBounds(Vector3(5.0f, 0.0f, 0.0f)).x, r2, 1e-4f);
  // After the turn, (1, 0, 1) is the direction of a face normal, so the closest point is the
  // middle of that face, 1 from the centre.
  const Vector3 onFace = box.ClosestPoint(Vector3(3.0f, 0.0f, 3.0f));
  EXPECT_NEAR(glm::length(onFace), 1.0f, 1e-4f);
  const Vector3 inside(0.2f, 0.1f, 0.0f);
  // A point inside comes back unchanged, hence the exact comparison.
  EXPECT_EQ(box.ClosestPoint(inside), inside);

  SphereCollider& s = Sphere("s", Vector3(10.0f, 0.0f, 0.0f), 1.0f);
  const Vector3 p = s.ClosestPoint(Vector3(10.0f, 5.0f, 0.0f));
  EXPECT_NEAR(p.y, 1.0f, 1e-5f);
  CapsuleCollider& c = Capsule("c", Vector3(20.0f, 0.0f, 0.0f), 0.5f, 3.0f);
  // Height counts the caps: 3 in all puts the top at 1.5. The next check is level with the
  // straight part, where the side is one radius from the axis.
  EXPECT_NEAR(c.ClosestPoint(Vector3(20.0f, 10.0f, 0.0f)).y, 1.5f, 1e-5f);
  EXPECT_NEAR(c.ClosestPoint(Vector3(22.0f, 0.5f, 0.0f)).x, 20.5f, 1e-5f);
  MeshCollider& m = Mesh("m", Vector3(30.0f, 0.0f, 0.0f), Cube());
  EXPECT_NEAR(m.ClosestPoint(Vector3(30.0f, 4.0f, 0.0f)).y, 0.5f, 1e-5f);

  EXPECT_EQ(box.Kind(), ColliderKind::BOX);
  EXPECT_EQ(s.Kind(), ColliderKind::SPHERE);
  EXPECT_EQ(c.Kind(), ColliderKind::CAPSULE);
  EXPECT_EQ(m.Kind(), ColliderKind::MESH);
  EXPECT_FALSE(m.Convex());
  // These two get no further setup, as nothing but their kind is asked for.
  auto& terrain = Place("t", Vector3(0.0f)).AddComponent<TerrainCollider>();
  auto& wheel = Place("w", Vector3(0.0f)).AddComponent<WheelCollider>();
  EXPECT_EQ(terrain.Kind(), ColliderKind::TERRAIN);
  EXPECT_EQ(wheel.Kind(), ColliderKind::WHEEL);
  EXPECT_STREQ(ToString(ColliderKind::WHEEL), "WHEEL");
  EXPECT_EQ(box.AttachedRigidBody(), nullptr);
}

TEST_F(QueryTest, BrokenMeshIsLoggedAndLeftOut) {
  // Must exist before the collider is made, or the error would be logged with nothing capturing
  // it.
  LogCapture log;
  auto broken = std::make_shared<TriangleList>();
  broken->vertices = {{0, 0, 0}, {1, 0, 0}};
  // Two vertices allow the indices 0 and 1, so 7 points past the end of the list. The whole mesh
  // is left out of queries, not just this triangle.
  broken->indices = {0, 1, 7};
  Mesh("broken", Vector3(0.0f, 0.0f, 5.0f), broken);
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "outside the vertex list"), 1);
  EXPECT_FALSE(physics.RayCast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)).has_value());
  EXPECT_TRUE(physics.OverlapSphere(Vector3(0.0f, 0.0f, 5.0f), 2.0f).empty());
}

TEST_F(QueryTest, EachTriangleListHasAnIdOfItsOwn) {
  const auto a = Cube();
  const auto b = Cube();
  // Copying takes over the triangle data but has to give the new list an id of its own.
  const TriangleList copy(*a);
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_NE(copy.GetInstanceID(), a->GetInstanceID());
  EXPECT_EQ(copy.indices, a->indices);
}

// These triangles have zero area, so a formula that divides by the area would give NaN, and
// EXPECT_NEAR fails on NaN. The first two collapse to the segment from x = 0 to 4, where the point
// nearest to (1, 2, 0) is (1, 0, 0); the third is a single point.
TEST(ShapeMathTest, ClosestPointOnATriangleWithoutArea) {
  const Vector3 p(1.0f, 2.0f, 0.0f);
  const struct {
    const char* name;
    Vector3 a, b, c;
    Vector3 expected;
  } cases[] = {
      {"two corners meet", {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {1, 0, 0}},
      {"corners in a line", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {1, 0, 0}},
      {"a single point", {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 r = ShapeMath::ClosestPointOnTriangle(p, c.a, c.b, c.c);
    EXPECT_NEAR(glm::length(r - c.expected), 0.0f, 1e-5f) << c.name;
  }
}

// The static calls take no world, so they have to find the one the fixture set up, with the box
// just placed in it.
TEST_F(QueryTest, StaticFacadeAnswersForTheCurrentWorld) {
  Box("b", Vector3(0.0f, 0.0f, 5.0f));
  EXPECT_TRUE(Physics::RayCast(Ray(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f))).has_value());
  EXPECT_EQ(Physics::RayCastAll(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 5.0f), 1.0f).size(), 1u);
  EXPECT_FLOAT_EQ(Physics::Gravity().y, -9.81f);
}

TEST_F(QueryTest, CopiedCollidersKeepTheirShape) {
  BoxCollider& b = Box("b", Vector3(0.0f, 0.0f, 5.0f), Vector3(3.0f, 1.0f, 1.0f));
  b.SetIsTrigger(true);
  SceneObject& copy = world.Instantiate(b.GetSceneObject());
  // Moves the copy 10 above the original, so the ray at y = 10 can meet just the copy.
  copy.GetTransform().SetPosition(Vector3(0.0f, 10.0f, 5.0f));
  auto* cb = copy.GetComponent<BoxCollider>();
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->Size(), Vector3(3.0f, 1.0f, 1.0f));
  EXPECT_TRUE(cb->IsTrigger());
  // x = 1.2 lies within the copied half width of 1.5 but outside the 0.5 of a unit box, so a hit
  // proves the size was copied. INCLUDE is needed because the trigger flag is copied too.
  const auto hit = physics.RayCast(Vector3(1.2f, 10.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f, Layers::kAllLayers,
                                   TriggerQuery::INCLUDE);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), cb);
}

}  // namespace
}  // namespace engine::test
