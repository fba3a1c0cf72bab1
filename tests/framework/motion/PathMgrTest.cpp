// The path through points kept in its object's local space: evaluation in world space under a
// moved, turned and scaled object, the refusals, and the measured length that points set in
// content do not have until the path is edited.
#include "framework/motion/PathMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "tests/framework/motion/VectorNear.h"

namespace Daruvex::Movement::test {
namespace {

using engine::Vector3;
using Utilities::MathTools;
using Utilities::SplineSample;

using ::test::ExpectNear;

class PathMgrTest : public ::testing::Test {
 protected:
  // A path on a child of a moved, turned and scaled parent, so that every part of the full
  // transform shows in the results.
  PathMgrTest() {
    engine::Transform& parent = world.CreateObject("Rig").GetTransform();
    parent.SetPosition(Vector3(10.0f, -2.0f, 5.0f));
    parent.SetRotation(engine::AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f)));
    parent.SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    engine::SceneObject& holder = world.CreateObject("Path");
    holder.GetTransform().SetParent(&parent, false);
    holder.GetTransform().SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    path = &holder.AddComponent<PathMgr>();
  }

  std::optional<SplineSample> At(float progress) const { return path->GetPathPosAndMoveDir(progress); }

  engine::World world;
  PathMgr* path = nullptr;
  const std::vector<Vector3> worldPoints{{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 4.0f},
                                         {10.0f, 2.0f, 4.0f}};
};

TEST_F(PathMgrTest, WorldPointsAddedComeBackAtTheEndsAndTheDirectionIsTurnedButNotScaled) {
  for (const Vector3& p : worldPoints) path->AddPoint(p);
  ASSERT_EQ(path->points.size(), worldPoints.size());
  // Kept in local space: the parent's scale of 2 halves them.
  ExpectNear(path->points[1] - path->points[0], Vector3(0.0f, 0.0f, 3.0f), 1e-4f, "local step");

  const std::optional<SplineSample> start = At(0.0f);
  ASSERT_TRUE(start.has_value());
  ExpectNear(start->position, worldPoints.front(), 1e-4f, "start");
  const std::optional<SplineSample> end = At(1.0f);
  ASSERT_TRUE(end.has_value());
  ExpectNear(end->position, worldPoints.back(), 1e-3f, "end");

  // The direction is the local derivative turned by the object's rotation: at the start of an
  // open path half the first local step (1.5), neither scaled to the world's 3 nor normalised.
  const std::optional<SplineSample> local = MathTools::CatmullRomSpline(path->points, false, 0.0f);
  ASSERT_TRUE(local.has_value());
  const engine::Quaternion turn = path->GetTransform().Rotation();
  ExpectNear(start->derivative, turn * local->derivative, 1e-4f, "direction");
  EXPECT_NEAR(engine::Magnitude(start->derivative), 1.5f, 1e-4f);
}

TEST_F(PathMgrTest, TooFewPointsOrProgressOutsideTheWholePathIsRefused) {
  EXPECT_FALSE(At(0.5f).has_value()) << "no points";
  path->AddPoint(worldPoints[0]);
  EXPECT_FALSE(At(0.0f).has_value()) << "one point";
  path->AddPoint(worldPoints[1]);
  ASSERT_TRUE(At(0.5f).has_value()) << "two points";
  ExpectNear(At(0.5f)->position, Vector3(3.0f, 0.0f, 0.0f), 1e-3f, "two points, halfway");
  for (float progress : {-0.01f, 1.01f, 1.5f}) EXPECT_FALSE(At(progress).has_value()) << progress;
}

TEST_F(PathMgrTest, RemovingOutsideThePointsChangesNothingAndClearingLeavesNoLength) {
  for (const Vector3& p : worldPoints) path->AddPoint(p);
  const std::vector<Vector3> before = path->points;
  const float length = path->PathLength();
  // Measured on the local points: at least their chords, 3 + 2 + sqrt(5).
  EXPECT_GT(length, 7.2f);

  path->RemovePoint(-1);
  path->RemovePoint(static_cast<int>(before.size()));
  EXPECT_EQ(path->points, before);
  EXPECT_EQ(path->PathLength(), length);

  // Removing the last point measures the shorter path again.
  path->RemovePoint(3);
  EXPECT_EQ(path->points.size(), 3u);
  EXPECT_GT(path->PathLength(), 5.0f);
  EXPECT_LT(path->PathLength(), length - 2.0f);

  path->Clear();
  EXPECT_TRUE(path->points.empty());
  EXPECT_EQ(path->PathLength(), 0.0f);
  EXPECT_FALSE(At(0.0f).has_value());
}

TEST_F(PathMgrTest, PointsSetInContentAreNotMeasuredUntilThePathIsEditedButStillEvaluate) {
  const engine::Json document = engine::Json::parse(R"({"loop": true, "points": [
      {"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 2}, {"x": 0, "y": 0, "z": 2}]})");
  engine::JsonFieldReader reader;
  ASSERT_TRUE(reader.Read(document, *path).Ok());
  ASSERT_EQ(path->points.size(), 4u);
  EXPECT_TRUE(path->loop);
  EXPECT_EQ(path->PathLength(), 0.0f);

  const std::optional<SplineSample> start = At(0.0f);
  ASSERT_TRUE(start.has_value());
  ExpectNear(start->position, path->GetTransform().TransformPoint(path->points[0]), 1e-4f, "loop start");
  // A loop comes back to its first point at the end.
  const std::optional<SplineSample> end = At(1.0f);
  ASSERT_TRUE(end.has_value());
  ExpectNear(end->position, start->position, 1e-3f, "loop end");

  // An edit measures the loop, in the points' own space: at least the chords (4 x 2), the
  // corners rounding outwards by less than a circle through them would.
  path->AddPoint(path->GetTransform().TransformPoint(Vector3(0.0f, 0.0f, 1.0f)));
  EXPECT_GT(path->PathLength(), 8.0f);
  EXPECT_LT(path->PathLength(), 2.0f * engine::kPi * 1.5f);

  // Points moved by code after an evaluation are measured afresh: the path agrees with the
  // whole-path evaluation of the points as they are now.
  path->points[2] = Vector3(3.0f, 0.0f, 4.0f);
  path->loop = false;
  for (float progress : {0.3f, 0.8f}) {
    const std::optional<SplineSample> moved = At(progress);
    const std::optional<SplineSample> fresh = MathTools::CatmullRomSpline(path->points, false, progress);
    ASSERT_TRUE(moved.has_value() && fresh.has_value());
    ExpectNear(moved->position, path->GetTransform().TransformPoint(fresh->position), 1e-4f, "moved points");
  }
}

}  // namespace
}  // namespace Daruvex::Movement::test
