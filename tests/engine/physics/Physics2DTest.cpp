/*
 * Casts lines and overlaps circles against 2D colliders and checks which are found, where and in
 * what order. The helpers place each collider on its own object at z = 0. The world is not stepped
 * in these tests, so the queries must see new colliders, and changes to trigger state, layer or
 * enabling, at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  World world;
  CircleCollider2D& Circle(const Vector2& p, float r) {
    SceneObject& o = world.CreateObject("circle");
    o.GetTransform().SetPosition(Vector3(p, 0.0f));
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = r;
    return c;
  }
  BoxCollider2D& Box(const Vector2& p, const Vector2& size, float degrees = 0.0f) {
    SceneObject& o = world.CreateObject("box");
    o.GetTransform().SetPosition(Vector3(p, 0.0f));
    // A 2D turn is a turn about z.
    o.GetTransform().SetEulerAngles(Vector3(0.0f, 0.0f, degrees));
    auto& b = o.AddComponent<BoxCollider2D>();
    b.size = size;
    return b;
  }
};

TEST_F(Physics2DTest, LineCastFindsTheNearestAndIgnoresTriggersAndInsides) {
  // Created before the nearer box, so returning the first collider made would fail the test.
  CircleCollider2D& far = Circle(Vector2(10.0f, 0.0f), 1.0f);
  BoxCollider2D& near = Box(Vector2(5.0f, 0.0f), Vector2(2.0f, 2.0f));
  auto hit = Physics2D::LineCast(Vector2(0.0f), Vector2(20.0f, 0.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), &near);
  EXPECT_NEAR(hit->point.x, 4.0f, 1e-5f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
  // The fraction is the share of the line covered: 4 of 20.
  EXPECT_NEAR(hit->fraction, 0.2f, 1e-5f);
  near.isTrigger = true;
  hit = Physics2D::LineCast(Vector2(0.0f), Vector2(20.0f, 0.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), &far);
  EXPECT_NEAR(hit->point.x, 9.0f, 1e-5f);
  // The line starts at the circle's centre, and a collider that holds the start is not hit.
  EXPECT_FALSE(Physics2D::LineCast(Vector2(10.0f, 0.0f), Vector2(20.0f, 0.0f)).has_value());
  // Ends 0.1 short of the circle's edge at x = 9.
  EXPECT_FALSE(Physics2D::LineCast(Vector2(0.0f), Vector2(8.9f, 0.0f)).has_value());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics2D::LineCast(Vector2(nan, 0.0f), Vector2(20.0f, 0.0f)).has_value());
  // A line of no length finds nothing.
  EXPECT_FALSE(Physics2D::LineCast(Vector2(1.0f), Vector2(1.0f)).has_value());
}

TEST_F(Physics2DTest, TurnedBoxIsHitOnItsCorner) {
  Box(Vector2(5.0f, 0.0f), Vector2(2.0f, 2.0f), 45.0f);
  const auto hit = Physics2D::LineCast(Vector2(0.0f), Vector2(20.0f, 0.0f));
  ASSERT_TRUE(hit.has_value());
  // Turned by 45 degrees, the box of side 2 points a corner at the line, half a diagonal (about
  // 1.414) before its centre.
  EXPECT_NEAR(hit->point.x, 5.0f - std::sqrt(2.0f), 1e-4f);
}

TEST_F(Physics2DTest, OverlapCircleAllocatingAndIntoABuffer) {
  CircleCollider2D& a = Circle(Vector2(0.0f), 0.5f);
  BoxCollider2D& b = Box(Vector2(2.0f, 0.0f), Vector2(1.0f, 1.0f));
  Circle(Vector2(10.0f, 0.0f), 0.5f);
  b.GetSceneObject().SetLayer(8);
  // Spans x 0.4..1.6, just past the circle's edge at 0.5 and the box's at 1.5; a radius of 0.4
  // reaches neither.
  const auto all = Physics2D::OverlapCircle(Vector2(1.0f, 0.0f), 0.6f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &a);
  EXPECT_EQ(all[1], &b);
  // The mask has one bit per layer, so only the box on layer 8 passes.
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2(1.0f, 0.0f), 0.6f, 1u << 8).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircle(Vector2(1.0f, 0.0f), 0.4f).empty());
  Collider2D* buffer[1] = {nullptr};
  // Returns how many were written, limited by the buffer's size of 1, not the 2 that overlap.
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2(1.0f, 0.0f), 0.6f, std::span<Collider2D*>(buffer)), 1);
  EXPECT_EQ(buffer[0], &a);
  a.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2(1.0f, 0.0f), 0.6f).size(), 1u);
}

}  // namespace
}  // namespace engine::test
