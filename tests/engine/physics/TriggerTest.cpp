/*
 * Drives trigger contacts between a static trigger box at the origin and a kinematic sphere, and
 * checks which hooks each object receives. The fixture gives both objects a Recorder, and MoveTo
 * sets the sphere's transform and runs one physics step, so a pair's state advances once per call.
 * From there the tests vary one condition at a time: frame loop instead of bare steps, no moving
 * side, removal during delivery, layers, a character controller, or a collider carried by a
 * parent's body. One test needs no fixture and checks how a new world takes its layer matrix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

namespace engine::test {
namespace {

// Records the trigger hooks its object receives.
class Recorder final : public Component {
 public:
  std::vector<std::string> events;
  // Runs after the event is recorded, so the entry is there even when the callback removes
  // objects. Empty means nothing extra happens.
  std::function<void(Collider&)> onEnter;
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.Name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Name()); }
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class TriggerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    physics.SetGravity(Vector3(0.0f));
    // A size of 2 puts the faces at -1 and 1. With the mover's radius of 0.5, the two overlap
    // along x while the mover's centre lies between -1.5 and 1.5.
    BoxCollider& zone = Box("zone", Vector3(0.0f), Vector3(2.0f));
    zone.SetIsTrigger(true);
    zoneRec = &zone.GetSceneObject().AddComponent<Recorder>();
    SphereCollider& m = Sphere("mover", Vector3(-5.0f, 0.0f, 0.0f), 0.5f);
    mover = &m.GetSceneObject();
    body = &mover->AddComponent<RigidBody>();
    body->SetIsKinematic(true);
    moverRec = &mover->AddComponent<Recorder>();
  }
  // One call is exactly one step, so a test can count events by counting calls.
  void MoveTo(float x) {
    mover->GetTransform().SetPosition(Vector3(x, 0.0f, 0.0f));
    physics.Simulate(0.02f);
  }

  Recorder* zoneRec = nullptr;
  Recorder* moverRec = nullptr;
  SceneObject* mover = nullptr;
  RigidBody* body = nullptr;
};

TEST_F(TriggerTest, EnterStayExitOncePerContactOnBothObjects) {
  // At -3 the sphere reaches only -2.5 and nothing is reported. At -1.2 it reaches -0.7 (enter), 0
  // and 0.5 are still inside (two stays), 3 is outside (exit), and 4 must add nothing.
  MoveTo(-3.0f);
  EXPECT_TRUE(zoneRec->events.empty());
  MoveTo(-1.2f);  // touching the zone's face at -1
  MoveTo(0.0f);
  MoveTo(0.5f);
  MoveTo(3.0f);
  MoveTo(4.0f);
  EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"enter mover", "stay mover", "stay mover", "exit mover"}));
  EXPECT_EQ(moverRec->events, (std::vector<std::string>{"enter zone", "stay zone", "stay zone", "exit zone"}));
}

TEST_F(TriggerTest, DeliveredInTheFixedStepOfTheFrameLoop) {
  mover->GetTransform().SetPosition(Vector3(0.0f));
  world.Step();  // 1/60 s: no fixed step owed yet
  // Two frames add up to about 0.033 s, which is enough for the fixed step that the first frame
  // was too short for.
  world.Step();
  EXPECT_EQ(zoneRec->Count("enter mover"), 1);
  EXPECT_EQ(moverRec->Count("enter zone"), 1);
}

TEST_F(TriggerTest, TwoStaticCollidersNeverTrigger) {
  // This box overlaps the zone, but neither of the two has a body.
  BoxCollider& other = Box("static", Vector3(0.5f, 0.0f, 0.0f));
  auto& rec = other.GetSceneObject().AddComponent<Recorder>();
  // The mover stays where it started, away from the zone; the calls only run two steps.
  MoveTo(-5.0f);
  MoveTo(-5.0f);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_EQ(zoneRec->Count("enter static"), 0);
}

TEST_F(TriggerTest, DisablingOrDestroyingInsideTheCallbackIsSafe) {
  // Counted in a local because the callback destroys the object that holds zoneRec, whose events
  // cannot be read afterwards.
  int zoneEnters = 0;
  // The zone is told first. Its callback disables the mover's collider and destroys the zone's own
  // object while this pair's events are still being delivered.
  zoneRec->onEnter = [this, &zoneEnters](Collider& other) {
    ++zoneEnters;
    other.SetEnabled(false);
    world.Destroy(zoneRec->GetSceneObject());
  };
  MoveTo(0.0f);
  EXPECT_EQ(zoneEnters, 1);
  // The mover's own enter was not delivered: its collider left before its turn.
  EXPECT_EQ(moverRec->Count("enter zone"), 0);
  // Further steps at the same place and a whole frame follow, and neither side may hear of the
  // pair again, not even by an exit.
  MoveTo(0.1f);
  world.Step();
  MoveTo(0.2f);
  EXPECT_EQ(zoneEnters, 1);
  EXPECT_TRUE(moverRec->events.empty());
}

TEST_F(TriggerTest, LeavingTheWorldEndsThePairWithoutExit) {
  MoveTo(0.0f);
  // Disabling the collider drops the pair silently. Enabling it again inside the zone starts a new
  // pair, hence the second enter rather than a stay.
  mover->GetComponent<SphereCollider>()->SetEnabled(false);
  MoveTo(0.0f);
  EXPECT_EQ(zoneRec->Count("exit mover"), 0);
  mover->GetComponent<SphereCollider>()->SetEnabled(true);
  MoveTo(0.0f);
  EXPECT_EQ(zoneRec->Count("enter mover"), 2);
}

TEST_F(TriggerTest, CharacterControllerCountsAsAMovingSide) {
  SceneObject& walker = Place("walker", Vector3(0.0f, 0.0f, -10.0f));
  walker.AddComponent<CharacterController>();
  auto& rec = walker.AddComponent<Recorder>();
  // The walker has no RigidBody, so only its controller can make it the moving side of the pair.
  walker.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.5f));
  physics.Simulate(0.02f);
  EXPECT_EQ(rec.Count("enter zone"), 1);
  EXPECT_EQ(zoneRec->Count("enter walker"), 1);
}

TEST_F(TriggerTest, LayersThatDoNotCollideDoNotTrigger) {
  mover->SetLayer(8);
  physics.IgnoreLayerCollision(8, 0);
  MoveTo(0.0f);
  EXPECT_TRUE(zoneRec->events.empty());
  // The pair was already overlapping while ignored, so lifting the rule must give an enter at the
  // next step, without any movement.
  physics.IgnoreLayerCollision(8, 0, false);
  MoveTo(0.0f);
  EXPECT_EQ(zoneRec->Count("enter mover"), 1);
}

TEST_F(TriggerTest, ATriggerOnALayerThatMeetsNoLayerIsLeftToTheQueries) {
  zoneRec->GetSceneObject().SetLayer(13);
  // The loop covers layer 13 itself too, so the zone meets nothing at all.
  for (int b = 0; b < Layers::kCount; ++b) physics.IgnoreLayerCollision(13, b);
  MoveTo(0.0f);
  EXPECT_TRUE(zoneRec->events.empty());
  EXPECT_TRUE(moverRec->events.empty());
  // The mask selects layer 13 alone and INCLUDE admits triggers, so the overlapping mover is not
  // counted and the size is 1.
  std::vector<Collider*> found = physics.OverlapSphere(Vector3(0.0f), 0.1f, 1u << 13, TriggerQuery::INCLUDE);
  EXPECT_EQ(found.size(), 1u) << "queries still find it";
}

TEST(PhysicsLayersTest, AWorldTakesTheProjectsCollisionMatrixWhenItIsMade) {
  // Layer 13 keeps only its own bit. One call has to show in both directions, 13 with 0 and 0 with
  // 13, while pairs without 13 stay as they were.
  Layers::SetCollisionMask(13, 1u << 13);
  {
    World world;
    const PhysicsWorld& physics = PhysicsWorld::Of(world);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(13, 13));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(13, 0));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, 13));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, 8));
  }
  // The mask is shared by the whole process, so it is set back to all layers; otherwise every
  // world made later would inherit it.
  Layers::SetCollisionMask(13, ~0u);
  World world;
  EXPECT_FALSE(PhysicsWorld::Of(world).GetIgnoreLayerCollision(13, 0));
}

// A character's bones: each collider sits on a child of a body that existed before it, so the body
// carries it from the start, and its shape may be rebuilt while carried.
TEST_F(TriggerTest, CollidersCarriedFromTheStartMeetTriggers) {
  // The body sits on the rig and the collider on its child, so moving the rig alone must bring the
  // bone into the zone.
  SceneObject& rig = Place("rig", Vector3(-5.0f, 0.0f, 0.0f));
  rig.AddComponent<RigidBody>().SetIsKinematic(true);
  SceneObject& bone = world.CreateObject("bone", rig.GetTransform());
  auto& box = bone.AddComponent<BoxCollider>();
  box.SetSize(Vector3(0.5f));
  rig.GetTransform().SetPosition(Vector3(0.0f));
  physics.Simulate(0.02f);
  EXPECT_EQ(zoneRec->Count("enter bone"), 1);
  // A new size while overlapping must continue the same pair: a stay, not an exit and a second
  // enter.
  box.SetSize(Vector3(0.6f));
  physics.Simulate(0.02f);
  EXPECT_EQ(zoneRec->Count("stay bone"), 1);
}

}  // namespace
}  // namespace engine::test
