// A character's hit boxes: colliders carried by the kinematic bodies of an animated skeleton are
// found where their bones are now, by queries and triggers, after every kind of move.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"

namespace engine::test {
namespace {

class Recorder final : public Component {
 public:
  std::vector<std::string> entered;
  void OnTriggerEnter(Collider& other) override { entered.push_back(other.Name()); }
};

// A character root (no body) with a kinematic hips bone carrying its own box, a chest box and a
// hand sphere below it: the chest and the hand have no body of their own.
class CarriedColliderTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    Box("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(60.0f, 1.0f, 60.0f));
    root = &world.CreateObject("character").GetTransform();
    hips = &Bone("hips", *root, Vector3(0.0f, 1.0f, 0.0f));
    hips->GetSceneObject().AddComponent<BoxCollider>().SetSize(Vector3(0.4f, 0.2f, 0.2f));
    hipsBody = &hips->GetSceneObject().AddComponent<RigidBody>();
    hipsBody->SetIsKinematic(true);
    chest = &Bone("chest", *hips, Vector3(0.0f, 0.5f, 0.0f));
    chestBox = &chest->GetSceneObject().AddComponent<BoxCollider>();
    chestBox->SetSize(Vector3(0.3f, 0.3f, 0.2f));
    hand = &Bone("hand", *chest, Vector3(0.6f, 0.0f, 0.0f));
    handBall = &hand->GetSceneObject().AddComponent<SphereCollider>();
    handBall->SetRadius(0.1f);
    world.StepFrames(2);
  }

  Transform& Bone(const char* name, Transform& parent, const Vector3& local) {
    Transform& t = world.CreateObject(name, parent).GetTransform();
    t.SetLocalPosition(local);
    return t;
  }

  // The collider a straight-down ray at (x, z) meets first, the ground excluded.
  const Collider* HitFromAbove(const Vector3& at) {
    const auto hit = physics.RayCast(Vector3(at.x, 50.0f, at.z), Vector3(0.0f, -1.0f, 0.0f));
    return hit.has_value() && hit->GetCollider()->Name() != "ground" ? hit->GetCollider() : nullptr;
  }

  Transform* root = nullptr;
  Transform* hips = nullptr;
  Transform* chest = nullptr;
  Transform* hand = nullptr;
  RigidBody* hipsBody = nullptr;
  BoxCollider* chestBox = nullptr;
  SphereCollider* handBall = nullptr;
};

TEST_F(CarriedColliderTest, HitBoxesAreFoundWhereTheirBonesAreAfterEveryMove) {
  ASSERT_EQ(chestBox->AttachedRigidBody(), hipsBody);
  ASSERT_EQ(handBall->AttachedRigidBody(), hipsBody);
  struct Case {
    const char* what;
    std::function<void()> move;
    bool step;  // a physics step between the move and the queries
  };
  const Vector3 crouched(0.5f, 0.7f, 0.0f);
  const Case cases[] = {
      {"root walked", [&] { root->SetPosition(Vector3(4.0f, 0.0f, 0.0f)); }, true},
      {"root walked, queried in the same frame", [&] { root->SetPosition(Vector3(4.0f, 0.0f, 3.0f)); }, false},
      {"hips posed by the animator",
       [&] {
         hips->WriteLocalPose(&crouched, Euler(0.0f, 90.0f, 0.0f));
         hips->EndPoseWrites();
       },
       true},
      {"root turned and moved after the pose", [&] { root->SetPositionAndRotation(Vector3(-3.0f, 0.0f, 2.0f), Euler(0.0f, 45.0f, 0.0f)); },
       false},
      {"root moved then hips posed in one frame",
       [&] {
         root->SetPosition(Vector3(8.0f, 0.0f, -6.0f));
         hips->WriteLocalPose(nullptr, Euler(0.0f, -30.0f, 0.0f));
         hips->EndPoseWrites();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 handWas = hand->Position();
    const Vector3 chestWas = chest->Position();
    c.move();
    if (c.step) world.StepFrames(2);
    const Vector3 handAt = hand->Position();
    const Vector3 chestAt = chest->Position();
    ASSERT_GT(glm::distance(handWas, handAt), 0.3f);
    EXPECT_EQ(HitFromAbove(handAt), handBall);
    EXPECT_EQ(HitFromAbove(chestAt), chestBox);
    EXPECT_NE(HitFromAbove(handWas), handBall);
    EXPECT_NE(HitFromAbove(chestWas), chestBox);
    const auto near = physics.OverlapSphere(handAt, 0.05f);
    EXPECT_EQ(near, std::vector<Collider*>{handBall});
    EXPECT_LT(glm::distance(handBall->WorldBounds().center, handAt), 1e-4f);
    EXPECT_LT(glm::distance(handBall->ShapePosition(), handAt), 1e-4f);
  }
}

TEST_F(CarriedColliderTest, ARescaledCharacterIsHitAtItsNewSize) {
  root->SetLocalScale(Vector3(2.0f));
  world.StepFrames(2);
  const Vector3 handAt = hand->Position();
  EXPECT_LT(glm::distance(handAt, Vector3(1.2f, 3.0f, 0.0f)), 1e-4f);
  // 0.15 beside the hand's centre: inside its doubled radius only.
  EXPECT_EQ(HitFromAbove(handAt + Vector3(0.15f, 0.0f, 0.0f)), handBall);
  EXPECT_EQ(HitFromAbove(handAt + Vector3(0.25f, 0.0f, 0.0f)), nullptr);
}

// A ragdoll parked kinematic, switched on (it falls, jointed, its hit boxes with it), parked and
// lifted again, and switched on once more.
TEST_F(CarriedColliderTest, ASwitchedOnRagdollFallsJointedWithItsHitBoxes) {
  Transform& thigh = Bone("thigh", *hips, Vector3(0.15f, -0.4f, 0.0f));
  CapsuleCollider& thighCapsule = thigh.GetSceneObject().AddComponent<CapsuleCollider>();
  thighCapsule.SetRadius(0.08f);
  thighCapsule.SetHeight(0.4f);
  RigidBody& thighBody = thigh.GetSceneObject().AddComponent<RigidBody>();
  thighBody.SetIsKinematic(true);
  CharacterJoint& hipJoint = thigh.GetSceneObject().AddComponent<CharacterJoint>();
  hipJoint.connectedBody = *hipsBody;
  hipJoint.anchor = Vector3(0.0f, 0.2f, 0.0f);
  auto jointGap = [&] {
    return glm::distance(thigh.TransformPoint(Vector3(0.0f, 0.2f, 0.0f)), hips->TransformPoint(Vector3(0.15f, -0.2f, 0.0f)));
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    root->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    world.StepFrames(2);
    ASSERT_NE(hipJoint.Constraint(), nullptr);
    EXPECT_NEAR(hips->Position().y, 4.0f, 1e-4f);  // parked: held where the animation puts it
    hipsBody->SetIsKinematic(false);
    thighBody.SetIsKinematic(false);
    world.StepFrames(120);
    EXPECT_LT(hips->Position().y, 1.0f);
    EXPECT_LT(jointGap(), 0.05f);
    EXPECT_EQ(physics.OverlapSphere(hand->Position(), 0.05f), std::vector<Collider*>{handBall});
    EXPECT_LT(glm::distance(handBall->ShapePosition(), hand->Position()), 1e-4f);
    EXPECT_EQ(physics.OverlapSphere(chest->Position(), 0.05f), std::vector<Collider*>{chestBox});
    // Parked again, back in the animated pose.
    hipsBody->SetIsKinematic(true);
    thighBody.SetIsKinematic(true);
    for (auto [bone, at] : {std::pair{hips, Vector3(0.0f, 1.0f, 0.0f)}, std::pair{&thigh, Vector3(0.15f, -0.4f, 0.0f)}}) {
      bone->SetLocalPosition(at);
      bone->SetLocalRotation(QuaternionIdentity());
    }
  }
}

TEST_F(CarriedColliderTest, ATriggerMeetsAHitBoxWhereItsBoneWalkedTo) {
  BoxCollider& zone = Box("zone", Vector3(6.0f, 1.5f, 0.0f), Vector3(0.5f));
  zone.SetIsTrigger(true);
  Recorder& rec = zone.GetSceneObject().AddComponent<Recorder>();
  world.StepFrames(2);
  ASSERT_TRUE(rec.entered.empty());
  // The chest reaches the zone; the hand (0.6 to its side) and the hips (below) do not.
  root->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
  world.StepFrames(2);
  EXPECT_EQ(rec.entered, std::vector<std::string>{"chest"});
}

}  // namespace
}  // namespace engine::test
