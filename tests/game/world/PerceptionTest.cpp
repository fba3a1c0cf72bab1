// A character's sight, smell and hearing, and the scene's sound events, on small hand-made figures
// (SenseFigures.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "framework/motion/RagDoll.h"
#include "game/world/Appearance.h"
#include "game/world/SelectableObject.h"
#include "game/world/Sensor.h"
#include "tests/game/world/CombatWorld.h"
#include "tests/game/world/SenseFigures.h"

namespace worldtest {
namespace {

using engine::Vector3;

class PerceptionTest : public CombatWorld {
 protected:
  Figure MakeFigure(const char* name, const Vector3& at, FigureParts parts = {}) {
    return MakeSenseFigure(world, name, at, parts);
  }
  Figure MakeCorpse(const char* name, const Vector3& at, FigureParts parts = {}) {
    Figure f = MakeFigure(name, at, parts);
    f.npc->agentState = AgentState::HIT;
    return f;
  }

  engine::SceneObject* FindSphere() const { return world.Find("SoundSphere(Clone)"); }
  int Errors(const char* fragment) const { return log.CountContaining(engine::LogKind::ERROR, fragment); }
  using CombatWorld::Errors;
  static bool Contains(const std::vector<engine::Ref<Npc>>& list, const Npc* npc) {
    for (const engine::Ref<Npc>& r : list) {
      if (r.Get() == npc) return true;
    }
    return false;
  }
};

// ---- Sight ------------------------------------------------------------------------------------------

TEST_F(PerceptionTest, SightSeesACandidateByAnyBoneInRangeInTheConeAndInClearView) {
  struct Wall {
    Vector3 center;
    Vector3 size;
  };
  struct Case {
    const char* name;
    Vector3 head, hips, foot;
    std::vector<Wall> walls;
    bool seen;
  };
  // The guard's sight is at (0, 1.7, 0), looking along +z, 10 units far, 60 degrees wide.
  const Vector3 kCone30(3.0f, 1.7f, 5.196152f);     // 6 units out, exactly 30 degrees off
  const Vector3 kCone31(3.0902f, 1.7f, 5.1430f);    // 31 degrees off
  const Vector3 kAside(6.0f, 1.0f, 3.0f);           // 63 degrees off
  const Case cases[] = {
      {"in front and in view", {0, 1.7f, 5}, {0, 1, 5}, {0, 0.1f, 5}, {}, true},
      {"every bone past the range", {0, 1.7f, 10.5f}, {0, 1.7f, 10.6f}, {0, 1.7f, 10.7f}, {}, false},
      {"a bone exactly at the range", {0, 1.7f, 10}, {0, 1.7f, 10.5f}, {0, 1.7f, 11}, {}, true},
      {"a bone just past the range", {0, 1.7f, 10.01f}, {0, 1.7f, 10.5f}, {0, 1.7f, 11}, {}, false},
      {"only the foot in range, cone and view", {8, 1.7f, 8}, {-8, 1.7f, 7}, {0, 1.7f, 5},
       {{{4, 1.7f, 4}, {1, 3, 1}}, {{-4, 1.7f, 3.5f}, {1, 3, 1}}}, true},
      {"the head out of the cone, the foot in it and clear", {3, 1.7f, 3}, {3, 1, 3.1f}, {0, 0.5f, 5},
       {{{1.5f, 1.7f, 1.5f}, {0.6f, 3, 0.6f}}}, true},
      {"every bone out of the cone", kAside, kAside, kAside, {}, false},
      {"a bone exactly on the cone's edge", kCone30, kAside, kAside, {}, true},
      {"a bone just past the cone's edge", kCone31, kAside, kAside, {}, false},
      {"every ray blocked", {0, 1.7f, 5}, {0, 1, 5}, {0, 0.1f, 5}, {{{0, 1, 2.5f}, {4, 4, 0.5f}}}, false},
      {"the head hidden, the hips clear", {0, 1.7f, 5}, {0, 1, 5}, {0, 0.1f, 5},
       {{{0, 1.7f, 2.5f}, {0.5f, 0.3f, 0.5f}}}, true},
      {"a wall beyond the bones", {0, 1.7f, 5}, {0, 1, 5}, {0, 0.1f, 5}, {{{0, 1, 7}, {4, 4, 0.5f}}}, true},
  };
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  const Figure other = MakeFigure("Other", Vector3(0.0f, 0.0f, 5.0f));
  world.Step();
  for (const Case& c : cases) {
    std::vector<engine::SceneObject*> walls;
    for (const Wall& w : c.walls) walls.push_back(&Box("Wall", w.center, w.size));
    other.Pose(c.head, c.hips, c.foot);
    Npc* seen = guard.sight->CheckTarget(*other.senseCollider);
    EXPECT_EQ(seen, c.seen ? other.npc : nullptr) << c.name;
    for (engine::SceneObject* w : walls) world.Destroy(*w);
    world.Step();
  }
}

TEST_F(PerceptionTest, SightSeesNothingOfItselfNorWhileItsCharacterIsInTheAir) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  const Figure other = MakeFigure("Other", Vector3(0.0f, 0.0f, 5.0f));
  world.Step();
  EXPECT_EQ(guard.sight->CheckTarget(*guard.senseCollider), nullptr);
  EXPECT_EQ(guard.sight->CheckTarget(*other.senseCollider), other.npc);
  other.npc->agentState = AgentState::HIT;  // the dead are seen too
  EXPECT_EQ(guard.sight->CheckTarget(*other.senseCollider), other.npc);
  guard.npc->onAir = true;
  EXPECT_EQ(guard.sight->CheckTarget(*other.senseCollider), nullptr);
}

// ---- Smell ------------------------------------------------------------------------------------------

TEST_F(PerceptionTest, SmellFindsOnlyCorpsesWhoseHipsLieWithinItsRadius) {
  struct Case {
    const char* name;
    float hipsDistance;
    AgentState state;
    bool expired;
    bool smelled;
  };
  const Case cases[] = {
      {"a corpse exactly at the radius", 5.0f, AgentState::HIT, false, true},
      {"a corpse just past it", 5.01f, AgentState::HIT, false, false},
      {"a living character", 3.0f, AgentState::DUTY, false, false},
      {"an expired corpse", 3.0f, AgentState::HIT, true, false},
  };
  const Figure dog = MakeFigure("Dog", Vector3(0.0f));
  Smell& smell = dog.senseCollider->GetSceneObject().AddComponent<Smell>();
  smell.npc = dog.npc;
  smell.senseRadius = 5.0f;
  smell.senseLayerMask = SenseMask();
  const Figure other = MakeFigure("Other", Vector3(0.0f, 0.0f, 3.0f));
  world.Step();
  EXPECT_EQ(smell.CheckTarget(*dog.senseCollider), nullptr) << "its own collider";
  for (const Case& c : cases) {
    // Behind the dog, out of any cone: smell has none.
    other.Pose(Vector3(0.0f, 1.7f, -c.hipsDistance), Vector3(0.0f, 1.7f, -c.hipsDistance), Vector3(0.0f, 1.7f, -9.0f));
    other.npc->agentState = c.state;
    smell._expiredCorpseList.clear();
    if (c.expired) smell._expiredCorpseList.emplace_back(other.npc);
    EXPECT_EQ(smell.CheckTarget(*other.senseCollider), c.smelled ? other.npc : nullptr) << c.name;
  }
  // Its volume is a flat disc as wide as the radius, hidden until shown.
  engine::SceneObject* disc = smell.sensorObj.Get();
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->Name(), "SmellSphere");
  EXPECT_FALSE(disc->ActiveSelf());
}

// ---- The sensing pass -------------------------------------------------------------------------------

TEST_F(PerceptionTest, TheNewestCorpseWinsAndTheOneItReplacesExpires) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  world.Step();
  const Figure first = MakeCorpse("First", Vector3(-1.0f, 0.0f, 5.0f));
  const Figure second = MakeCorpse("Second", Vector3(1.0f, 0.0f, 5.0f));
  AggressiveSensor& sight = *guard.sight;
  sight.DoSense();
  // Both found in one pass: the later in query order is the one waiting, the earlier dealt with.
  EXPECT_EQ(sight.senseNpcList.size(), 2u);
  EXPECT_EQ(sight.corpseFound.Get(), second.npc);
  EXPECT_TRUE(sight.CorpseInExpiredList(first.npc));
  EXPECT_TRUE(sight.NewCorpseFound());
  EXPECT_TRUE(guard.sight->_drawLineToCorpse);

  // A task deals with it: never found again, though corpseFound keeps pointing at it.
  sight.AddCorpseToExpireList();
  EXPECT_FALSE(sight.NewCorpseFound());
  EXPECT_TRUE(sight.IsCorpseExpired());
  sight.DoSense();
  EXPECT_EQ(sight.corpseFound.Get(), second.npc);
  EXPECT_FALSE(sight.NewCorpseFound());

  // A third one replaces it; the expired one is not listed twice.
  const Figure third = MakeCorpse("Third", Vector3(0.0f, 0.0f, 7.0f));
  sight.DoSense();
  EXPECT_EQ(sight.corpseFound.Get(), third.npc);
  EXPECT_TRUE(sight.NewCorpseFound());
  EXPECT_EQ(sight._expiredCorpseList.size(), 2u);
  // A living character is sensed but is no corpse.
  EXPECT_FALSE(sight.NewCorpseFound(*guard.npc));
}

TEST_F(PerceptionTest, PassesRunOnTheFirstFrameAndThenEverySenseInterval) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  world.Step();
  const float firstPass = world.GetClock().TimeSinceSceneLoad();
  EXPECT_FLOAT_EQ(guard.sight->_nextSenseTimer, firstPass + 0.2f);
  const Figure other = MakeFigure("Other", Vector3(0.0f, 0.0f, 5.0f));
  int frames = 0;
  while (guard.sight->senseNpcList.empty() && frames < 60) {
    world.Step();
    ++frames;
  }
  EXPECT_GE(world.GetClock().TimeSinceSceneLoad() - firstPass, 0.2f - 1e-4f);
  EXPECT_EQ(frames, 12) << "0.2 s at 60 frames a second";

  // Inactive: the pass leaves everything as it was.
  guard.sight->active = false;
  other.npc->GetSceneObject().GetTransform().SetPosition(Vector3(0.0f, 0.0f, 50.0f));
  guard.sight->DoSense();
  EXPECT_EQ(guard.sight->senseNpcList.size(), 1u);
}

TEST_F(PerceptionTest, ASightEndsWithItsCharacter) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  world.Step();
  guard.sight->DisplaySensor(true);
  ASSERT_NE(guard.sight->sensorObj.Get(), nullptr);
  EXPECT_EQ(guard.sight->sensorObj->Name(), "SightCone");
  EXPECT_TRUE(guard.sight->sensorObj->ActiveSelf());

  // Once hit it senses no more, even before the hit reaction reaches it.
  guard.npc->agentState = AgentState::HIT;
  MakeCorpse("Corpse", Vector3(0.0f, 0.0f, 5.0f));
  world.StepFrames(30);
  EXPECT_TRUE(guard.sight->senseNpcList.empty());
  EXPECT_FALSE(guard.sight->NewCorpseFound());

  guard.line->SetPositionCount(2);
  guard.sight->OnHit();
  EXPECT_FALSE(guard.sight->active);
  EXPECT_FALSE(guard.sight->sensorObj->ActiveSelf());
  EXPECT_EQ(guard.line->PositionCount(), 0);
}

TEST_F(PerceptionTest, TheLineToTheCorpseFollowsItWhileItsRagdollIsOn) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  const Figure corpse = MakeCorpse("Corpse", Vector3(0.0f, 0.0f, 50.0f));
  world.Step();
  corpse.npc->RagDoll()->DoRagDoll();
  corpse.npc->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
  world.StepFrames(12);
  ASSERT_EQ(guard.sight->corpseFound.Get(), corpse.npc);
  ASSERT_EQ(guard.line->PositionCount(), 2);
  EXPECT_EQ(guard.line->GetPosition(0), guard.sight->GetSensorPos());
  EXPECT_EQ(guard.line->GetPosition(1), corpse.sight->GetSensorPos());

  corpse.head->SetPosition(Vector3(1.0f, 0.3f, 5.0f));  // falling
  world.Step();
  EXPECT_EQ(guard.line->GetPosition(1), Vector3(1.0f, 0.3f, 5.0f));

  // Once the ragdoll is off the line stays where it was drawn last.
  corpse.npc->RagDoll()->DisableRagDoll();
  world.Step();
  EXPECT_FALSE(guard.sight->_drawLineToCorpse);
  corpse.head->SetPosition(Vector3(2.0f, 0.3f, 5.0f));
  world.Step();
  EXPECT_EQ(guard.line->GetPosition(1), Vector3(1.0f, 0.3f, 5.0f));
}

TEST_F(PerceptionTest, SensedCharactersAreHighlightedOnlyWhileTheVolumeShows) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  const Figure other = MakeFigure("Other", Vector3(0.0f, 0.0f, 5.0f));
  world.Step();
  EXPECT_EQ(other.Shader(), "Standard") << "hidden volume: no highlight";

  guard.sight->DisplaySensor(true);
  guard.sight->DoSense();
  EXPECT_EQ(other.Shader(), "Sense");
  // Leaving the sensed set puts the normal look back.
  other.npc->GetSceneObject().GetTransform().SetPosition(Vector3(0.0f, 0.0f, 50.0f));
  guard.sight->DoSense();
  EXPECT_EQ(other.Shader(), "Standard");
  // Hiding the volume does too.
  other.npc->GetSceneObject().GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
  guard.sight->DoSense();
  EXPECT_EQ(other.Shader(), "Sense");
  guard.sight->DisplaySensor(false);
  EXPECT_EQ(other.Shader(), "Standard");

  // The debug selection switches the volumes.
  SelectableObject& select = guard.npc->GetSceneObject().AddComponent<SelectableObject>();
  select._npc = guard.npc;
  select.Select();
  EXPECT_TRUE(guard.sight->sensorObj->ActiveSelf());
  select.Select();
  EXPECT_FALSE(guard.sight->sensorObj->ActiveSelf());
}

TEST_F(PerceptionTest, BrokenSceneDataIsSkippedAndLoggedOncePerSensor) {
  const Figure guard = MakeFigure("Guard", Vector3(0.0f));
  world.Step();
  // A collider on the sensed layer that carries no Sight.
  engine::SceneObject& stray = Box("Stray", Vector3(0.0f, 1.7f, 4.0f), Vector3(0.5f));
  stray.SetLayer(engine::Layers::IndexOf("Sense"));
  // A candidate whose animator maps no bones, and a corpse without a ragdoll.
  MakeCorpse("Boneless", Vector3(-1.0f, 0.0f, 5.0f), {.bones = false});
  const Figure limp = MakeCorpse("Limp", Vector3(1.0f, 0.0f, 5.0f), {.ragDoll = false});
  for (int pass = 0; pass < 2; ++pass) {
    guard.sight->DoSense();
    world.Step();
  }
  EXPECT_EQ(guard.sight->corpseFound.Get(), limp.npc);
  EXPECT_EQ(guard.sight->senseNpcList.size(), 1u);
  EXPECT_EQ(Errors("carries no Sight"), 1);
  EXPECT_EQ(Errors("no Head, Hips and LeftFoot"), 1);
  EXPECT_EQ(Errors("has no RagDoll"), 1);
  EXPECT_FALSE(guard.sight->_drawLineToCorpse) << "no ragdoll: the line is drawn once";
  EXPECT_EQ(guard.line->PositionCount(), 2);
}

// ---- Characters made from the game's templates ------------------------------------------------------

TEST_F(PerceptionTest, CharactersFromTheTemplatesSeeSmellAndHearEachOther) {
  // A soldier looking along +z at a civilian 5 units ahead, and at another one a little to his left,
  // behind a wall.
  Npc& guard = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  Npc& seen = SpawnAs<Npc>("Civilian", Vector3(0.0f, 0.0f, 5.0f), 180.0f);
  Npc& hidden = SpawnAs<Npc>("Civilian", Vector3(-2.0f, 0.0f, 7.0f), 90.0f);
  Box("Wall", Vector3(-1.0f, 1.5f, 3.5f), Vector3(0.8f, 3.0f, 2.0f));
  Smell& smell = guard.sight->GetSceneObject().AddComponent<Smell>();  // a nose, as a dog has
  smell.npc = &guard;
  smell.senseLayerMask = SenseMask();
  world.StepFrames(2);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();

  // Their senses sit on the layer the senses look for, inside the head.
  for (const Npc* npc : {&guard, &seen}) {
    const engine::SceneObject& sense = npc->sight->GetSceneObject();
    EXPECT_EQ(sense.Layer(), engine::Layers::IndexOf("Sense"));
    ASSERT_NE(sense.GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(sense.GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_EQ(npc->hear->GetSceneObject().Layer(), engine::Layers::IndexOf("Sense"));
    EXPECT_EQ(sense.GetTransform().Parent(), npc->headObj.Get());
  }
  EXPECT_EQ(guard.sight->senseNpcList.size(), 1u) << "the civilian in front of him, alive";

  seen.agentState = AgentState::HIT;
  hidden.agentState = AgentState::HIT;
  world.StepFrames(13);  // the next pass
  EXPECT_EQ(guard.sight->corpseFound.Get(), &seen);
  EXPECT_TRUE(guard.sight->NewCorpseFound());
  EXPECT_FALSE(Contains(guard.sight->senseNpcList, &hidden)) << "the wall hides the other one";
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors() << "the corpse line has its renderer";
  // The nose has no cone and no walls: both corpses, the later in query order found last.
  EXPECT_EQ(smell.senseNpcList.size(), 2u);
  EXPECT_TRUE(smell.NewCorpseFound());

  // A sound event reaches the soldier's hearing.
  sounds->MakeSound(nullptr, Vector3(2.0f, 0.0f, 2.0f), 5.0f, MakeSoundType::BARK);
  EXPECT_TRUE(guard.hear->hearSoundData.soundHeard);
  EXPECT_EQ(guard.hear->hearSoundData.soundType, MakeSoundType::BARK);
}

// ---- Sound events -----------------------------------------------------------------------------------

TEST_F(PerceptionTest, ASoundReachesEveryActiveHearingInRangeThatHasNotHeardOneYet) {
  sounds->_soundSphereTemplate = content.TemplateObject("SoundSphere");
  const Figure source = MakeFigure("Source", Vector3(0.0f));
  const Figure deaf = MakeFigure("Deaf", Vector3(2.0f, 0.0f, 0.0f));
  const Figure busy = MakeFigure("Busy", Vector3(4.0f, 0.0f, 0.0f));
  const Figure fresh = MakeFigure("Fresh", Vector3(6.0f, 0.0f, 0.0f));
  const Figure far = MakeFigure("Far", Vector3(20.0f, 0.0f, 0.0f));
  world.Step();
  deaf.hear->active = false;
  busy.hear->hearSoundData = {true, Vector3(9.0f), MakeSoundType::HIT};

  const Vector3 center = source.npc->GetTransform().Position();
  sounds->MakeSound(source.npc, center, 10.0f, MakeSoundType::BARK);
  struct Expect {
    const char* name;
    const Figure& figure;
    bool heard;
    Vector3 pos;
    MakeSoundType type;
  };
  const Expect expects[] = {
      {"its own source", source, false, Vector3(0.0f), MakeSoundType::NONE},
      {"an inactive hearing", deaf, false, Vector3(0.0f), MakeSoundType::NONE},
      {"one that heard a sound already", busy, true, Vector3(9.0f), MakeSoundType::HIT},
      {"a fresh one", fresh, true, center, MakeSoundType::BARK},
      {"one out of range", far, false, Vector3(0.0f), MakeSoundType::NONE},
  };
  for (const Expect& e : expects) {
    const Hear::HearSoundData& d = e.figure.hear->hearSoundData;
    EXPECT_EQ(d.soundHeard, e.heard) << e.name;
    EXPECT_EQ(d.soundPos, e.pos) << e.name;
    EXPECT_EQ(d.soundType, e.type) << e.name;
  }
  // The source hears the next sound made by someone else once a task cleared its flag.
  fresh.hear->hearSoundData.soundHeard = false;
  sounds->MakeSound(nullptr, Vector3(1.0f, 0.0f, 0.0f), 10.0f, MakeSoundType::UNKNOWN);
  EXPECT_TRUE(source.hear->hearSoundData.soundHeard);
  EXPECT_EQ(fresh.hear->hearSoundData.soundType, MakeSoundType::UNKNOWN);

  // A range of 0 reaches nobody and shows nothing.
  world.StepFrames(30);
  ASSERT_EQ(FindSphere(), nullptr);
  fresh.hear->hearSoundData.soundHeard = false;
  sounds->MakeSound(nullptr, center, 0.0f, MakeSoundType::BARK);
  EXPECT_FALSE(fresh.hear->hearSoundData.soundHeard);
  EXPECT_EQ(FindSphere(), nullptr);
}

TEST_F(PerceptionTest, TheSoundSphereGrowsToTheRangeWhileItFadesThenGoes) {
  sounds->_soundSphereTemplate = content.TemplateObject("SoundSphere");
  world.Step();
  const float range = 30.0f;  // half a second at 60 units a second
  sounds->MakeSound(nullptr, Vector3(1.0f, 2.0f, 3.0f), range, MakeSoundType::UNKNOWN);
  engine::Ref<engine::SceneObject> sphere = FindSphere();
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));
  const engine::Vector3 startScale = sphere->GetTransform().LocalScale();
  engine::Renderer* renderer = sphere->GetComponentInChildren<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  const float startAlpha = renderer->GetMaterial()->color.a;

  world.StepFrames(15);  // a quarter of a second: half way
  const float dt = world.FrameDelta();
  const float progress = 15.0f * dt / 0.5f;
  const Vector3 scale = sphere->GetTransform().LocalScale();
  EXPECT_NEAR(scale.x, startScale.x + (range - startScale.x) * progress, 1e-3f);
  EXPECT_NEAR(renderer->GetMaterial()->color.a, startAlpha * (1.0f - progress), 1e-4f);

  world.StepFrames(14);  // one frame short of its time
  ASSERT_TRUE(sphere);
  EXPECT_NEAR(sphere->GetTransform().LocalScale().x, startScale.x + (range - startScale.x) * 29.0f / 30.0f, 1e-2f);
  EXPECT_NEAR(renderer->GetMaterial()->color.a, startAlpha / 30.0f, 1e-3f);
  world.StepFrames(2);
  EXPECT_FALSE(sphere) << "past its time the sphere is gone";
}

TEST_F(PerceptionTest, NoSphereInBulletTimeNoneLeftWithoutSpeedAndListenersHearEitherWay) {
  sounds->_soundSphereTemplate = content.TemplateObject("SoundSphere");
  // A switch the test turns, in place of the stage's own.
  world.DestroyImmediate(*bulletTime);
  bulletTime = nullptr;
  auto& bulletTimeSwitch = world.CreateObject("BulletTimeSwitch").AddComponent<TestBulletTime>();
  const Figure listener = MakeFigure("Listener", Vector3(3.0f, 0.0f, 0.0f));
  world.Step();

  bulletTimeSwitch.running = true;
  sounds->MakeSound(nullptr, Vector3(0.0f), 10.0f, MakeSoundType::HIT);
  EXPECT_TRUE(listener.hear->hearSoundData.soundHeard);
  EXPECT_EQ(FindSphere(), nullptr);

  // Without a spreading speed the sphere could never grow: it goes with the frame.
  bulletTimeSwitch.running = false;
  sounds->_soundSpreadSpeed = 0.0f;
  sounds->MakeSound(nullptr, Vector3(0.0f), 10.0f, MakeSoundType::HIT);
  world.Step();
  EXPECT_EQ(FindSphere(), nullptr);

  // Without a template: heard all the same, logged once.
  sounds->_soundSphereTemplate.Reset();
  listener.hear->hearSoundData.soundHeard = false;
  sounds->MakeSound(nullptr, Vector3(0.0f), 10.0f, MakeSoundType::BARK);
  sounds->MakeSound(nullptr, Vector3(0.0f), 10.0f, MakeSoundType::BARK);
  EXPECT_TRUE(listener.hear->hearSoundData.soundHeard);
  EXPECT_EQ(Errors("no sound sphere template"), 1);
}

}  // namespace
}  // namespace worldtest
