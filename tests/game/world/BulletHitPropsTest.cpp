// The hit reactions of stage props: which of them act on the first hit only, the delayed steps
// and what they check again when they run, rockets on an earth mound, money bags, cutscenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/SequenceAsset.h"
#include "game/world/BulletHitCutscenes.h"
#include "game/world/BulletHitProps.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// A HitWorld with the soldier alex, who also stands in for the bus and the helicopter's pilot.
// Tests build a prop with Prop, fill in its fields, step one frame and then call Hit. Delayed
// steps are followed by counting frames.
class BulletHitPropsTest : public HitWorld {
 protected:
  BulletHitPropsTest() {
    // Frames of 0.1 s make delays countable: a delay of 0.5 s is due around the fifth frame after
    // the hit.
    world.SetFrameDelta(0.1f);
    alex = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 10.0f));
  }
  template <class T>
  T& Prop(const char* name) {
    T& r = Box(name, Vector3(4.0f, 1.0f, 10.0f), Vector3(1.0f)).AddComponent<T>();
    // A prop is its own root, unlike a character's hit box, which names the character.
    r.rootObj = &r.GetSceneObject();
    return r;
  }
  void Hit(BulletHit& reaction, WeaponType weapon = WeaponType::SNIPER) {
    // The impact is half a unit in front of the box's centre at z = 10, on the side the bullet
    // comes from, with the normal facing back along its path.
    reaction.OnHit(FakeBullet(AgentType::PLAYER, engine::Vec3::forward, 30.0f, weapon), Vector3(4.0f, 1.0f, 9.5f),
                   engine::Vec3::back);
  }
  // A cutscene director that counts how often it starts.
  engine::SequenceDirector& Cutscene(int& plays) {
    auto& director = world.CreateObject("Cutscene").AddComponent<engine::SequenceDirector>();
    // Without this the director could start by itself and be counted as a play.
    director.playOnStart = false;
    auto asset = std::make_shared<engine::SequenceAsset>();
    asset->duration = 5.0;
    director.SetSequence(asset);
    // The counter is captured by reference, so it has to live for as long as the director may
    // start.
    director.played.AddListener([&plays](engine::SequenceDirector&) { ++plays; });
    return director;
  }

  // Live objects of every loaded scene, children included.
  int ObjectCount() const {
    // Walks the hierarchy with an explicit stack, seeded with the root objects. Each object taken
    // off adds its children.
    int n = 0;
    std::vector<const engine::Transform*> open;
    world.ForEachRoot([&](engine::SceneObject& o) { open.push_back(&o.GetTransform()); });
    while (!open.empty()) {
      const engine::Transform* t = open.back();
      open.pop_back();
      // An object already marked as destroyed is not counted, and skipping it here also leaves out
      // its children.
      if (t->GetSceneObject().IsDestroyed()) continue;
      ++n;
      for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
    }
    return n;
  }

  Npc* alex = nullptr;
};

// ---- Props that act on their first hit only ---------------------------------------------------------

TEST_F(BulletHitPropsTest, AlexCarsAlarmSoundsOnce) {
  auto& car = Prop<BulletHitAlexCar>("AlexCar");
  auto& alert = car.GetSceneObject().AddComponent<engine::AudioSource>();
  // The source must be silent before the hit, or IsPlaying would prove nothing.
  alert.playOnCreate = false;
  alert.clip = std::make_shared<engine::AudioClip>("alarm", 1, 8000, std::vector<float>(8000, 0.1f));
  car._alert = &alert;
  car._Alex = alex;
  car._checkDelayTime = 0.5f;
  world.Step();
  Hit(car);
  EXPECT_TRUE(alert.IsPlaying());
  EXPECT_TRUE(car.IsInvoking(BulletHitAlexCar::kCheckIt));
  // Both traces of the first hit are removed, the sound and the pending check, so that either one
  // turning up again could come only from the second hit.
  alert.Stop();
  car.CancelInvoke();
  Hit(car);
  EXPECT_FALSE(alert.IsPlaying());
  EXPECT_FALSE(car.IsInvoking(BulletHitAlexCar::kCheckIt));
  // The impact effect shows at every hit.
  EXPECT_EQ(CountInstances("HitFXDust", &car.GetTransform()), 2);
}

TEST_F(BulletHitPropsTest, TheBombBlowsUpTheBusOnce) {
  auto& bomb = Prop<BulletHitBomb>("Bomb");
  bomb._bus = alex;
  world.Step();
  Hit(bomb);
  EXPECT_EQ(alex->agentState, AgentState::HIT);
  // The state is put back so that a second explosion would show as a change to HIT.
  alex->agentState = AgentState::DUTY;
  Hit(bomb);
  EXPECT_EQ(alex->agentState, AgentState::DUTY);
  // Neither hit leaves an impact effect on the bomb, while the car above shows one for each.
  EXPECT_EQ(CountInstances("HitFXDust", &bomb.GetTransform()), 0);
}

TEST_F(BulletHitPropsTest, ASecurityEyePlaysItsCutsceneOnce) {
  int plays = 0;
  auto& eye = Prop<BulletHitSecurityEye>("SecurityEye");
  eye._cg = &Cutscene(plays);
  world.Step();
  Hit(eye);
  // The cutscene is stopped between the hits. If it were still running, an unchanged count might
  // be due to that and not to the eye ignoring the second hit.
  eye._cg->Stop();
  Hit(eye);
  EXPECT_EQ(plays, 1);
}

TEST_F(BulletHitPropsTest, OnlyTheFirstCutsceneTriggerOfTheSceneHitPlaysIt) {
  int playsA = 0;
  int playsB = 0;
  auto& a = Prop<BulletHitPlayCG>("TriggerA");
  auto& b = Prop<BulletHitPlayCG>("TriggerB");
  a._cg = &Cutscene(playsA);
  b._cg = &Cutscene(playsB);
  world.Step();
  // The flag is shared by all triggers of this type, so it must start out false here even if an
  // earlier test in the same process set it.
  EXPECT_FALSE(BulletHitPlayCG::HasBeenHit());
  Hit(b);
  // Trigger a has not been hit before, yet it must not play, because b has already used up the
  // shared first hit.
  Hit(a);
  Hit(b);
  EXPECT_EQ(playsA, 0);
  EXPECT_EQ(playsB, 1);
  EXPECT_TRUE(BulletHitPlayCG::HasBeenHit());
  // The refused trigger still shows its impact effect.
  EXPECT_EQ(CountInstances("HitFXDust", &a.GetTransform()), 1);
}

// ---- Delayed steps ------------------------------------------------------------------------------------

struct DelayedCase {
  const char* name;
  bool interfere;  // something changes before the step runs
};

// Each test below runs twice, once undisturbed and once with a change made between the hit and the
// delayed step.
class DelayedStepTest : public BulletHitPropsTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedStepTest, AlexChecksOnHisCarUnlessHeFoundATarget) {
  auto& car = Prop<BulletHitAlexCar>("AlexCar");
  car._Alex = alex;
  car._checkDelayTime = 0.5f;
  Marksman& player = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  world.Step();
  Hit(car);
  world.StepFrames(4);
  EXPECT_EQ(alex->agentState, AgentState::DUTY);  // 0.4 s: not yet
  // The target is given after the hit and before the step is due, so the condition has to be
  // tested when the step runs and not when it is scheduled.
  if (GetParam().interfere) alex->target = &player;
  // This reaches 0.6 s, a frame past the delay of 0.5 s, so rounding in the summed frame times
  // cannot decide the result.
  world.StepFrames(2);
  EXPECT_EQ(alex->agentState, GetParam().interfere ? AgentState::DUTY : AgentState::CHECK);
}

TEST_P(DelayedStepTest, AShotAtTheGlassTurnsAlexOnThePlayerUnlessHeIsHit) {
  auto& glass = Prop<BulletHitAlexGlass>("Glass");
  glass._Alex = alex;
  glass._dodgeDelayTime = 0.5f;
  Marksman& player = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  world.Step();
  // Starting from CHECK makes the change to DUTY visible, since a soldier already on DUTY would
  // look the same afterwards.
  alex->agentState = AgentState::CHECK;
  Hit(glass);
  world.StepFrames(4);
  EXPECT_FALSE(alex->target);
  if (GetParam().interfere) alex->agentState = AgentState::HIT;
  world.StepFrames(2);
  // The test hands the player to neither the glass nor Alex, so in the undisturbed case the target
  // has to be found in the world.
  EXPECT_EQ(alex->target.Get(), GetParam().interfere ? nullptr : &player);
  EXPECT_EQ(alex->agentState, GetParam().interfere ? AgentState::HIT : AgentState::DUTY);
}

TEST_P(DelayedStepTest, TheHelicopterPilotDodgesUnlessHeWasShot) {
  auto& heli = Prop<BulletHitBossHelicopter>("Helicopter");
  heli._driver = alex;
  heli._driverDodgeDelay = 0.5f;
  world.Step();
  alex->Animator()->SetEnabled(false);  // keeps the trigger for the test to read
  Hit(heli);
  world.StepFrames(4);
  EXPECT_FALSE(alex->Animator()->GetBool("Dodge"));
  if (GetParam().interfere) alex->agentState = AgentState::HIT;
  world.StepFrames(2);
  EXPECT_EQ(alex->Animator()->GetBool("Dodge"), !GetParam().interfere);
}

const DelayedCase kDelayedCases[] = {{"Undisturbed", false}, {"Interrupted", true}};

INSTANTIATE_TEST_SUITE_P(BulletHitProps, DelayedStepTest, ::testing::ValuesIn(kDelayedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Mounds and money bags ---------------------------------------------------------------------------

TEST_F(BulletHitPropsTest, OnlyARocketBlowsUpAnEarthMound) {
  auto& mound = Prop<BulletHitEarthMound>("Mound");
  mound._explosionTemplate = content.TemplateObject("HitFXDust");
  world.Step();
  Hit(mound, WeaponType::SNIPER);
  EXPECT_EQ(mound.GetTransform().ChildCount(), 0);
  Hit(mound, WeaponType::RPG);
  ASSERT_EQ(mound.GetTransform().ChildCount(), 1);
  // The burst faces along the surface normal passed to OnHit. The small tolerance allows for
  // rounding in the rotation.
  EXPECT_LT(engine::Distance(mound.GetTransform().GetChild(0)->Forward(), engine::Vec3::back), 1e-5f);
}

// A rocket's burst plays out and then leaves the scene; one that loops has no end and stays.
TEST_F(BulletHitPropsTest, ARocketsBurstGoesOnceItHasPlayed) {
  struct Case {
    const char* name;
    bool loops;
    bool goes;
  };
  const Case cases[] = {
      {"the stage's burst (0.6 s of emission, 1.6 s particles)", false, true},
      {"a looping burst", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& mound = Prop<BulletHitEarthMound>("Mound");
    engine::SceneObject* original = content.TemplateObject("EarthBurst");
    if (c.loops) {
      // The looping original is itself an object of the scene, so it is made before the count is
      // taken.
      original = &world.CreateObject("LoopingBurst");
      original->AddComponent<engine::ParticleSystem>().loop = true;
    }
    ASSERT_NE(original, nullptr);
    mound._explosionTemplate = original;
    // The rocket is made by hand rather than through Hit, which would create its bullet after the
    // count and so spoil the comparison with before.
    engine::SceneObject& rocket = FakeBullet(AgentType::NPC, engine::Vec3::forward, 0.0f, WeaponType::RPG);
    world.Step();
    const int before = ObjectCount();
    mound.OnHit(rocket, Vector3(4.0f, 1.0f, 9.5f), engine::Vec3::back);
    // The burst is fetched as the first child next, so the test must stop here if there is none.
    ASSERT_EQ(mound.GetTransform().ChildCount(), 1);
    engine::SceneObject& burst = mound.GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_EQ(ObjectCount(), before + 1);
    world.StepFrames(21);  // 2.1 s: the last particles are still in the air
    EXPECT_EQ(ObjectCount(), before + 1);
    EXPECT_TRUE(burst.GetComponent<engine::ParticleSystem>()->IsEffectAlive());
    // 23 frames make 2.3 s. The stage's burst lasts 0.6 + 1.6 = 2.2 s, so it was still alive at
    // 2.1 s and is gone now, while the looping one remains.
    world.StepFrames(2);
    EXPECT_EQ(ObjectCount(), c.goes ? before : before + 1);
    // The mound and the looping original are removed, and a frame is stepped, so that the next
    // case starts without them.
    world.Destroy(mound.GetSceneObject());
    if (c.loops) world.Destroy(*original);
    world.Step();
  }
}

TEST_F(BulletHitPropsTest, AMoneyBagBurstsAtEveryHitForTwoSeconds) {
  auto& bag = Prop<BulletHitMoneyBag>("MoneyBag");
  bag._moneyAirTemplate = content.TemplateObject("HitFXDust");
  world.Step();
  Hit(bag);
  Hit(bag);
  EXPECT_EQ(CountInstances("HitFXDust", &bag.GetTransform()), 2);
  // At 1.9 s both bursts must still be there. Three more frames lead to 2.2 s, past their two
  // seconds, and both must be gone.
  world.StepFrames(19);
  EXPECT_EQ(CountInstances("HitFXDust", &bag.GetTransform()), 2);
  world.StepFrames(3);
  EXPECT_EQ(CountInstances("HitFXDust", &bag.GetTransform()), 0);
}

}  // namespace
}  // namespace worldtest
