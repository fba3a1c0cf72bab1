// The motor's ground search, landing and push-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "framework/motion/SphereContact.h"
#include "framework/motion/TriangleTreeMgr.h"
#include "tests/framework/motion/MotorFixture.h"
#include "tests/framework/motion/TestMeshes.h"

namespace {

using Daruvex::Movement::MovementController;
using engine::RayHit;
using engine::Vector3;
using test::ExpectNear;

// Checks how the motor finds ground and how it is pushed out of colliders, by calling FindGround,
// FindGroundPoints and FeedBack directly or by stepping the world. A test that needs one exact
// search first runs a frame, which starts the motor, then places the character by hand and makes
// the call itself. Probe goes further and disables the motor, so later world steps leave its
// position alone. Cases in a table share one world, so each destroys the objects it built before
// the next begins.
class MovementControllerGroundTest : public test::MotorFixture {
 protected:
  // A started motor with one sphere (feet and head) 0.75 above its feet, that no longer steps
  // by itself: FeedBack is called by the test.
  MovementController& Probe(const Vector3& position) {
    MovementController& m = Character(position);
    // Exactly one feet and one head sphere are required, or the motor disables itself at its first
    // step. One sphere may be both, and it must be set before that step.
    m.boundSpheres = {{0.75f, 0.4f, true, true}};
    // With gravity on, the step below would let the probe drop and every expected position would
    // shift.
    m._gravityEnabled = false;
    world.Step();
    m.SetEnabled(false);
    return m;
  }
};

// The feet are put a gap above or below the floor and the search runs with the idle clamp
// distance. A gap of 0.025 still snaps to the floor. At 0.03 the ground is known but not touched,
// and the position stays. At -0.02 the feet are lifted back to 0.
TEST_F(MovementControllerGroundTest, IdleCharacterTouchesGroundWithinTheFallEpsilon) {
  Floor();
  const struct {
    float gap;
    bool touching;
  } cases[] = {{0.02f, true}, {0.025f, true}, {0.03f, false}, {-0.02f, true}};
  for (const auto& c : cases) {
    MovementController& m = StandingCharacter(Vector3(0.0f));
    m.GetTransform().SetPosition(Vector3(0.0f, c.gap, 0.0f));
    m.FindGround(m._fallClampEpsilon);
    EXPECT_EQ(m.IsTouchingGround(), c.touching) << c.gap;
    EXPECT_TRUE(m.HasGround()) << c.gap;
    EXPECT_NEAR(PositionOf(m).y, c.touching ? 0.0f : c.gap, 1e-6f) << c.gap;
    // Gravity moves the character 0.1 in this frame (10 units per second), more than the 0.03 gap,
    // so the case that was not touching lands too.
    world.Step();
    EXPECT_TRUE(m.IsTouchingGround()) << c.gap << ": down again";
    EXPECT_NEAR(PositionOf(m).y, 0.0f, 1e-6f) << c.gap;
    world.DestroyImmediate(m.GetSceneObject());
  }
}

TEST_F(MovementControllerGroundTest, WalkingSnapsDownWithinTheStepOffset) {
  Slab("upper", -9.5f, 0.0f, 0.0f, Vector3(20.0f, 1.0f, 4.0f));  // its edge at x = 0.5
  // Begins where the upper slab ends, 0.15 lower. That is six times the 0.025 at which an idle
  // character still snaps, so the drop is bridged only by the longer reach used while walking.
  Slab("lower", 10.5f, 0.0f, -0.15f, Vector3(20.0f, 1.0f, 4.0f));
  MovementController& m = StandingCharacter(Vector3(0.0f));
  int falls = 0;
  m.SetOnFall([&] { ++falls; });
  // 30 frames at 4 units per second cover 1.2, well past the edge at 0.5.
  Walk(m, Vector3(1.0f, 0.0f, 0.0f), 30);
  EXPECT_GT(PositionOf(m).x, 1.0f);
  EXPECT_TRUE(m.IsTouchingGround());
  EXPECT_NEAR(PositionOf(m).y, -0.15f, 1e-6f);
  // The callback fires in each sub-step spent falling, so zero means not even one was spent in the
  // air.
  EXPECT_EQ(falls, 0);
  EXPECT_EQ(m.GetForce("FallMomentum"), nullptr);
}

// How far above the feet a surface may lie depends on whose it is. On another object 0.15 is taken
// and 0.3 refused; on the object already stood on 0.3 is taken and 0.5 refused.
TEST_F(MovementControllerGroundTest, GroundAboveTheFeetIsTakenOnTheSameObjectOnly) {
  const struct {
    const char* name;
    bool sameObject;
    float rise;
    bool taken;
  } cases[] = {
      {"same object, 0.3 up", true, 0.3f, true},
      {"other object, 0.3 up", false, 0.3f, false},
      {"same object, 0.5 up", true, 0.5f, false},
      {"other object, 0.15 up", false, 0.15f, true},
  };
  for (const auto& c : cases) {
    engine::BoxCollider& floor = Floor();
    engine::BoxCollider* step = nullptr;
    if (c.sameObject) {
      step = &floor.GetSceneObject().AddComponent<engine::BoxCollider>();
      step->SetCenter(Vector3(2.0f, 0.5f + c.rise * 0.5f, 0.0f));  // the floor's object sits at y = -0.5
      step->SetSize(Vector3(2.0f, c.rise, 2.0f));
    } else {
      step = &Slab("step", 2.0f, 0.0f, c.rise, Vector3(2.0f, c.rise, 2.0f));
    }
    MovementController& m = StandingCharacter(Vector3(0.0f));
    // Moved by hand without a frame, the feet end up at the bottom of the step, so its top lies
    // `rise` above them while the floor is still at their height.
    m.GetTransform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    m.FindGround(m._stepOffset);
    ASSERT_TRUE(m.IsTouchingGround()) << c.name;
    // A refused step leaves the floor at 0 as the ground, which is why touching is asserted in
    // every case. The hit point and the feet must agree, since the search also moves the character
    // onto what it takes.
    EXPECT_NEAR(m.CurrentGround()->Point().y, c.taken ? c.rise : 0.0f, 1e-6f) << c.name;
    EXPECT_NEAR(PositionOf(m).y, c.taken ? c.rise : 0.0f, 1e-6f) << c.name;
    world.DestroyImmediate(m.GetSceneObject());
    world.DestroyImmediate(floor.GetSceneObject());
    // A step on the floor's own object has just been destroyed with it, and its pointer must not
    // be followed again.
    if (!c.sameObject) world.DestroyImmediate(step->GetSceneObject());
  }
}

TEST_F(MovementControllerGroundTest, EverySurfaceOfOneColliderIsFound) {
  // One mesh with two floors and a roof, over a ground box of its own.
  auto building = std::make_shared<engine::TriangleList>();
  for (const float y : {0.0f, 3.0f, 6.0f}) {
    // Taken before the insert, so each quad's indices refer to its own corners: the floor at 3
    // uses 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(building->vertices.size());
    building->vertices.insert(building->vertices.end(), {{-4, y, -4}, {-4, y, 4}, {4, y, 4}, {4, y, -4}});
    building->indices.insert(building->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  Place("building", Vector3(0.0f)).AddComponent<engine::MeshCollider>().SetMesh(building);
  Floor(-1.0f);
  MovementController& m = Character(Vector3(0.0f, 1.0f, 0.0f));
  std::vector<RayHit> above, below;
  // The point lies on x = z, the edge shared by the two triangles of each quad, yet each height
  // must be reported once.
  ASSERT_TRUE(m.FindGroundPoints(Vector3(0.5f, 1.0f, 0.5f), above, below));
  const auto heights = [](const std::vector<RayHit>& hits) {
    std::vector<float> ys;
    for (const RayHit& h : hits) ys.push_back(h.point.y);
    return ys;
  };
  // Both lists run from the nearest surface outward, so the first entry is the closest candidate
  // on its side.
  EXPECT_EQ(heights(above), (std::vector<float>{3.0f, 6.0f}));
  EXPECT_EQ(heights(below), (std::vector<float>{0.0f, -1.0f}));
  // The lists still hold the four hits of the call above; a search that finds nothing has to empty
  // them.
  EXPECT_FALSE(m.FindGroundPoints(Vector3(100.0f, 1.0f, 0.0f), above, below));
  EXPECT_TRUE(above.empty() && below.empty());
}

TEST_F(MovementControllerGroundTest, LandingEndsTheFallOnce) {
  Floor();
  MovementController& m = Character(Vector3(0.0f, 1.0f, 0.0f));
  int lands = 0;
  m.SetOnLand([&] { ++lands; });
  world.Step();
  ASSERT_TRUE(m.IsFalling());
  // Zero velocity leaves the fall unchanged, and 5 s outlasts the whole test, so the force can
  // disappear only because landing removes it.
  m.AddForce("FallMomentum", Vector3(0.0f), Vector3(0.0f), 5.0f);
  float landedAt = -1.0f;
  // The drop of 1 takes about 10 frames at 0.1 each; 20 bounds the loop if no landing comes.
  for (int i = 0; i < 20 && landedAt < 0.0f; ++i) {
    world.Step();
    if (lands > 0) landedAt = engine::Time::TimeSinceStartup();
  }
  EXPECT_EQ(lands, 1);
  EXPECT_FLOAT_EQ(m.LastGroundTouchTimer(), landedAt);
  EXPECT_FLOAT_EQ(m.GroundDelta(), 0.0f);
  EXPECT_NE(m.GetForce("FallMomentum"), nullptr) << "removed at the next force pass";
  world.StepFrames(5);
  EXPECT_EQ(lands, 1) << "standing is not landing";
  EXPECT_EQ(m.GetForce("FallMomentum"), nullptr);
  // Standing renews the touch time every frame, although the landing callback does not fire again.
  EXPECT_FLOAT_EQ(m.LastGroundTouchTimer(), engine::Time::TimeSinceStartup());
}

TEST_F(MovementControllerGroundTest, SpheresArePushedOutOfWhatTheyOverlap) {
  // The probe's sphere sits at (0, 0.75, 0) with radius 0.4. Each case builds one object (or
  // none) for it to meet.
  using Build = std::function<engine::SceneObject*(MovementController&)>;
  // The near face is at nearX. It reaches from y = -5 to 5, so the nearest point to the sphere is
  // level with its centre and the push is purely along x.
  const auto wallAt = [this](float nearX) {
    return &Slab("wall", nearX + 0.5f, 0.0f, 5.0f, Vector3(1.0f, 10.0f, 10.0f)).GetSceneObject();
  };
  const struct {
    const char* name;
    Build build;
    Vector3 moved;
  } cases[] = {
      {"wall 0.3 away", [&](MovementController&) { return wallAt(0.3f); }, {-0.1f, 0.0f, 0.0f}},
      {"wall 0.1 away", [&](MovementController&) { return wallAt(0.1f); }, {-0.1f, 0.0f, 0.0f}},
      {"capsule 0.3 away", [this](MovementController&) {
         auto& c = Place("pole", Vector3(0.8f, 0.75f, 0.0f)).AddComponent<engine::CapsuleCollider>();
         c.SetRadius(0.5f);
         c.SetHeight(4.0f);
         return &c.GetSceneObject();
       }, {-0.1f, 0.0f, 0.0f}},
      {"trigger", [&](MovementController&) {
         engine::SceneObject* zone = wallAt(0.1f);
         zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
         return zone;
       }, {0.0f, 0.0f, 0.0f}},
      {"its own collider", [](MovementController& m) -> engine::SceneObject* {
         auto& own = m.GetSceneObject().AddComponent<engine::SphereCollider>();
         // Overlaps the probe's sphere but belongs to the same object, so it must not push. Null
         // is returned because it is destroyed together with the character.
         own.SetCenter(Vector3(0.3f, 0.75f, 0.0f));
         return nullptr;
       }, {0.0f, 0.0f, 0.0f}},
      {"centre inside a ball", [this](MovementController&) {
         auto& ball = Place("ball", Vector3(0.5f, 0.75f, 0.0f)).AddComponent<engine::SphereCollider>();
         // The nearest surface is at x = -0.5, but the push is one radius, 0.4, so a single call
         // leaves the centre still inside.
         ball.SetRadius(1.0f);
         return &ball.GetSceneObject();
       }, {-0.4f, 0.0f, 0.0f}},
      {"centre inside a box", [this](MovementController&) {
         // Its nearest face is at x = -0.2: out through it by a whole radius.
         return &Slab("crate", 0.8f, 0.0f, 2.0f, Vector3(2.0f, 4.0f, 4.0f)).GetSceneObject();
       }, {-0.4f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    // Created before the obstacle: the probe runs one frame while enabled and would be pushed in
    // it already. Only the FeedBack below may move it. With the wall 0.1 away that one call moves
    // it 0.1 and leaves an overlap of 0.2.
    MovementController& m = Probe(Vector3(0.0f));
    engine::SceneObject* other = c.build(m);
    m.FeedBack();
    ExpectNear(PositionOf(m), c.moved, 1e-4f, c.name);
    world.DestroyImmediate(m.GetSceneObject());
    if (other != nullptr) world.DestroyImmediate(*other);
  }
}

TEST_F(MovementControllerGroundTest, MeshCollidersPushThroughTheirTriangleTree) {
  // A slab of triangles whose face is at x = 0.3, without any render mesh.
  Place("wall", Vector3(0.4f, 0.0f, 0.0f))
      .AddComponent<engine::MeshCollider>()
      .SetMesh(test::BoxMesh(Vector3(0.2f, 10.0f, 10.0f)));
  MovementController& m = Probe(Vector3(0.0f));
  m.FeedBack();
  ExpectNear(PositionOf(m), Vector3(0.0f), 1e-6f, "no tree before the holder's first frame");
  ASSERT_NE(world.Find("wall")->GetComponent<Daruvex::Mesh::TriangleTreeMgr>(), nullptr);
  // Gives the tree's holder its first frame. The motor is disabled, so the push of 0.4 - 0.3 = 0.1
  // comes from the next call alone.
  world.Step();
  m.FeedBack();
  ExpectNear(PositionOf(m), Vector3(-0.1f, 0.0f, 0.0f), 1e-4f, "pushed by its contact");
}

TEST_F(MovementControllerGroundTest, GroundedFeetIgnoreContactsBelowTheirCentre) {
  Floor();
  // A kerb beside the feet: it reaches the feet sphere only below its centre.
  Slab("kerb", 0.7f, 0.0f, 0.2f, Vector3(1.0f, 0.2f, 4.0f));
  MovementController& m = StandingCharacter(Vector3(0.0f));
  // Contacts below the feet's centre are left to the ground search while standing; otherwise a low
  // kerb would shove the character aside.
  m.FeedBack();
  ExpectNear(PositionOf(m), Vector3(0.0f), 1e-6f, "standing");
  m.Reset();  // no ground: in the air the kerb pushes
  m.FeedBack();
  EXPECT_LT(PositionOf(m).x, -0.05f);
}

TEST_F(MovementControllerGroundTest, WheelsAndTerrainsGiveNoContact) {
  engine::LogCapture log;
  auto& wheel = Place("wheel", Vector3(0.0f)).AddComponent<engine::WheelCollider>();
  auto& terrain = Place("terrain", Vector3(0.0f)).AddComponent<engine::TerrainCollider>();
  EXPECT_FALSE(Daruvex::Movement::ContactOf(wheel, Vector3(0.0f), 0.4f, false).has_value());
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "[Dolvane] WheelColliders not supported"), 1);
  EXPECT_FALSE(Daruvex::Movement::ContactOf(terrain, Vector3(0.0f), 0.4f, false).has_value());
  // A contact at the world's origin is a contact.
  auto& box = Slab("box", 0.5f, 0.0f, 1.0f, Vector3(1.0f, 2.0f, 1.0f));
  // The box's face is at x = 0, so the nearest point is exactly (0, 0, 0). A zero vector therefore
  // cannot stand for "no contact"; the empty optional does.
  const auto atOrigin = Daruvex::Movement::ContactOf(box, Vector3(-0.2f, 0.0f, 0.0f), 0.4f, false);
  ASSERT_TRUE(atOrigin.has_value());
  ExpectNear(atOrigin->point, Vector3(0.0f), 1e-6f);
}

TEST_F(MovementControllerGroundTest, HeadBumpEndsTheJump) {
  Floor();
  Slab("ceiling", 0.0f, 0.0f, 3.0f, Vector3(10.0f, 1.0f, 10.0f));  // its underside at 2
  MovementController& m = StandingCharacter(Vector3(0.0f));
  ASSERT_TRUE(m.Jump());
  int frames = 0;
  while (m.IsJumping() && frames < 100) {
    world.Step();
    ++frames;
  }
  EXPECT_FALSE(m.IsJumping());
  // The flag would also clear when a jump runs out after 0.75 s, so the height tells the two
  // apart. The head has 2 - 1.55 = 0.45 of room and rises at most 0.1 per frame, while a free jump
  // peaks near 1.9.
  EXPECT_LT(PositionOf(m).y, 0.6f) << "the head (1.55 up) met the ceiling";
  EXPECT_NE(m.GetForce("Jump"), nullptr);
  world.Step();
  EXPECT_EQ(m.GetForce("Jump"), nullptr) << "gone at the next force pass";
  world.StepFrames(60);
  EXPECT_TRUE(m.IsTouchingGround());
}

TEST_F(MovementControllerGroundTest, DebugLinesOfClampingAndContacts) {
  Floor();
  const struct {
    const char* name;
    bool debug, extended;
    float gap;
    bool clampLine;
  } cases[] = {
      {"both flags, above", true, true, 0.02f, true},
      {"debug only", true, false, 0.02f, false},
      {"both flags, below", true, true, -0.02f, false},
  };
  for (const auto& c : cases) {
    MovementController& m = StandingCharacter(Vector3(0.0f));
    m.displayDebugInfo = c.debug;
    m.displayExtendedDebugInfo = c.extended;
    m.GetTransform().SetPosition(Vector3(0.0f, c.gap, 0.0f));
    engine::LogCapture log;
    m.FindGround(m._fallClampEpsilon);
    EXPECT_EQ(log.Contains("[Dolvane] Clamping to ground, distance: 0.0200"), c.clampLine) << c.name;
    // Without the distance, this also catches a clamp line with another number in the cases that
    // expect none.
    EXPECT_EQ(log.Contains("[Dolvane] Clamping to ground"), c.clampLine) << c.name;
    world.DestroyImmediate(m.GetSceneObject());
  }
  // At y = 5 the sphere's centre is at 5.75, out of the floor's reach, so the wall's face at x =
  // 0.3 gives the contact.
  MovementController& m = Probe(Vector3(0.0f, 5.0f, 0.0f));
  m.displayExtendedDebugInfo = true;
  Slab("wall", 0.8f, 0.0f, 10.0f, Vector3(1.0f, 10.0f, 10.0f));
  engine::LogCapture log;
  m.FeedBack();
  EXPECT_TRUE(log.Contains("[Dolvane] Contact point (0.30, 5.75, 0.00)"));
}

}  // namespace
