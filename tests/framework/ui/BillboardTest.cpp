// A billboard turns its target toward the main camera every frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "framework/ui/Billboard.h"

namespace {

using Daruvex::UI::Billboard;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class BillboardTest : public ::testing::Test {
 protected:
  BillboardTest() {
    engine::SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition(Vector3(0.0f, 1.0f, -10.0f));
    camera = &eye.AddComponent<engine::Camera>();
  }
  engine::Transform& Sign(const Vector3& at) {
    engine::SceneObject& sign = world.CreateObject("Sign");
    sign.GetTransform().SetPosition(at);
    sign.AddComponent<Billboard>().trans = sign.GetTransform();
    return sign.GetTransform();
  }

  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST_F(BillboardTest, TargetsFaceThePerspectiveCamerasPosition) {
  engine::Transform& a = Sign(Vector3(3.0f, 2.0f, 5.0f));
  engine::Transform& b = Sign(Vector3(-6.0f, 0.0f, 0.0f));
  world.Step();
  ExpectNear(a.Forward(), engine::Normalized(Vector3(0.0f, 1.0f, -10.0f) - a.Position()), "a");
  ExpectNear(b.Forward(), engine::Normalized(Vector3(0.0f, 1.0f, -10.0f) - b.Position()), "b");
  EXPECT_NEAR(a.Right().y, 0.0f, 1e-5f);  // upright: turned about the world's up
  // It keeps facing as the camera moves.
  camera->GetTransform().SetPosition(Vector3(20.0f, 2.0f, 5.0f));
  world.Step();
  ExpectNear(a.Forward(), Vector3(1.0f, 0.0f, 0.0f), "after the camera moved");
}

TEST_F(BillboardTest, ForAnOrthographicCameraTargetsLookBackAlongItsView) {
  camera->orthographic = true;
  camera->GetTransform().SetEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
  engine::Transform& a = Sign(Vector3(3.0f, 1.0f, 5.0f));
  world.Step();
  ExpectNear(a.Forward(), -camera->GetTransform().Forward(), "orthographic");
}

TEST_F(BillboardTest, AnInactiveTargetOrNoMainCameraKeepsTheRotation) {
  engine::Transform& inactive = Sign(Vector3(3.0f, 1.0f, 5.0f));
  inactive.GetSceneObject().SetActive(false);
  // The billboard sits elsewhere and turns an inactive object: nothing moves.
  world.CreateObject("Turner").AddComponent<Billboard>().trans = inactive;
  engine::SceneObject& empty = world.CreateObject("Empty");
  empty.AddComponent<Billboard>();  // no target
  world.Step();
  ExpectNear(inactive.Forward(), Vector3(0.0f, 0.0f, 1.0f), "inactive target");

  camera->SetEnabled(false);
  engine::Transform& lonely = Sign(Vector3(3.0f, 1.0f, 5.0f));
  world.Step();
  ExpectNear(lonely.Forward(), Vector3(0.0f, 0.0f, 1.0f), "no main camera");
}

}  // namespace
