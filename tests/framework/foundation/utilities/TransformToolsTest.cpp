/*
 * Tests TransformTools in a fresh world per test: facing and position queries, distance checks,
 * random points, renderer bounds, and the timed effects Shake, Blink and Spin. The queries are
 * compared directly with worked values. An effect starter returns a routine handle, which is empty
 * when the arguments are refused; the tests then step the world by fixed frames and look at the
 * transform and at whether the routine still runs. Frame counts in the effect tests therefore
 * stand for exact times and depend on the fixture's frame length.
 */
#include "framework/foundation/utilities/TransformTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using Daruvex::Utilities::TransformTools;
using engine::Bounds;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class TransformToolsTest : public ::testing::Test {
 protected:
  // Twenty frames make one second. The step counts in the effect tests are worked out from this
  // value, so changing it means recalculating them.
  TransformToolsTest() { world.SetFrameDelta(0.05f); }

  // A child of `parent` (a root without one) at `position` showing a unit cube scaled by `scale`.
  SceneObject& Cube(const char* name, SceneObject* parent, Vector3 position, Vector3 scale) {
    SceneObject& o = parent != nullptr ? world.CreateObject(name, parent->GetTransform()) : world.CreateObject(name);
    // The position is set in world space and the scale in local space. The parents passed in these
    // tests sit unscaled at the origin, so a cube at x = -10 with scale 2 spans -11 to -9.
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetLocalScale(scale);
    o.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE));
    o.AddComponent<engine::MeshRenderer>();
    return o;
  }

  // Must be declared before tools: Instance() takes no world, yet the service it returns lives in
  // this world's persistent scene, so the world has to exist by then.
  engine::World world;
  TransformTools& tools = *TransformTools::Instance();
};

TEST_F(TransformToolsTest, ServiceLivesOnAHiddenPersistentObject) {
  const SceneObject& host = tools.GetSceneObject();
  EXPECT_EQ(host.Name(), "TransformTools");
  EXPECT_EQ(host.GetHideFlags(), engine::HideFlags::HIDE_IN_HIERARCHY);
  EXPECT_EQ(host.GetScene(), &world.PersistentScene());
  EXPECT_EQ(TransformTools::Instance(), &tools);

  // Its routines go on when the scene that started them is unloaded.
  SceneObject& kept = world.CreateObject("kept");
  // The spun object must outlive the scene as well, since an effect ends with its object. What is
  // left to prove is that the routine itself does not belong to the unloaded scene.
  world.KeepAcrossSceneLoads(kept);
  const auto h = tools.Spin(&kept.GetTransform(), Vector3(0, 1, 0), 1.0f);
  world.UnloadScene(world.ActiveScene());
  world.StepFrames(3);
  EXPECT_TRUE(world.Routines().IsRunning(h));
}

// ---- Facing and relative position -----------------------------------------------------------

// The target stands at the origin facing +z; self stands 10 units away at `placeAngle` degrees
// from the target's forward and looks along yaw `selfYaw`.
struct RelativeCase {
  // Together with the distance of 10 this decides ahead, beside and behind; exactly one of the
  // three is true in each row of the table.
  float placeAngle;
  float selfYaw;
  // The last three need a position and a look direction at once, and at most one of them holds.
  // All three are false when the two do not match, as for a self in front that looks the same way
  // as the target.
  bool ahead, beside, behind, faceToFace, faceToBack, faceToSide;
};

TEST_F(TransformToolsTest, RelativePositionTable) {
  SceneObject& target = world.CreateObject("target");
  SceneObject& self = world.CreateObject("self");
  // The rows close in on the sector limits near 60 and 120 degrees. From 59.9 to 61 the yaw stays
  // 180, yet faceToFace drops out because self is no longer ahead. The yaws -90 and 90 in the
  // beside rows look towards the target and away from it; faceToSide accepts both, as it asks for
  // a look across the target's forward, not at the target.
  const RelativeCase cases[] = {
      // in front, looking back at the target
      {0.0f, 180.0f, true, false, false, true, false, false},
      // in front, looking the same way as the target
      {0.0f, 0.0f, true, false, false, false, false, false},
      {59.9f, 180.0f, true, false, false, true, false, false},
      {61.0f, 180.0f, false, true, false, false, false, false},
      // beside, looking across the target's forward
      {90.0f, -90.0f, false, true, false, false, false, true},
      {119.0f, 90.0f, false, true, false, false, false, true},
      {120.1f, 0.0f, false, false, true, false, true, false},
      // behind, looking the same way: face to back
      {180.0f, 0.0f, false, false, true, false, true, false},
      {180.0f, 180.0f, false, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    const float a = c.placeAngle * engine::kDeg2Rad;
    // Sine goes to x and cosine to z because the angle is measured from +z: 0 gives (0, 0, 10), 90
    // gives (10, 0, 0) and 180 gives (0, 0, -10).
    self.GetTransform().SetPosition(Vector3(10.0f * std::sin(a), 0.0f, 10.0f * std::cos(a)));
    self.GetTransform().SetRotation(engine::Euler(0.0f, c.selfYaw, 0.0f));
    const Transform& s = self.GetTransform();
    const Transform& t = target.GetTransform();
    const std::string what = std::to_string(c.placeAngle) + " / " + std::to_string(c.selfYaw);
    EXPECT_EQ(tools.IsAheadOfTarget(s, t), c.ahead) << what;
    EXPECT_EQ(tools.IsBesideTarget(s, t), c.beside) << what;
    EXPECT_EQ(tools.IsBehindTarget(s, t), c.behind) << what;
    EXPECT_EQ(tools.FaceToFace(s, t), c.faceToFace) << what;
    EXPECT_EQ(tools.FaceToBack(s, t), c.faceToBack) << what;
    EXPECT_EQ(tools.FaceToSide(s, t), c.faceToSide) << what;
  }
}

TEST_F(TransformToolsTest, ForwardAngles) {
  SceneObject& a = world.CreateObject("a");
  SceneObject& b = world.CreateObject("b");
  const struct {
    // Both angles run against the yaw: turning right by 90 gives 270 in the 0 to 360 form and -90
    // in the signed form, while turning left by 90 gives 90 in both.
    float yaw, angle360, signedAngle;
  } cases[] = {{0.0f, 0.0f, 0.0f}, {90.0f, 270.0f, -90.0f}, {-90.0f, 90.0f, 90.0f}, {45.0f, 315.0f, -45.0f}};
  for (const auto& c : cases) {
    a.GetTransform().SetRotation(engine::Euler(0.0f, c.yaw, 0.0f));
    EXPECT_NEAR(tools.ForwardAngle360InXZ(a.GetTransform()), c.angle360, 1e-3f) << c.yaw;
    EXPECT_NEAR(tools.ForwardSignedAngleInXZ(a.GetTransform()), c.signedAngle, 1e-3f) << c.yaw;
  }
  a.GetTransform().SetRotation(engine::Euler(0.0f, 30.0f, 0.0f));
  b.GetTransform().SetRotation(engine::Euler(0.0f, -100.0f, 0.0f));
  // The angle between the two forwards, 30 - (-100) = 130. A missing transform on either side
  // gives infinity, which no "smaller than" limit on the angle accepts.
  EXPECT_NEAR(tools.ForwardAngleToForward(&a.GetTransform(), &b.GetTransform()), 130.0f, 1e-3f);
  EXPECT_EQ(tools.ForwardAngleToForward(nullptr, &b.GetTransform()), engine::kInfinity);
  EXPECT_EQ(tools.ForwardAngleToForward(&a.GetTransform(), nullptr), engine::kInfinity);
}

TEST_F(TransformToolsTest, RangeAndLineTests) {
  SceneObject& o = world.CreateObject("o");
  o.GetTransform().SetPosition(Vector3(3, 0, 4));
  // The offset (3, 0, 4) has length exactly 5, so a radius of 5 tells a strict comparison from an
  // inclusive one.
  EXPECT_TRUE(tools.InRange(o.GetTransform(), Vector3(0, 0, 0), 5.01f));
  EXPECT_FALSE(tools.InRange(o.GetTransform(), Vector3(0, 0, 0), 5.0f));  // strictly inside

  // The distance here is exactly 2 and still counts, so this limit is inclusive, unlike the one of
  // InRange. The next point lies on the extended line but 2 units past its end, more than 1.5, so
  // the line is treated as a segment with ends.
  EXPECT_TRUE(tools.IsNearToLine(Vector3(5, 2, 0), Vector3(0, 0, 0), Vector3(10, 0, 0), 2.0f));
  EXPECT_FALSE(tools.IsNearToLine(Vector3(12, 0, 0), Vector3(0, 0, 0), Vector3(10, 0, 0), 1.5f));
  // A line of no length is its one point, not NaN (which made every test false).
  EXPECT_TRUE(tools.IsNearToLine(Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), 1.0f));
  EXPECT_FALSE(tools.IsNearToLine(Vector3(1, 3, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), 1.0f));
}

TEST_F(TransformToolsTest, RandomPointsStayInsideTheBallAndDisc) {
  // A fixed seed gives the same points on each run, so a failure can be repeated.
  engine::Random::Shared().Seed(5);
  const Vector3 c(10, -2, 3);
  bool someInside = false;
  for (int i = 0; i < 200; ++i) {
    const float d = engine::Distance(tools.GetRandomPointOnSphere(c, 2.0f), c);
    EXPECT_LE(d, 2.0f + 1e-5f);
    // Despite the method's name the points fill the ball: at least one of the 200 has to lie
    // clearly below the radius of 2, which points on the surface alone would not do.
    someInside = someInside || d < 1.9f;
    EXPECT_LE(engine::Distance(tools.GetRandomPointOnCircle(engine::Vector2(1, 1), 3.0f), engine::Vector2(1, 1)),
              3.0f + 1e-5f);
  }
  EXPECT_TRUE(someInside);
}

// ---- Bounds ---------------------------------------------------------------------------------

void ExpectBox(const std::optional<Bounds>& b, Vector3 min, Vector3 max) {
  // In a helper this leaves the helper alone, not the calling test. It keeps the lines below from
  // reading an empty optional, while the test carries on with its next check.
  ASSERT_TRUE(b.has_value());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b->Min()[i], min[i], 1e-4f) << "min axis " << i;
    EXPECT_NEAR(b->Max()[i], max[i], 1e-4f) << "max axis " << i;
  }
}

TEST_F(TransformToolsTest, BoundsCoverEveryQualifyingMeshRenderer) {
  SceneObject& root = world.CreateObject("root");
  SceneObject& left = Cube("left", &root, Vector3(-10, 0, 0), Vector3(2, 2, 2));
  Cube("right", &root, Vector3(10, 1, 0), Vector3(2, 2, 2));
  // The left cube spans x -11 to -9 and the right one x 9 to 11 and y 0 to 2. The union reaches
  // from the lowest to the highest corner on each axis, hence y from -1 to 2.
  ExpectBox(tools.GetBounds(root), Vector3(-11, -1, -1), Vector3(11, 2, 1));

  // Disabled, inactive and flat renderers are left out.
  Cube("off", &root, Vector3(0, 50, 0), Vector3(1, 1, 1)).GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  Cube("hidden", &root, Vector3(0, -50, 0), Vector3(1, 1, 1)).SetActive(false);
  SceneObject& flat = Cube("flat", &root, Vector3(0, 0, 50), Vector3(4, 4, 0));
  SceneObject& empty = world.CreateObject("no mesh", root.GetTransform());
  // Each object to be left out stands 50 units away in a direction of its own, so counting one by
  // mistake would stretch the box on a side that shows which one it was.
  empty.GetTransform().SetPosition(Vector3(0, 0, -50));
  empty.AddComponent<engine::MeshRenderer>();
  ExpectBox(tools.GetBounds(root), Vector3(-11, -1, -1), Vector3(11, 2, 1));

  // With nothing that qualifies the result is an empty optional, not a box of size zero at the
  // origin.
  EXPECT_FALSE(tools.GetBounds(flat).has_value());
  EXPECT_FALSE(tools.GetBounds(world.CreateObject("bare")).has_value());

  SceneObject& far = Cube("far", nullptr, Vector3(0, 0, 100), Vector3(2, 2, 2));
  // The list form skips the null entry and the flat cube, and joins objects that share no parent:
  // left gives the minimum, far the maximum z of 101.
  const std::vector<SceneObject*> several = {&left, nullptr, &flat, &far};
  ExpectBox(tools.GetBounds(several), Vector3(-11, -1, -1), Vector3(1, 1, 101));
}

TEST_F(TransformToolsTest, BoundsCoverSkinnedLineAndParticleRenderers) {
  SceneObject& root = world.CreateObject("root");
  SceneObject& skinned = world.CreateObject("skinned", root.GetTransform());
  skinned.GetTransform().SetPosition(Vector3(0, 0, 30));
  skinned.AddComponent<engine::SkinnedMeshRenderer>().SetSharedMesh(
      engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE));
  ExpectBox(tools.GetBounds(root), Vector3(-0.5f, -0.5f, 29.5f), Vector3(0.5f, 0.5f, 30.5f));

  SceneObject& line = world.CreateObject("line", root.GetTransform());
  auto& lr = line.AddComponent<engine::LineRenderer>();
  lr.useWorldSpace = true;
  lr.startWidth = lr.endWidth = 1.0f;
  // The line runs along z with width 1, so its box grows by half a width: z goes from -34 to
  // -34.5, and x and y stay within the 0.5 that the skinned cube already covers.
  const Vector3 points[] = {Vector3(0, 0, -30), Vector3(0, 0, -34)};
  lr.SetPositions(points);
  ExpectBox(tools.GetBounds(root), Vector3(-0.5f, -0.5f, -34.5f), Vector3(0.5f, 0.5f, 30.5f));

  // Particles count by their quads; a system without live particles adds nothing.
  SceneObject& sparks = world.CreateObject("sparks", root.GetTransform());
  sparks.GetTransform().SetPosition(Vector3(20, 0, 0));
  auto& ps = sparks.AddComponent<engine::ParticleSystem>();
  ExpectBox(tools.GetBounds(root), Vector3(-0.5f, -0.5f, -34.5f), Vector3(0.5f, 0.5f, 30.5f));
  ps.startSize = 2.0f;
  ps.Emit(3);
  // A quad of size 2 has corners sqrt(1 + 1) from its centre, about 1.414. The box allows for that
  // reach on each axis, so x ends at about 21.414. No frame is stepped after Emit, so the
  // particles are still at the emitter.
  const float half = std::sqrt(2.0f);
  ExpectBox(tools.GetBounds(root), Vector3(-0.5f, -half, -34.5f), Vector3(20 + half, half, 30.5f));
  ps.SetEnabled(false);
  ExpectBox(tools.GetBounds(root), Vector3(-0.5f, -0.5f, -34.5f), Vector3(0.5f, 0.5f, 30.5f));
}

// ---- Timed effects --------------------------------------------------------------------------

TEST_F(TransformToolsTest, EffectStartersRefuseBadArguments) {
  // The starters run while the table below is being built, so by the time the loop reads the
  // handles every refusal has already happened. The final scale check shows that no refused blink
  // touched the object.
  SceneObject& o = world.CreateObject("o");
  o.GetTransform().SetLocalScale(Vector3(1, 2, 1));
  SceneObject& off = world.CreateObject("off");
  off.SetActive(false);
  Transform* t = &o.GetTransform();
  Transform* inactive = &off.GetTransform();
  const Vector3 dir(1, 0, 0);
  const struct {
    const char* name;
    engine::RoutineHandle handle;
  } cases[] = {
      {"shake smooth 0", tools.Shake(t, dir, 0, 1, 1, 0)},
      {"shake freq 0", tools.Shake(t, dir, 0, 1, 0, 1)},
      {"shake missing", tools.Shake(nullptr, dir, 0, 1, 1, 1)},
      {"shake inactive", tools.Shake(inactive, dir, 0, 1, 1, 1)},
      {"blink speed 0", tools.Blink(t, Vector3(0.1f), 0)},
      {"blink negative", tools.Blink(t, Vector3(0.1f, -0.1f, 0.1f), 1)},
      {"blink over the scale", tools.Blink(t, Vector3(1.5f, 0.1f, 0.1f), 1)},
      {"blink missing", tools.Blink(nullptr, Vector3(0.1f), 1)},
      {"blink inactive", tools.Blink(inactive, Vector3(0.1f), 1)},
      {"spin missing", tools.Spin(nullptr, Vector3(0, 1, 0), 1)},
      {"spin inactive", tools.Spin(inactive, Vector3(0, 1, 0), 1)},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.handle) << c.name;
  EXPECT_EQ(o.GetTransform().LocalScale(), Vector3(1, 2, 1));
  // Up to the scale itself is allowed.
  EXPECT_TRUE(tools.Blink(t, Vector3(1, 2, 0), 1));
}

TEST_F(TransformToolsTest, TimedShakeRestoresAfterOneRealSecondEvenWhenTimeStands) {
  SceneObject& o = world.CreateObject("o");
  const Vector3 home(1, 2, 3);
  o.GetTransform().SetLocalPosition(home);
  // Scaled time stands still from here on, so any progress of the shake has to come from unscaled
  // frame time.
  world.GetClock().SetTimeScale(0.0f);
  const auto h = tools.Shake(&o.GetTransform(), Vector3(1, 1, 1), 0.0f, 1.0f, 2.0f, 0.5f);
  ASSERT_TRUE(h);
  bool moved = false;
  // Nineteen frames are 0.95 s, just short of the one second of duration; the two steps after the
  // loop reach 1.05 s.
  for (int frame = 0; frame < 19; ++frame) {
    world.Step();
    moved = moved || o.GetTransform().LocalPosition() != home;
    // At most 0.5 on each of three axes gives a length of up to 0.5 x sqrt(3), about 0.866.
    // Measuring from home also shows that the offsets do not add up from frame to frame.
    EXPECT_LE(engine::Distance(o.GetTransform().LocalPosition(), home), 0.5f * std::sqrt(3.0f) + 1e-4f);
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(world.Routines().IsRunning(h));
  world.StepFrames(2);  // past one second of real time
  EXPECT_FALSE(world.Routines().IsRunning(h));
  EXPECT_EQ(o.GetTransform().LocalPosition(), home);
}

TEST_F(TransformToolsTest, DelayedShakeWaitsRealTime) {
  SceneObject& o = world.CreateObject("o");
  world.GetClock().SetTimeScale(0.0f);
  const auto h = tools.Shake(&o.GetTransform(), Vector3(0, 1, 0), 0.5f, 1.0f, 3.0f, 1.0f);
  ASSERT_TRUE(h);
  // Nine frames are 0.45 s, still inside the delay of 0.5 s; three more make 0.6 s, when the shake
  // must be under way.
  world.StepFrames(9);
  EXPECT_EQ(o.GetTransform().LocalPosition(), Vector3(0, 0, 0));
  world.StepFrames(3);
  EXPECT_NE(o.GetTransform().LocalPosition(), Vector3(0, 0, 0));
  // Only along the shake direction.
  EXPECT_EQ(o.GetTransform().LocalPosition().x, 0.0f);
  EXPECT_EQ(o.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(TransformToolsTest, EndlessShakeRunsUntilStopShake) {
  SceneObject& o = world.CreateObject("o");
  // The fourth argument is the duration, and zero means no end: the handle has to be kept, because
  // StopShake needs it.
  const auto h = tools.Shake(&o.GetTransform(), Vector3(1, 0, 0), 0.0f, 0.0f, 1.0f, 1.0f);
  ASSERT_TRUE(h);
  world.StepFrames(200);  // ten seconds
  EXPECT_TRUE(world.Routines().IsRunning(h));
  // StopShake places the object at the position it is given, not where the shake began, which was
  // the origin. The further steps show that no later frame writes over it.
  tools.StopShake(&o.GetTransform(), h, Vector3(7, 8, 9));
  EXPECT_FALSE(world.Routines().IsRunning(h));
  EXPECT_EQ(o.GetTransform().LocalPosition(), Vector3(7, 8, 9));
  world.StepFrames(3);
  EXPECT_EQ(o.GetTransform().LocalPosition(), Vector3(7, 8, 9));
}

TEST_F(TransformToolsTest, DeactivationEndsEffectsAtTheOriginalPoseAndScale) {
  SceneObject& parent = world.CreateObject("parent");
  SceneObject& shaken = world.CreateObject("shaken", parent.GetTransform());
  SceneObject& blinking = world.CreateObject("blinking", parent.GetTransform());
  shaken.GetTransform().SetLocalPosition(Vector3(4, 5, 6));
  blinking.GetTransform().SetLocalScale(Vector3(2, 2, 2));
  const auto shake = tools.Shake(&shaken.GetTransform(), Vector3(1, 1, 1), 0.0f, 0.0f, 1.0f, 1.0f);
  const auto blink = tools.Blink(&blinking.GetTransform(), Vector3(1, 1, 1), 0.3f);
  ASSERT_TRUE(shake && blink);
  world.StepFrames(10);
  // Both objects must be away from their starting values at this point, otherwise the checks for
  // restoring them would prove nothing.
  ASSERT_NE(shaken.GetTransform().LocalPosition(), Vector3(4, 5, 6));
  ASSERT_NE(blinking.GetTransform().LocalScale(), Vector3(2, 2, 2));

  // The effects sit on the children, whose own active flags are untouched, so they have to notice
  // an inactive parent. One step is enough to end them and restore the values, and activating the
  // branch again does not restart them.
  parent.SetActive(false);  // the whole branch goes inactive
  world.Step();
  EXPECT_FALSE(world.Routines().IsRunning(shake));
  EXPECT_FALSE(world.Routines().IsRunning(blink));
  EXPECT_EQ(shaken.GetTransform().LocalPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(blinking.GetTransform().LocalScale(), Vector3(2, 2, 2));
  parent.SetActive(true);
  world.StepFrames(5);
  EXPECT_EQ(shaken.GetTransform().LocalPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(blinking.GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TransformToolsTest, EffectsEndQuietlyWhenTheirObjectIsDestroyed) {
  SceneObject& a = world.CreateObject("a");
  SceneObject& b = world.CreateObject("b");
  SceneObject& c = world.CreateObject("c");
  const auto shake = tools.Shake(&a.GetTransform(), Vector3(1, 0, 0), 0.0f, 0.0f, 1.0f, 1.0f);
  const auto blink = tools.Blink(&b.GetTransform(), Vector3(0.5f), 1.0f);
  const auto spin = tools.Spin(&c.GetTransform(), Vector3(0, 1, 0), 1.0f);
  world.Step();
  world.Destroy(a);
  world.Destroy(b);
  world.Destroy(c);
  // The effects hold transforms of destroyed objects, so they must end without restoring anything.
  world.StepFrames(2);
  EXPECT_FALSE(world.Routines().IsRunning(shake));
  EXPECT_FALSE(world.Routines().IsRunning(blink));
  EXPECT_FALSE(world.Routines().IsRunning(spin));
}

TEST_F(TransformToolsTest, BlinkPulsesTheScaleAfterItsDelay) {
  SceneObject& o = world.CreateObject("o");
  o.GetTransform().SetLocalScale(Vector3(2, 1, 1));
  const auto h = tools.Blink(&o.GetTransform(), Vector3(1, 0.5f, 0), 0.5f, 0.1f);
  ASSERT_TRUE(h);
  world.StepFrames(2);  // the 0.1 s delay
  // At speed 0.5 a frame adds 0.5 x 0.05 = 0.025 to the phase. Nine frames add 0.225, well inside
  // the first half period, where the sine is positive and the scale lies above its base.
  world.StepFrames(9);
  // Each later frame adds speed x 0.05 to the phase; the first step ran as the delay ended.
  const Vector3 scale = o.GetTransform().LocalScale();
  // The amplitude on x is 1, so this difference is the bare sine value. The amplitude of 0.5 on y
  // must then show half of it, and 0 on z must leave that axis exactly as it was.
  const float s = (scale.x - 2.0f);
  EXPECT_GT(s, 0.0f);
  EXPECT_NEAR(scale.y - 1.0f, 0.5f * s, 1e-5f);
  EXPECT_EQ(scale.z, 1.0f);
  // One full period of sin(phase x pi) is phase 2, i.e. 4 s at speed 0.5: back to the base.
  const Vector3 before = scale;
  // Eighty frames of 0.025 add a phase of 2, so whatever point of the wave was measured before
  // must come round again.
  world.StepFrames(80);
  EXPECT_NEAR(o.GetTransform().LocalScale().x, before.x, 1e-4f);
  EXPECT_TRUE(world.Routines().IsRunning(h));
}

TEST_F(TransformToolsTest, SpinTurnsTenDegreesPerSecondPerSpeed) {
  SceneObject& o = world.CreateObject("o");
  o.GetTransform().SetRotation(engine::Euler(0.0f, 0.0f, 90.0f));  // own y now points along world -x
  const auto h = tools.Spin(&o.GetTransform(), Vector3(0, 1, 0), 3.0f);
  ASSERT_TRUE(h);
  const engine::Quaternion start = o.GetTransform().Rotation();
  world.StepFrames(20);  // one second: 30 degrees about the own y axis
  EXPECT_TRUE(world.Routines().IsRunning(h));
  const engine::Quaternion turned = o.GetTransform().Rotation();
  // Speed 3 times 10 degrees makes 1.5 degrees per frame. The tolerance of 0.5 is smaller than
  // that, so a single step too many or too few would fail.
  EXPECT_NEAR(engine::Angle(start, turned), 30.0f, 0.5f);
  // About its own axis: that axis keeps pointing where it did.
  const Vector3 ownUp = turned * Vector3(0, 1, 0);
  // A turn about the world's y axis instead would swing this vector to x = -cos(30), about -0.866,
  // so the check tells the two axes apart.
  EXPECT_NEAR(ownUp.x, -1.0f, 1e-4f);
  o.SetActive(false);
  world.Step();
  EXPECT_FALSE(world.Routines().IsRunning(h));
}

}  // namespace
