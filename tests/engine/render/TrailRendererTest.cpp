// A trail follows its object: the head leads, points age in game time and drop off the tail,
// width and colour follow age, short moves add nothing, and enabling it again starts afresh.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class TrailRendererTest : public ::testing::Test {
 protected:
  TrailRendererTest() {
    world.SetFrameDelta(0.1f);
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
  }
  // Moves the object by `dx` along x, then steps a frame.
  void Move(float dx) {
    Transform& t = object.GetTransform();
    t.SetPosition(t.Position() + Vector3(dx, 0.0f, 0.0f));
    world.Step();
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const TrailPoint& p : trail.Points()) xs.push_back(p.position.x);
    return xs;
  }

  World world;
  SceneObject& object = world.CreateObject("Bullet");
  TrailRenderer& trail = object.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, TheHeadLeadsAndPointsDropOffTheTail) {
  for (int i = 0; i < 5; ++i) Move(1.0f);
  // 0.35 s of life at 0.1 s a frame: the newest four remain, the head first.
  EXPECT_EQ(Xs(), (std::vector<float>{5.0f, 4.0f, 3.0f, 2.0f}));
  std::vector<float> ages;
  for (const TrailPoint& p : trail.Points()) ages.push_back(p.age);
  ASSERT_EQ(ages.size(), 4u);
  EXPECT_FLOAT_EQ(ages[0], 0.0f);
  EXPECT_NEAR(ages[1], 0.1f, 1e-5f);
  EXPECT_NEAR(ages[3], 0.3f, 1e-5f);
  // Standing still the old points fade out; what is left is the head alone, which draws nothing.
  for (int i = 0; i < 4; ++i) Move(0.0f);
  EXPECT_EQ(Xs(), (std::vector<float>{5.0f}));
}

TEST_F(TrailRendererTest, WidthAndColourFollowAge) {
  trail.time = 2.0f;
  trail.startWidth = 1.0f;
  trail.endWidth = 0.0f;
  trail.startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  trail.endColor = Color(1.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(trail.WidthAt(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(trail.WidthAt(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(trail.WidthAt(5.0f), 0.0f);  // past its life: the end values
  EXPECT_EQ(trail.ColorAt(1.0f), Color(1.0f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(trail.ColorAt(-1.0f), trail.startColor);
  trail.time = 0.0f;  // no life at all: nothing is recorded
  EXPECT_FLOAT_EQ(trail.WidthAt(0.0f), 0.0f);
  Move(1.0f);
  EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(TrailRendererTest, ShortMovesAreNotRecordedAndEnablingAgainStartsAfresh) {
  trail.time = 10.0f;
  trail.minVertexDistance = 0.6f;
  Move(1.0f);
  Move(0.25f);
  Move(0.25f);  // 0.5 from the last point: below the least distance, only the head moves
  EXPECT_EQ(Xs(), (std::vector<float>{1.5f, 1.0f}));
  Move(0.25f);
  EXPECT_EQ(Xs(), (std::vector<float>{1.75f, 1.0f}));  // recorded on the head
  trail.emitting = false;
  Move(1.0f);
  EXPECT_EQ(Xs(), (std::vector<float>{2.75f, 1.75f, 1.0f}));
  trail.emitting = true;
  trail.SetEnabled(false);
  object.GetTransform().SetPosition(Vector3(-50.0f, 0.0f, 0.0f));
  trail.SetEnabled(true);
  EXPECT_EQ(trail.PointCount(), 0);
  Move(1.0f);
  // No line back to where the trail was before it was switched off.
  EXPECT_EQ(Xs(), (std::vector<float>{-49.0f}));
}

TEST_F(TrailRendererTest, TheOldestPointsGiveWayToTheCapAndCopiesStartEmpty) {
  trail.time = 100.0f;
  trail.minVertexDistance = 0.0f;
  for (int i = 0; i < TrailRenderer::kMaxPoints + 10; ++i) Move(1.0f);
  EXPECT_EQ(trail.PointCount(), TrailRenderer::kMaxPoints);
  EXPECT_FLOAT_EQ(trail.Points().back().position.x, 11.0f);
  const Bounds b = trail.GetBounds();
  EXPECT_TRUE(b.Contains(Vector3(11.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(b.Contains(Vector3(138.0f, 0.0f, 0.0f)));
  SceneObject& copy = world.Instantiate(object);
  const TrailRenderer* copied = copy.GetComponent<TrailRenderer>();
  EXPECT_EQ(copied->PointCount(), 0);
  EXPECT_FLOAT_EQ(copied->time, 100.0f);
}

}  // namespace
