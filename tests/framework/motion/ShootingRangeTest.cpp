// The shooting range of tests/framework/motion/content: a wall of bricks, a glass pane on the
// bullets' pass-through layer and a standing dummy made of primitive bodies on a humanoid bone
// map, joined by character joints, with a bullet at the muzzle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/MotionTypes.h"
#include "framework/motion/Projectile.h"
#include "framework/motion/RagDoll.h"

namespace Daruvex::test {
namespace {

using engine::Vector3;
using Movement::Projectile;

class ShootingRangeTest : public ::testing::Test {
 public:
  engine::LogCapture log{true};
  engine::TypeRegistry types;
  engine::World world;
  engine::SceneObject* dummy = nullptr;
  engine::SceneObject* bullet = nullptr;

  ShootingRangeTest() {
    engine::RegisterPhysicsTypes(types);
    engine::RegisterAnimationTypes(types);
    RegisterMotionTypes(types);
    auto& content =
        world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/tests/framework/motion/content", types);
    auto& loader = world.AddSystem<engine::SceneLoader>(world, content);
    EXPECT_NE(loader.LoadScene("ShootingRange"), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries().front().text;
    dummy = world.Find("Dummy");
    bullet = world.Find("Bullet");
    // The first frames: the ragdoll switches off and the joints are made.
    world.StepFrames(5);
  }

  engine::SceneObject& Part(const char* path) const {
    engine::Transform* t = dummy->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->GetSceneObject();
  }
};

// ---- Shots ----------------------------------------------------------------------------------------

struct ShotCase {
  const char* name;
  Vector3 aim;
  const char* predicted;            // name of the object the prediction reports
  std::vector<std::string> events;  // the flight's hits: "<object> pass|stop"
  friend void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }
};

class ShotTest : public ShootingRangeTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, TheFlightHitsWhatThePredictionSaid) {
  const ShotCase& c = GetParam();
  ASSERT_NE(bullet, nullptr);
  auto* projectile = bullet->GetComponent<Projectile>();
  ASSERT_NE(projectile, nullptr);
  ASSERT_TRUE(bullet->GetComponent<engine::RigidBody>()->UseGravity());

  std::vector<std::string> events;
  engine::SceneObject* predicted = nullptr;
  Vector3 predictedPoint(0.0f), flownPoint(0.0f);
  engine::SceneObject* flownObject = nullptr;
  projectile->onPredictTargetHit.AddListener([&](Projectile&, engine::SceneObject& o, const Vector3& p) {
    predicted = &o;
    predictedPoint = p;
  });
  projectile->onTargetHit.AddListener([&](Projectile&, const engine::RayHit& hit, bool destroyBullet) {
    events.push_back(hit.GetCollider()->Name() + (destroyBullet ? " stop" : " pass"));
    if (destroyBullet) {
      flownObject = &hit.GetCollider()->GetSceneObject();
      flownPoint = hit.point;
    }
  });
  bullet->GetTransform().SetForward(c.aim - bullet->GetTransform().Position());
  projectile->Fire();
  ASSERT_NE(predicted, nullptr);
  EXPECT_EQ(predicted->Name(), c.predicted);
  for (int i = 0; i < 120 && projectile->Active(); ++i) world.Step();
  EXPECT_FALSE(projectile->Active());
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(flownObject, predicted);
  // Gravity and wind bent the shot; prediction and flight still agree on where it landed.
  EXPECT_LT(glm::distance(flownPoint, predictedPoint), 0.05f)
      << "flown " << flownPoint.x << " " << flownPoint.y << " " << flownPoint.z << ", predicted " << predictedPoint.x
      << " " << predictedPoint.y << " " << predictedPoint.z;
  EXPECT_GT(flownPoint.x, c.aim.x * flownPoint.z / c.aim.z + 0.01f);  // the wind carried it along +x
}

const ShotCase kShots[] = {
    {"ChestThroughTheGlass", Vector3(0.0f, 1.3f, 25.0f), "Spine", {"Glass pass", "Spine stop"}},
    {"OverTheDummyIntoTheWall", Vector3(0.0f, 2.6f, 40.0f), "Brick22", {"Glass pass", "Brick22 stop"}},
    {"PastTheGlassIntoTheWall", Vector3(4.4f, 1.8f, 40.0f), "Brick41", {"Brick41 stop"}},
};

INSTANTIATE_TEST_SUITE_P(ShootingRange, ShotTest, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The dummy as a ragdoll ---------------------------------------------------------------------------

// Where a joint holds its two bodies together: the anchor, seen from each of them.
struct JointHold {
  engine::CharacterJoint* joint;
  engine::Transform* other;
  Vector3 anchorInOther;

  float Gap() const {
    return glm::distance(joint->GetTransform().TransformPoint(joint->anchor), other->TransformPoint(anchorInOther));
  }
};

TEST_F(ShootingRangeTest, TheDummyFallsAsARagdollAndFollowsItsBonesAgain) {
  ASSERT_NE(dummy, nullptr);
  auto* ragdoll = dummy->GetComponent<Effect::RagDoll>();
  auto* clips = dummy->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(ragdoll, nullptr);
  ASSERT_NE(clips, nullptr);
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  ASSERT_EQ(ragdoll->RagdollRigidbodys().size(), 9u);

  // Standing: kinematic bodies where the animated bones are.
  engine::SceneObject& hips = Part("Hips");
  auto expectBodiesOnBones = [&] {
    physics.SyncTransforms();
    for (const auto& b : ragdoll->RagdollRigidbodys()) {
      EXPECT_TRUE(b->IsKinematic()) << b->Name();
      EXPECT_LT(glm::distance(b->Position(), b->GetTransform().Position()), 1e-4f) << b->Name();
    }
  };
  world.StepFrames(30);
  const float standing = hips.GetTransform().Position().y;
  EXPECT_GT(standing, 1.0f);  // the clip lifts the hips as it breathes
  expectBodiesOnBones();

  std::vector<JointHold> holds;
  std::vector<engine::CharacterJoint*> joints;
  dummy->GetComponentsInChildren(joints);
  ASSERT_EQ(joints.size(), 8u);
  for (engine::CharacterJoint* j : joints) {
    ASSERT_NE(j->Constraint(), nullptr) << j->Name();
    engine::Transform& other = j->connectedBody->GetTransform();
    holds.push_back({j, &other, other.InverseTransformPoint(j->GetTransform().TransformPoint(j->anchor))});
  }

  // Shot in the chest: the death stops the animation, the ragdoll takes over and the hit pushes.
  clips->SetEnabled(false);
  ragdoll->EnableRagDoll();
  Part("Hips/Spine").GetComponent<engine::RigidBody>()->AddForce(Vector3(0.0f, 0.0f, 4.0f),
                                                                  engine::ForceMode::VELOCITY_CHANGE);
  float lowest = standing;
  for (int i = 0; i < 60; ++i) {
    world.Step();
    lowest = std::min(lowest, hips.GetTransform().Position().y);
    for (const JointHold& h : holds) ASSERT_LT(h.Gap(), 0.05f) << h.joint->Name() << " at frame " << i;
  }
  EXPECT_TRUE(ragdoll->Enabled());
  EXPECT_LT(lowest, standing * 0.5f);
  for (const auto& b : ragdoll->RagdollRigidbodys()) EXPECT_FALSE(b->IsKinematic()) << b->Name();

  // Switched off, the bodies are kinematic again and stay with the bones the clip moves.
  ragdoll->DisableRagDoll();
  clips->SetEnabled(true);
  world.StepFrames(30);
  EXPECT_FALSE(ragdoll->Enabled());
  EXPECT_NEAR(hips.GetTransform().Position().y, 1.0f, 0.05f);
  expectBodiesOnBones();
}

}  // namespace
}  // namespace Daruvex::test
