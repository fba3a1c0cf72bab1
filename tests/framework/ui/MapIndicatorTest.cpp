// Indicator queries: which indicators a box or a sphere finds, and their map places and headings.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/ui/MapIndicator.h"

namespace {

using Daruvex::UI::MapIndicator;
using engine::Vector2;
using engine::Vector3;
using Found = std::vector<engine::Ref<MapIndicator>>;

// Places markers around a centre and checks which ones a box or sphere query returns, and what the
// query writes to them. Each marker carries a small sphere collider, because GetIndicators finds
// indicators through the colliders in the world; it fills the caller's list and sets
// relativeMapPos and offsetAngle on what it finds. No frame is stepped in these tests, so a marker
// has to be found as soon as it is placed.
class MapIndicatorTest : public ::testing::Test {
 protected:
  MapIndicator& Marker(const Vector3& at, float yaw = 0.0f, int layer = 0) {
    engine::SceneObject& o = world.CreateObject("Marker");
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    return o.AddComponent<MapIndicator>();
  }

  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  // Away from the origin, so a world position cannot pass for an offset from the centre.
  const Vector3 centre{100.0f, 0.0f, 100.0f};
};

TEST_F(MapIndicatorTest, IndicatorsGetTheirScaledOffsetAndHeading) {
  MapIndicator& north = Marker(centre + Vector3(10.0f, 3.0f, 5.0f));
  MapIndicator& east = Marker(centre + Vector3(-4.0f, 0.0f, -2.0f), 90.0f);
  MapIndicator& south = Marker(centre + Vector3(0.0f, 0.0f, 8.0f), 180.0f);
  Found found;
  EXPECT_EQ(MapIndicator::GetIndicators(centre, Vector3(40.0f), engine::Layers::kAllLayers, 0.5f, found), 3);
  // The offset's x and z times the scale: (10, 5) * 0.5 = (5, 2.5).
  EXPECT_EQ(north.relativeMapPos, Vector2(5.0f, 2.5f));  // height does not count
  EXPECT_EQ(east.relativeMapPos, Vector2(-2.0f, -1.0f));
  EXPECT_NEAR(north.offsetAngle, 0.0f, 1e-3f);   // forward +z
  // The angle runs against the yaw: a yaw of 90 gives 360 - 90 = 270.
  EXPECT_NEAR(east.offsetAngle, 270.0f, 1e-3f);  // forward +x
  EXPECT_NEAR(south.offsetAngle, 180.0f, 1e-3f);
}

TEST_F(MapIndicatorTest, TheBoxAndTheSphereFindWhatLiesInThemInTheirLayers) {
  MapIndicator& near = Marker(centre + Vector3(2.0f, 0.0f, 0.0f));
  MapIndicator& corner = Marker(centre + Vector3(9.0f, 0.0f, 9.0f));   // in the box, outside the sphere
  Marker(centre + Vector3(30.0f, 0.0f, 0.0f));                          // outside both
  MapIndicator& hidden = Marker(centre + Vector3(1.0f, 0.0f, 1.0f), 0.0f, 9);
  engine::SceneObject& crate = world.CreateObject("Crate");             // a collider without an indicator
  crate.GetTransform().SetPosition(centre);
  crate.AddComponent<engine::BoxCollider>();
  const uint32_t layer0 = 1u << 0;

  Found box;
  MapIndicator::GetIndicators(centre, Vector3(20.0f, 4.0f, 20.0f), layer0, 1.0f, box);
  // Vectors compare in order, so near has to come before corner, as they were created.
  EXPECT_EQ(box, (Found{near, corner}));
  Found sphere;
  MapIndicator::GetIndicators(centre, 5.0f, layer0, 1.0f, sphere);
  EXPECT_EQ(sphere, (Found{near}));
  // The list is used again with near still in it; near appears once in the result, so a query
  // replaces what the list held.
  MapIndicator::GetIndicators(centre, 5.0f, engine::Layers::kAllLayers, 1.0f, sphere);
  EXPECT_EQ(sphere, (Found{near, hidden}));
}

TEST_F(MapIndicatorTest, EachColliderFoundListsItsIndicatorAndAnEmptyQueryEmptiesTheList) {
  MapIndicator& twice = Marker(centre);
  // A second collider on the same object: the one indicator is met twice, and neither the count
  // nor the list merges the two.
  twice.GetSceneObject().AddComponent<engine::BoxCollider>();
  Found found;
  EXPECT_EQ(MapIndicator::GetIndicators(centre, 3.0f, engine::Layers::kAllLayers, 1.0f, found), 2);
  EXPECT_EQ(found, (Found{twice, twice}));
  EXPECT_EQ(MapIndicator::GetIndicators(centre + Vector3(500.0f), 3.0f, engine::Layers::kAllLayers, 1.0f, found), 0);
  EXPECT_TRUE(found.empty());
}

TEST_F(MapIndicatorTest, ManyIndicatorsAreAllFound) {
  // Fifteen markers to a row, one apart: i = 149 lands at x 14, z 9, well inside the box.
  for (int i = 0; i < 150; ++i) Marker(centre + Vector3(static_cast<float>(i % 15), 0.0f, static_cast<float>(i / 15)));
  Found found;
  EXPECT_EQ(MapIndicator::GetIndicators(centre, Vector3(100.0f), engine::Layers::kAllLayers, 1.0f, found), 150);
}

}  // namespace
