// The camera rigs following a target that moves every frame: the fixed view keeps its offset and
// looks at the target, the orbit keeps its distance, both glide without jitter; the orbit's
// controls clamp, a wall pulls it in, and both hold still without a target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "framework/motion/CameraFollowFixedView.h"
#include "framework/motion/CameraFollowThirdPerson.h"

namespace Daruvex::Camera::test {
namespace {

using engine::Vector3;

// Walks its object along +x at a constant speed in the frame step, before the rigs' late step.
class Walker : public engine::Component {
 public:
  Vector3 velocity{3.0f, 0.0f, 0.0f};
  void OnFrame() override {
    GetTransform().SetPosition(GetTransform().Position() + velocity * engine::Time::DeltaTime());
  }
};

class CameraFollowTest : public ::testing::Test {
 protected:
  CameraFollowTest() {
    engine::SceneObject& c = world.CreateObject("Main Camera");
    c.SetTag("MainCamera");
    camera = &c.AddComponent<engine::Camera>();
  }

  engine::Transform& Target(const Vector3& at) {
    engine::SceneObject& o = world.CreateObject("Target");
    o.GetTransform().SetPosition(at);
    return o.GetTransform();
  }
  Vector3 CameraAt() const { return camera->GetTransform().Position(); }
  // The camera's steps over `frames` frames.
  std::vector<Vector3> Steps(int frames) {
    std::vector<Vector3> steps;
    for (int i = 0; i < frames; ++i) {
      const Vector3 before = CameraAt();
      world.Step();
      steps.push_back(CameraAt() - before);
    }
    return steps;
  }
  // A smooth glide: each step differs from the one before by no more than `jerk`.
  static void ExpectSmooth(const std::vector<Vector3>& steps, float jerk) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
      ASSERT_LT(engine::Distance(steps[i], steps[i - 1]), jerk) << "frame " << i;
    }
  }

  engine::LogCapture log{true};
  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST_F(CameraFollowTest, RigsTakeTheMainCameraEvenOneMadeAfterThem) {
  engine::SceneObject& o = world.CreateObject("Rig");
  auto& early = o.AddComponent<CameraFollowFixedView>();
  EXPECT_EQ(early.cam.Get(), camera);

  engine::World bare;
  auto& rig = bare.CreateObject("Rig").AddComponent<CameraFollowFixedView>();
  EXPECT_FALSE(rig.cam);
  engine::SceneObject& late = bare.CreateObject("Late Camera");
  late.SetTag("MainCamera");
  engine::Camera& lateCamera = late.AddComponent<engine::Camera>();
  bare.Step();
  EXPECT_EQ(rig.cam.Get(), &lateCamera);
}

TEST_F(CameraFollowTest, FixedViewGlidesBehindAWalkingTargetAndLooksAtIt) {
  engine::Transform& target = Target(Vector3(0.0f, 0.0f, 0.0f));
  auto& walker = target.GetSceneObject().AddComponent<Walker>();
  auto& rig = world.CreateObject("Rig").AddComponent<CameraFollowFixedView>();
  rig.target = &target;
  rig.targetOffset = Vector3(0.0f, 1.0f, 0.0f);
  camera->GetTransform().SetPosition(Vector3(0.0f, 9.0f, -6.4f));
  camera->GetTransform().SetForward(Vector3(0.0f, 0.0f, 1.0f));

  const std::vector<Vector3> steps = Steps(240);
  ExpectSmooth(steps, 0.01f);
  // Settled: it moves with the target, the offset less a constant lag along the walk.
  const float frameStep = 3.0f / 60.0f;
  EXPECT_NEAR(steps.back().x, frameStep, 1e-4f);
  EXPECT_NEAR(steps.back().y, 0.0f, 1e-5f);
  EXPECT_NEAR(steps.back().z, 0.0f, 1e-5f);
  const Vector3 offset = CameraAt() - (target.Position() + rig.targetOffset);
  EXPECT_NEAR(offset.y, 8.0f, 1e-3f);
  EXPECT_NEAR(offset.z, -6.4f, 1e-3f);
  const float lag = offset.x;
  EXPECT_LT(lag, 0.0f);
  world.StepFrames(30);
  EXPECT_NEAR((CameraAt() - (target.Position() + rig.targetOffset)).x, lag, 1e-3f);
  const Vector3 toTarget = engine::Normalized(target.Position() + rig.targetOffset - CameraAt());
  EXPECT_GT(engine::Dot(camera->GetTransform().Forward(), toTarget), 0.999f);

  // The target stops: the camera settles on the full offset.
  walker.SetEnabled(false);
  world.StepFrames(240);
  EXPECT_LT(engine::Distance(CameraAt(), target.Position() + rig.targetOffset + rig.offset), 1e-3f);
}

TEST_F(CameraFollowTest, RigsWithoutATargetHoldStill) {
  camera->GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
  camera->GetTransform().SetForward(Vector3(1.0f, 0.0f, 0.0f));
  world.CreateObject("Fixed").AddComponent<CameraFollowFixedView>();
  world.CreateObject("Orbit").AddComponent<CameraFollowThirdPerson>();
  world.StepFrames(30);
  EXPECT_EQ(CameraAt(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_LT(engine::Distance(camera->GetTransform().Forward(), Vector3(1.0f, 0.0f, 0.0f)), 1e-5f);
}

class ThirdPersonTest : public CameraFollowTest {
 protected:
  ThirdPersonTest() : target(Target(Vector3(0.0f, 1.5f, 0.0f))) {
    rig = &world.CreateObject("Rig").AddComponent<CameraFollowThirdPerson>();
    rig->target = &target;
    world.Step();
  }
  engine::Transform& target;
  CameraFollowThirdPerson* rig = nullptr;
};

TEST_F(ThirdPersonTest, StartsAtTheMiddleDistanceBehindTheLookAtPoint) {
  EXPECT_EQ(rig->lookAt.Get(), &target);
  EXPECT_EQ(rig->distance, 5.0f);
  world.StepFrames(120);
  EXPECT_LT(engine::Distance(CameraAt(), Vector3(0.0f, 1.5f, -5.0f)), 1e-3f);
}

TEST_F(ThirdPersonTest, ControlsClampAndIgnoreNothing) {
  using Rig = CameraFollowThirdPerson;
  struct Case {
    const char* name;
    std::function<void(Rig&)> control;
    std::function<float(const Rig&)> read;
    float expected;
  };
  const auto pitch = [](const Rig& r) { return r._eulerAnglesX; };
  const auto yaw = [](const Rig& r) { return r._eulerAnglesY; };
  const auto distance = [](const Rig& r) { return r.distance; };
  const Case cases[] = {
      {"pitch down past the range", [](Rig& r) { r.RotateV(500.0f); }, pitch, -60.0f},
      {"pitch up past the range", [](Rig& r) { r.RotateV(-500.0f); }, pitch, 80.0f},
      {"pitch within the range", [](Rig& r) { r.RotateV(-30.0f); }, pitch, 30.0f},
      {"zoom in past the nearest", [](Rig& r) { r.Zoom(10.0f); }, distance, 2.0f},
      {"zoom out past the farthest", [](Rig& r) { r.Zoom(-10.0f); }, distance, 8.0f},
      {"zoom by 0", [](Rig& r) { r.Zoom(0.0f); }, distance, 5.0f},
      {"yaw wraps by whole turns", [](Rig& r) { r.RotateH(370.0f); }, yaw, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig->_eulerAnglesX = 0.0f;
    rig->_eulerAnglesY = 0.0f;
    rig->distance = 5.0f;
    c.control(*rig);
    EXPECT_NEAR(c.read(*rig), c.expected, 1e-4f);
  }
  // Without a look-at point nothing moves.
  rig->lookAt.Reset();
  rig->Zoom(1.0f);
  rig->RotateH(20.0f);
  rig->RotateV(20.0f);
  EXPECT_EQ(rig->distance, 5.0f);
  EXPECT_NEAR(rig->_eulerAnglesY, 10.0f, 1e-4f);
  EXPECT_EQ(rig->_eulerAnglesX, 0.0f);
}

TEST_F(ThirdPersonTest, ResetRestoresTheStartButNotTheAngles) {
  rig->Zoom(2.5f);
  rig->RotateH(45.0f);
  rig->RotateV(-20.0f);
  rig->minDistance = 4.0f;
  rig->maxVerticalRotAngle = 10.0f;
  target.SetLocalPosition(Vector3(3.0f, 0.0f, 3.0f));
  rig->Reset();
  EXPECT_EQ(rig->distance, 5.0f);
  EXPECT_EQ(rig->minDistance, 2.0f);
  EXPECT_EQ(rig->maxVerticalRotAngle, 80.0f);
  EXPECT_EQ(target.LocalPosition(), Vector3(0.0f, 1.5f, 0.0f));
  EXPECT_NEAR(rig->_eulerAnglesY, 45.0f, 1e-4f);
  EXPECT_NEAR(rig->_eulerAnglesX, 20.0f, 1e-4f);
}

TEST_F(ThirdPersonTest, OrbitsAWalkingTargetAtItsDistanceWithoutJitter) {
  target.GetSceneObject().AddComponent<Walker>();
  rig->RotateH(90.0f);  // looking along +x, from behind the walk
  rig->RotateV(-20.0f);
  world.StepFrames(120);
  const std::vector<Vector3> steps = Steps(120);
  ExpectSmooth(steps, 0.01f);
  EXPECT_NEAR(steps.back().x, 3.0f / 60.0f, 1e-4f);
  // The lag lies along the walk only: across it the camera keeps the orbit's offset.
  const engine::Quaternion orbit = engine::Euler(20.0f, 90.0f, 0.0f);
  const Vector3 want = target.Position() + orbit * engine::Vec3::back * 5.0f;
  EXPECT_NEAR(CameraAt().y, want.y, 1e-3f);
  EXPECT_NEAR(CameraAt().z, want.z, 1e-3f);
  EXPECT_LT(engine::Distance(camera->GetTransform().Forward(), orbit * engine::Vec3::forward), 1e-4f);
}

TEST_F(ThirdPersonTest, AWallBetweenPullsTheCameraInAtItsOwnSpeed) {
  engine::PhysicsWorld::Of(world);
  engine::SceneObject& wall = world.CreateObject("Wall");
  wall.SetLayer(8);
  wall.GetTransform().SetPosition(Vector3(0.0f, 1.5f, -3.0f));
  wall.AddComponent<engine::BoxCollider>().SetSize(Vector3(10.0f, 10.0f, 0.2f));
  rig->collisionLayerMask = 1u << 8;
  camera->GetTransform().SetPosition(Vector3(0.0f, 1.5f, -5.0f));
  // One frame closes a third of the gap (20 a second at 60 frames).
  world.Step();
  EXPECT_NEAR(CameraAt().z, -5.0f + (5.0f - 2.9f) / 3.0f, 1e-3f);
  world.StepFrames(60);
  EXPECT_NEAR(CameraAt().z, -2.9f, 1e-3f);  // on the wall's near face
  // A wall on other layers is no wall.
  rig->collisionLayerMask = 1u << 9;
  world.StepFrames(60);
  EXPECT_NEAR(CameraAt().z, -5.0f, 1e-3f);
}

}  // namespace
}  // namespace Daruvex::Camera::test
