/*
 * Checks how a character sees, hears and measures nearness, both through the static
 * LocomotionUtility functions and through the tasks CanSeeObject, CanHearObject and
 * WithinDistance. Tests place objects on the shared SteeringStage, set an agent and either a
 * target, a list, a tag or a layer mask, then read the status and returnedObject after OnUpdate.
 * Tables cover the sight cone and the sound roll-off, while single tests pin down which candidate
 * wins. Those rules differ: sight takes the smallest angle, the hearing search the loudest, a
 * hearing list the last one heard, and WithinDistance the first that qualifies.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SteeringStage.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "framework/ai/locomotion/CanHearObject.h"
#include "framework/ai/locomotion/CanSeeObject.h"
#include "framework/ai/locomotion/LocomotionUtility.h"
#include "framework/ai/locomotion/WithinDistance.h"
#include "framework/foundation/collection/ComponentCache.h"

namespace Daruvex::AI::Locomotion::test {
namespace {

using engine::HumanBone;
using engine::RolloffMode;

using SensingTest = SteeringStage;

// Offset from an eye that looks along +z, turned towards +x for positive degrees: Ahead(90, 1) is
// about (1, 0, 0). The distance is horizontal and the height comes on top, so Ahead(0, 7, 3) is
// really about 7.6 long.
Vector3 Ahead(float degrees, float distance, float height = 0.0f) {
  const float r = glm::radians(degrees);
  return Vector3(std::sin(r) * distance, height, std::cos(r) * distance);
}

// ---- Sight ------------------------------------------------------------------------------------

struct SightCase {
  const char* name;
  // Relative to the eye, which the test places 1 above the ground.
  Vector3 target;
  float viewDistance;
  bool wall;      // a wall across the view at z 5
  bool collider;  // the target has one
  bool active;
  bool seen;
  friend void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the parameter interface beside the stage class because the stage is already a fixture;
// AudibilityTest below needs no world and uses TestWithParam alone.
class SightTest : public SteeringStage, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightTest, SeesWhatIsInsideTheConeAndInView) {
  const SightCase& c = GetParam();
  engine::SceneObject& eye = Place("Eye", Vector3(0.0f, 1.0f, 0.0f));
  if (c.wall) AddBox("Wall", Vector3(0.0f, 1.0f, 5.0f), Vector3(6.0f, 4.0f, 0.5f));
  // Place gives an object without a collider, which matters here: a wall hides only a target that
  // has one, as the table's two wall cases show.
  engine::SceneObject& target = c.collider ? Ball("Target", eye.GetTransform().Position() + c.target)
                                           : Place("Target", eye.GetTransform().Position() + c.target);
  target.SetActive(c.active);
  float angle = -1.0f;
  // A field of view of 90 degrees reaches 45 to each side, so 40 is seen and 50 is not.
  engine::SceneObject* seen =
      LocomotionUtility::WithinSight(eye.GetTransform(), Vector3(0.0f), 90.0f, c.viewDistance, &target, Vector3(0.0f),
                                     false, 0.0f, angle, 0u, false, HumanBone::HIPS);
  EXPECT_EQ(seen != nullptr, c.seen);
  if (seen != nullptr) {
    EXPECT_EQ(seen, &target);
  }
}

// The limit itself is out of view: a distance of 10 fails a view distance of 10. Height is ignored
// for distance but not for angle. At (7, 3) the full length is 7.6, yet the horizontal 7 passes
// the limit of 7.5; at (7, 8) the target stands atan(8 / 7), about 49 degrees, above the line of
// sight and falls outside the 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, SightTest,
    ::testing::Values(SightCase{"StraightAhead", Ahead(0, 10), 20, false, true, true, true},
                      SightCase{"InsideTheCone", Ahead(40, 10), 20, false, true, true, true},
                      SightCase{"FiveDegreesOutsideHalfTheCone", Ahead(50, 10), 20, false, true, true, false},
                      SightCase{"AtExactlyTheViewDistance", Ahead(0, 10), 10, false, true, true, false},
                      SightCase{"BehindAWall", Ahead(0, 10), 20, true, true, true, false},
                      SightCase{"WithoutCollidersThroughAWall", Ahead(0, 10), 20, true, false, true, true},
                      SightCase{"WithoutCollidersButInactive", Ahead(0, 10), 20, false, false, false, false},
                      SightCase{"HeightLeftOutOfTheDistance", Ahead(0, 7, 3), 7.5f, false, true, true, true},
                      SightCase{"HeightCountedInTheAngle", Ahead(0, 7, 8), 20, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SensingTest, NoTargetGivesNothingAndAZeroAngle) {
  engine::SceneObject& eye = Place("Eye", Vector3(0.0f, 1.0f, 0.0f));
  float angle = 7.0f;
  EXPECT_EQ(LocomotionUtility::WithinSight(eye.GetTransform(), Vector3(0.0f), 90.0f, 10.0f, nullptr, Vector3(0.0f),
                                           false, 0.0f, angle, 0u, false, HumanBone::HIPS),
            nullptr);
  // Zero is also the angle of a target dead ahead, so a caller must test the returned pointer
  // before using the angle.
  EXPECT_EQ(angle, 0.0f);
}

TEST_F(SensingTest, TheSmallestAngleWinsAndATieKeepsTheFirst) {
  engine::SceneObject& eye = Place("Eye", Vector3(0.0f, 1.0f, 0.0f));
  engine::SceneObject& wide = Ball("Wide", Vector3(0.0f, 1.0f, 0.0f) + Ahead(30, 10));
  engine::SceneObject& right = Ball("Right", Vector3(0.0f, 1.0f, 0.0f) + Ahead(10, 10));
  engine::SceneObject& left = Ball("Left", Vector3(0.0f, 1.0f, 0.0f) + Ahead(-10, 10));
  CanSeeObject see;
  see.agent = &eye.GetTransform();
  // Wide comes first in the list to show that order alone doesn't decide. Right and Left are both
  // 10 degrees off, and Right wins by coming earlier.
  see.targetObjects = {&wide.GetTransform(), &right.GetTransform(), &left.GetTransform()};
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(see.returnedObject.Get(), &right);

  // The same rule for the search among nearby colliders.
  CanSeeObject search;
  search.agent = &eye.GetTransform();
  search.objectLayerMask = engine::Layers::kAllLayers;
  EXPECT_EQ(search.OnUpdate(), LocomotionStatus::SUCCESS);
  // Nearby colliders come in no promised order, so either side of the tie is accepted; only the
  // wider angle must lose.
  EXPECT_TRUE(search.returnedObject.Get() == &right || search.returnedObject.Get() == &left);
  EXPECT_NE(search.returnedObject.Get(), &wide);
}

TEST_F(SensingTest, TheCharactersOwnCollidersNeverBlockItsViewAndKeepTheirLayers) {
  engine::SceneObject& self = Place("Self", Vector3(0.0f, 1.0f, 0.0f));
  engine::SceneObject& shield = world.CreateObject("Shield", self.GetTransform());
  shield.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 2.0f));
  shield.SetLayer(9);
  shield.AddComponent<engine::BoxCollider>().SetSize(Vector3(2.0f, 2.0f, 0.2f));
  // With two colliders on one object, saving and restoring a layer once per collider could record
  // a temporary layer as the original one; the layer checks below would show it.
  shield.AddComponent<engine::SphereCollider>().SetRadius(0.1f);  // a second collider on the same object
  engine::SceneObject& target = Ball("Target", Vector3(0.0f, 1.0f, 10.0f));

  CanSeeObject see;
  see.agent = &self.GetTransform();
  see.targetObject = &target.GetTransform();
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::FAILURE) << "its own shield is in the way";
  see.disableAgentColliderLayer = true;
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(see.returnedObject.Get(), &target);
  EXPECT_EQ(shield.Layer(), 9);
  // A second run must give the same result from the same state, so nothing may be left changed by
  // the first.
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(shield.Layer(), 9);
}

TEST_F(SensingTest, TagsAndBonesChooseTheTarget) {
  engine::SceneObject& eye = Place("Eye", Vector3(0.0f, 1.0f, 0.0f));
  engine::SceneObject& tagged = Ball("Tagged", Vector3(0.0f, 1.0f, 8.0f));
  tagged.SetTag("Player");
  CanSeeObject see;
  see.agent = &eye.GetTransform();
  see.targetTag = "Player";
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(see.returnedObject.Get(), &tagged);
  see.targetTag = "Nobody";
  EXPECT_EQ(see.OnUpdate(), LocomotionStatus::FAILURE);
  // A failed update also clears the result of the earlier success, so no stale target remains to
  // be followed.
  EXPECT_EQ(see.returnedObject.Get(), nullptr);
}

TEST_F(SensingTest, TwoDimensionalSightLooksAlongTheUpAxis) {
  engine::SceneObject& eye = Place("Eye", Vector3(0.0f));
  engine::SceneObject& target = Place("Target", Vector3(0.0f, 6.0f, 0.0f));
  auto& box = target.AddComponent<engine::BoxCollider2D>();
  box.size = engine::Vector2(1.0f, 1.0f);
  // The target lies 6 along y, within the distance of 10 and straight along the view direction.
  EXPECT_EQ(LocomotionUtility::WithinSight2D(eye.GetTransform(), Vector3(0.0f), 90.0f, 10.0f, &target, Vector3(0.0f),
                                             0.0f, 0u, false, HumanBone::HIPS),
            &target);
  // Turned a quarter about z (less the offset), it looks along x and no longer sees it.
  EXPECT_EQ(LocomotionUtility::WithinSight2D(eye.GetTransform(), Vector3(0.0f), 90.0f, 10.0f, &target, Vector3(0.0f),
                                             90.0f, 0u, false, HumanBone::HIPS),
            nullptr);
}

// ---- Hearing ----------------------------------------------------------------------------------

struct HearingCase {
  const char* name;
  RolloffMode rolloff;
  float distance, minDistance, maxDistance, volume;
  // Expected result, with the volume already applied.
  float audibility;
  friend void PrintTo(const HearingCase& c, std::ostream* os) { *os << c.name; }
};

class AudibilityTest : public ::testing::TestWithParam<HearingCase> {};

TEST_P(AudibilityTest, FollowsTheRollOff) {
  const HearingCase& c = GetParam();
  EXPECT_FLOAT_EQ(LocomotionUtility::Audibility(c.rolloff, c.volume, c.minDistance, c.maxDistance, c.distance),
                  c.audibility);
}

// Linear fades from full volume at the minimum to nothing at the maximum: (10 - 6) / (10 - 2) *
// 0.8 = 0.4. Equal bounds leave no range to divide by, so the sound is full up to that distance
// and silent beyond it. The logarithmic values fit volume / max(min, distance - min): at 6 that is
// 1 / 4 = 0.25, and at 3 the divisor is held at 2, giving 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudibilityTest,
    ::testing::Values(HearingCase{"LinearInsideMin", RolloffMode::LINEAR, 1, 2, 10, 0.8f, 0.8f},
                      HearingCase{"LinearAtMin", RolloffMode::LINEAR, 2, 2, 10, 0.8f, 0.8f},
                      HearingCase{"LinearHalfway", RolloffMode::LINEAR, 6, 2, 10, 0.8f, 0.4f},
                      HearingCase{"LinearAtMax", RolloffMode::LINEAR, 10, 2, 10, 0.8f, 0.0f},
                      HearingCase{"LinearBeyondMax", RolloffMode::LINEAR, 30, 2, 10, 0.8f, 0.0f},
                      HearingCase{"LinearWithoutARangeInside", RolloffMode::LINEAR, 2, 2, 2, 0.5f, 0.5f},
                      HearingCase{"LinearWithoutARangeOutside", RolloffMode::LINEAR, 3, 2, 2, 0.5f, 0.0f},
                      HearingCase{"LogarithmicFar", RolloffMode::LOGARITHMIC, 6, 2, 10, 1.0f, 0.25f},
                      HearingCase{"LogarithmicNearHoldsAtMin", RolloffMode::LOGARITHMIC, 3, 2, 10, 1.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SensingTest, HearsThePlayingSourcesAboveTheThreshold) {
  engine::SceneObject& ear = Place("Ear", Vector3(0.0f));
  engine::SceneObject& radio = Ball("Radio", Vector3(6.0f, 0.0f, 0.0f));
  // At distance 6 in a range of 1 to 11 half the volume is left: 0.01 * 0.5 = 0.005, below the
  // threshold of 0.05.
  engine::AudioSource& quiet = Sound(radio, 0.01f, RolloffMode::LINEAR, 1.0f, 11.0f);
  float audibility = -1.0f;
  EXPECT_EQ(LocomotionUtility::WithinHearingRange(ear.GetTransform(), Vector3(0.0f), 0.05f, &radio, audibility),
            nullptr);
  EXPECT_FLOAT_EQ(audibility, 0.005f) << "the value of the last playing source";

  engine::AudioSource& loud = Sound(radio, 1.0f, RolloffMode::LINEAR, 1.0f, 11.0f);
  EXPECT_EQ(LocomotionUtility::WithinHearingRange(ear.GetTransform(), Vector3(0.0f), 0.05f, &radio, audibility),
            nullptr)
      << "the sources were looked up once";
  // The lookup is cached for each object, so a source added later stays unheard until the cache is
  // cleared.
  Collection::ComponentCache::Instance()->ClearCaches(radio);
  EXPECT_EQ(LocomotionUtility::WithinHearingRange(ear.GetTransform(), Vector3(0.0f), 0.05f, &radio, audibility),
            &radio);
  EXPECT_FLOAT_EQ(audibility, 0.5f);

  loud.Stop();
  quiet.Stop();
  EXPECT_EQ(LocomotionUtility::WithinHearingRange(ear.GetTransform(), Vector3(0.0f), 0.05f, &radio), nullptr)
      << "silent sources are not heard";
}

TEST_F(SensingTest, TheSearchHearsTheLoudestObjectNearBy) {
  engine::SceneObject& ear = Place("Ear", Vector3(0.0f));
  engine::SceneObject& near = Ball("Near", Vector3(3.0f, 0.0f, 0.0f));
  engine::SceneObject& loud = Ball("Loud", Vector3(-8.0f, 0.0f, 0.0f));
  engine::SceneObject& far = Ball("Far", Vector3(0.0f, 0.0f, 40.0f));
  Sound(near, 0.3f, RolloffMode::LINEAR, 1.0f, 100.0f);
  Sound(loud, 1.0f, RolloffMode::LINEAR, 1.0f, 100.0f);
  // Inside its minimum distance of 50 this one would be heard at full volume, 1.0, and would beat
  // Loud; only the search radius of 20 keeps it out.
  Sound(far, 1.0f, RolloffMode::LINEAR, 50.0f, 100.0f);
  std::vector<engine::Collider*> buffer(16);
  // Near reaches about 0.3 * 97 / 99 = 0.29 and Loud about 92 / 99 = 0.93, so the louder one wins
  // although it is farther away.
  EXPECT_EQ(LocomotionUtility::WithinHearingRange(ear.GetTransform(), Vector3(0.0f), 0.05f, 20.0f, buffer,
                                                  engine::Layers::kAllLayers),
            &loud)
      << "the loudest within the radius, not the nearest";
}

TEST_F(SensingTest, AHearingTargetOutOfRangeIsNoLongerHeard) {
  engine::SceneObject& ear = Place("Ear", Vector3(0.0f));
  engine::SceneObject& radio = Ball("Radio", Vector3(5.0f, 0.0f, 0.0f));
  Sound(radio, 1.0f, RolloffMode::LINEAR, 1.0f, 100.0f);
  CanHearObject hear;
  hear.agent = &ear.GetTransform();
  hear.targetObject = &radio;
  hear.hearingRadius = 10.0f;
  EXPECT_EQ(hear.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(hear.returnedObject.Get(), &radio);
  // At 15 the roll-off would still leave about 0.86 of the volume, so it is the hearing radius of
  // 10 that makes this fail.
  radio.GetTransform().SetPosition(Vector3(15.0f, 0.0f, 0.0f));
  EXPECT_EQ(hear.OnUpdate(), LocomotionStatus::FAILURE);
  EXPECT_EQ(hear.returnedObject.Get(), nullptr);

  // In a list, the last one heard in list order.
  engine::SceneObject& other = Ball("Other", Vector3(0.0f, 0.0f, 4.0f));
  Sound(other, 0.2f, RolloffMode::LINEAR, 1.0f, 100.0f);
  radio.GetTransform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
  // targetObject is still set to the radio, so the result shows that a filled list takes
  // precedence. Other is also much quieter, about 0.19 against 0.99, and wins by its place alone.
  hear.targetObjects = {&radio, &other};
  EXPECT_EQ(hear.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(hear.returnedObject.Get(), &other);
}

// ---- Within distance ----------------------------------------------------------------------------

TEST_F(SensingTest, WithinDistancePicksTheFirstInListOrderThatIsNearAndVisible) {
  engine::SceneObject& self = Place("Self", Vector3(0.0f, 1.0f, 0.0f));
  engine::SceneObject& first = Ball("First", Vector3(4.0f, 1.0f, 0.0f));
  engine::SceneObject& nearest = Ball("Nearest", Vector3(0.0f, 1.0f, 2.0f));
  engine::SceneObject& tooFar = Ball("TooFar", Vector3(0.0f, 1.0f, -6.0f));
  for (engine::SceneObject* o : {&tooFar, &first, &nearest}) o->SetTag("Crate");

  WithinDistance near;
  near.agent = &self.GetTransform();
  near.targetTag = "Crate";
  // Starts a run before the first update; the second update below goes on with the same run and
  // isn't preceded by another start.
  near.OnStart();
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(near.returnedObject.Get(), &first) << "list order, not distance";

  // Spans x 1.75 to 2.25 across the line to First at x 4, while the line to Nearest runs along z
  // and stays clear of it.
  AddBox("Wall", Vector3(2.0f, 1.0f, 0.0f), Vector3(0.5f, 3.0f, 3.0f));
  near.lineOfSight = true;
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(near.returnedObject.Get(), &nearest) << "the first one is behind the wall";
}

TEST_F(SensingTest, WithinDistanceSearchesOnlyWhileItHasNoTarget) {
  engine::SceneObject& self = Place("Self", Vector3(0.0f));
  engine::SceneObject& ball = Ball("Ball", Vector3(3.0f, 0.0f, 0.0f), 9);
  WithinDistance near;
  near.agent = &self.GetTransform();
  near.OnStart();
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::FAILURE) << "the search sees no layer";
  // The mask holds one bit per layer, and the ball sits on layer 9.
  near.objectLayerMask = 1u << 9;
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(near.returnedObject.Get(), &ball);

  // A target given for a later run is what that run checks.
  engine::SceneObject& post = Place("Post", Vector3(0.0f, 0.0f, 2.0f));
  // With the mask at zero the search finds nothing, and Post has no collider to be found by, so
  // success can come only from targetObject.
  near.objectLayerMask = 0;
  near.targetObject = &post;
  near.OnStart();
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(near.returnedObject.Get(), &post);

  near.agent = nullptr;
  // An unset agent counts as a plain failure, even with a target still assigned.
  EXPECT_EQ(near.OnUpdate(), LocomotionStatus::FAILURE);
}

}  // namespace
}  // namespace Daruvex::AI::Locomotion::test
