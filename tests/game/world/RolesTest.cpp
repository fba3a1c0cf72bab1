// The stage roles: the bomber pair on the bus, the villain and his hostage, pedestrians leaving
// through a trigger, and corpses that fall away.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/motion/RagDoll.h"
#include "game/world/BadGuy.h"
#include "game/world/FallAndDisappear.h"
#include "game/world/Pedestrian.h"
#include "game/world/Villain.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Stages small casts of characters on the combat world and checks how their states change over
// time. A cast is made from content templates, from templates whose Npc is replaced by a role, or
// from bare objects. The tests then write agentState or call a role's method directly, step the
// world, and read back states, animator flags and collider behaviour. Times are all taken from the
// clock since scene load, so a moment returned by StepUntil can be compared with one saved from
// Now().
class RolesTest : public CombatWorld {
 protected:
  // A character of a content template playing a role: its Npc gives way to the role.
  template <class Role>
  Role& SpawnRole(const std::string& name, const Vector3& at) {
    engine::SceneObject& o = Spawn(name, at);
    // Removed at once, before the role is added, so the object does not carry both while the role
    // is being set up. A template without an Npc just gains the role.
    if (Npc* npc = o.GetComponent<Npc>()) world.DestroyImmediate(*npc);
    return o.AddComponent<Role>();
  }
  // A role on a bare object: no animator, no body.
  template <class Role>
  Role& Bare(const char* name) {
    return world.CreateObject(name).AddComponent<Role>();
  }
  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }
  // Steps until `done` holds or `seconds` have passed; the time it held, or a negative value.
  template <class Fn>
  float StepUntil(float seconds, Fn done) {
    // The world steps before `done` is asked, so a condition that already holds is reported one
    // frame later. `done` runs once per frame, which lets a caller also act in it, as the bomber
    // test does with its second hit.
    const float end = Now() + seconds;
    while (Now() < end) {
      world.Step();
      if (done()) return Now();
    }
    return -1.0f;
  }
};

// ---- Bombers ----------------------------------------------------------------------------------------

TEST_F(RolesTest, ABomberSetsOffTheBusBombUnlessHitSoonAfterHisMate) {
  struct Case {
    const char* name;
    float secondHit;   // seconds after the first hit at which the other bomber is hit; < 0: never
    bool busBlowsUp;   // at 0.3 s after the first hit
  };
  // The two timed cases lie on either side of the 0.3 s delay: a mate hit at 0.2 s stops the bomb,
  // while at 0.4 s the bus has already blown up.
  const Case cases[] = {
      {"the mate is hit 0.2 s later", 0.2f, false},
      {"the mate is hit 0.4 s later", 0.4f, true},
      {"the mate is never hit", -1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Npc& bus = Bare<Npc>("Bus");
    BadGuy& first = Bare<BadGuy>("BadGuy1");
    BadGuy& second = Bare<BadGuy>("BadGuy2");
    first.mate = &second;
    second.mate = &first;
    first.bus = second.bus = &bus;
    world.Step();
    // What the bombers' hit reactions do.
    auto hit = [this](BadGuy& b) {
      b.agentState = AgentState::HIT;
      // Taken from the same clock as t0, so the delay can be measured from the hit.
      b.deadTimer = Now();
    };
    hit(first);
    const float t0 = Now();
    bool secondHit = false;
    const float blewUp = StepUntil(1.0f, [&] {
      // The flag makes the second hit happen once; without it deadTimer would be renewed each
      // frame. The check for >= 0 keeps the -1 case out, since Now() >= t0 - 1 would be true at
      // once.
      if (!secondHit && c.secondHit >= 0.0f && Now() >= t0 + c.secondHit) {
        hit(second);
        secondHit = true;
      }
      return bus.agentState == AgentState::HIT;
    });
    if (c.busBlowsUp) {
      // The bomb goes off on the first frame at or after the delay, so the time found may be up to
      // one frame late. The 1e-4 absorbs float rounding.
      EXPECT_GE(blewUp, t0 + BadGuy::bombDelayTime - 1e-4f);
      EXPECT_LT(blewUp, t0 + BadGuy::bombDelayTime + world.GetClock().DeltaTime() + 1e-4f);
    } else {
      EXPECT_LT(blewUp, 0.0f) << "the bus blew up at " << blewUp - t0;
    }
  }
}

TEST_F(RolesTest, ABomberWithoutAMateOrABusDoesNothingAndBombSetsTheBusHit) {
  BadGuy& alone = Bare<BadGuy>("Alone");
  Npc& bus = Bare<Npc>("Bus");
  world.StepFrames(30);  // no mate, no bus: nothing to read
  alone.bus = &bus;
  world.StepFrames(30);
  EXPECT_EQ(bus.agentState, AgentState::DUTY);
  // Called directly, it sets the bus to HIT at once, with no frame in between and no mate needed.
  alone.Bomb();
  EXPECT_EQ(bus.agentState, AgentState::HIT);
}

// ---- The villain and his hostage -------------------------------------------------------------------

class VillainTest : public RolesTest {
 protected:
  VillainTest()
      : villain(SpawnRole<Villain>("Soldier", Vector3(0.0f))),
        hostage(SpawnAs<Npc>("Civilian", Vector3(0.6f, 0.0f, 0.0f))) {
    villain.hostage = &hostage;
    villain.rateOfShowBulletTimeOnHit = 50;  // as a designer might have left it
    // Silenced so that the kill test can see the cry being switched on.
    hostage.AudioSource()->SetEnabled(false);
    world.Step();
    // Set after the first step, because that step draws a random patience and would overwrite an
    // earlier value. With 2, the second counted strike makes him shoot.
    villain._angerCountToKill = 2;
  }
  Villain& villain;
  Npc& hostage;
};

TEST_F(VillainTest, NearMissesOnDutyMakeHimShootTheHostage) {
  struct Strike {
    float distance;  // from the villain, along x
    AgentState state;
  };
  struct Case {
    const char* name;
    std::vector<Strike> strikes;
    int angerCount;
    bool kills;
  };
  // The range ends at 8 inclusive: 8.0 counts and 8.01 does not. The killing case stands last
  // because one villain and one hostage serve every case, and it leaves Shoot set and the hostage
  // hit.
  const Case cases[] = {
      {"one strike", {{1.0f, AgentState::DUTY}}, 1, false},
      {"the second just beyond the range", {{1.0f, AgentState::DUTY}, {8.01f, AgentState::DUTY}}, 1, false},
      {"not on duty", {{1.0f, AgentState::COMBAT}, {1.0f, AgentState::CRASH}}, 0, false},
      {"two strikes, the second at the range", {{1.0f, AgentState::DUTY}, {8.0f, AgentState::DUTY}}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count carries over between cases, so it starts from 0 each time; otherwise the single
    // strike of the first case would add to the next one's.
    villain._angerCount = 0;
    villain.agentState = AgentState::DUTY;
    hostage.agentState = AgentState::DUTY;
    for (const Strike& s : c.strikes) {
      villain.agentState = s.state;
      villain.OnAnger(Vector3(s.distance, 0.0f, 0.0f));
    }
    EXPECT_EQ(villain._angerCount, c.angerCount);
    // Checked before any step: the last strike itself raises Shoot and schedules the kill, while
    // the hostage is hit only after kKillHostageDelay.
    EXPECT_EQ(villain.Animator()->GetBool("Shoot"), c.kills);
    EXPECT_EQ(villain.IsInvoking(Villain::kKillHostage), c.kills);
    const float start = Now();
    const float died = StepUntil(0.5f, [&] { return hostage.agentState == AgentState::HIT; });
    if (c.kills) {
      EXPECT_GE(died, start + Villain::kKillHostageDelay - 1e-4f);
      EXPECT_LT(died, start + Villain::kKillHostageDelay + world.GetClock().DeltaTime() + 1e-4f);
    } else {
      EXPECT_LT(died, 0.0f);
    }
  }
}

TEST_F(VillainTest, TheKilledHostageFallsDeadWithItsCryButIsNotMarkedDead) {
  villain.KillHostage();
  EXPECT_EQ(hostage.agentState, AgentState::HIT);
  EXPECT_FALSE(hostage.isDead);
  EXPECT_TRUE(hostage.AudioSource()->Enabled());
  EXPECT_TRUE(hostage.Animator()->GetBool("Dead"));
  // The Dead flag is set by the call itself, but the animator needs some frames to reach the state
  // of that name.
  world.StepFrames(30);
  EXPECT_TRUE(hostage.Animator()->GetCurrentStateInfo(0).IsName("Dead"));
  // A villain whose hostage is gone shoots nobody.
  villain.hostage = nullptr;
  // There is nothing to compare here; the check is that the call returns with a null hostage.
  villain.KillHostage();
}

TEST_F(VillainTest, ReleasedHeLetsGoAndHisBodyCanBeHit) {
  // A collider of his that starts as a trigger, which rays pass (above his head, clear of the rest).
  engine::SceneObject& guard = world.CreateObject("Guard");
  guard.GetTransform().SetParent(&villain.GetTransform(), false);
  guard.GetTransform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
  engine::BoxCollider& box = guard.AddComponent<engine::BoxCollider>();
  box.SetSize(Vector3(0.5f));
  box.SetIsTrigger(true);
  // Replaces his whole list, so this box is the collider whose change Release shows.
  villain.colliders = {&box};
  auto rayHitsIt = [&] {
    const auto hit = engine::PhysicsWorld::Of(world).RayCast(Vector3(0.0f, 3.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    return hit && hit->GetCollider() == &box;
  };
  // The fixture left 50 here before the first step, so the 0 is his own doing. Release then sets
  // 100 rather than bringing the 50 back.
  EXPECT_EQ(villain.rateOfShowBulletTimeOnHit, 0) << "he never starts bullet time while holding the hostage";
  EXPECT_FALSE(rayHitsIt());
  villain.Release();
  EXPECT_FALSE(box.IsTrigger());
  EXPECT_TRUE(rayHitsIt());
  EXPECT_EQ(villain.agentState, AgentState::CRASH);
  EXPECT_EQ(villain.rateOfShowBulletTimeOnHit, 100);
  EXPECT_TRUE(villain.Animator()->GetBool("Release"));
  // Released, near misses no longer anger him.
  villain.OnAnger(Vector3(1.0f, 0.0f, 0.0f));
  villain.OnAnger(Vector3(1.0f, 0.0f, 0.0f));
  // Both strikes are well within range, but he is now in CRASH, and only strikes on duty count.
  EXPECT_EQ(villain._angerCount, 0);
}

TEST_F(RolesTest, AVillainDrawsHisPatienceFromTheWholeRange) {
  std::set<int> drawn;
  // With four values drawn evenly, the chance that 60 villains miss a given one is (3/4)^60, about
  // 3 in 100 million.
  for (int i = 0; i < 60; ++i) Bare<Villain>("Villain");
  Villain& pinned = Bare<Villain>("Pinned");
  // Set before the step that draws the value. Equal bounds leave a single choice, so the upper
  // bound must be included in the draw.
  pinned._minAngerCount = pinned._maxAngerCount = 3;
  world.Step();
  std::vector<Villain*> villains;
  world.FindObjectsOfType(villains);
  for (const Villain* v : villains) {
    // The pinned villain's 3 is left out, as it would hide a 3 missing from the random draws.
    if (v != &pinned) drawn.insert(v->_angerCountToKill);
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(pinned._angerCountToKill, 3);
}

// ---- Pedestrians -----------------------------------------------------------------------------------

TEST_F(RolesTest, APedestrianReachingATriggerEscapesUnlessAlreadyShot) {
  struct Case {
    const char* name;
    AgentState before;
    AgentState after;
    bool aiClosed;
  };
  const Case cases[] = {
      {"walking on duty", AgentState::DUTY, AgentState::ESCAPED, true},
      {"running in panic", AgentState::COMBAT, AgentState::ESCAPED, true},
      {"already shot", AgentState::HIT, AgentState::HIT, false},
  };
  // Centred at z = 10 and 4 wide, it covers x from -2 to 2, room for all three walkers, who are
  // placed about 1 apart.
  engine::SceneObject& exit = Box("Exit", Vector3(0.0f, 1.0f, 10.0f), Vector3(4.0f, 2.0f, 1.0f));
  exit.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pedestrian& walker = SpawnRole<Pedestrian>("Civilian", Vector3(x, 0.0f, 0.0f));
    x += 1.0f;
    // What touches the exit: a solid capsule carried by a kinematic body on the root.
    walker.GetSceneObject().AddComponent<engine::CapsuleCollider>();
    walker.GetSceneObject().AddComponent<engine::RigidBody>().SetIsKinematic(true);
    world.Step();
    walker.agentState = c.before;
    world.StepFrames(10);
    EXPECT_EQ(walker.agentState, c.before) << "nothing touched yet";
    // Moved straight into the exit instead of walking there, so the result does not depend on the
    // route the behaviour tree picks.
    walker.GetTransform().SetPosition(Vector3(walker.GetTransform().Position().x - 1.0f, 0.0f, 10.0f));
    world.StepFrames(5);
    EXPECT_EQ(walker.agentState, c.after);
    // Escaping also switches the behaviour tree off; a walker already shot keeps both his state
    // and his tree.
    EXPECT_EQ(walker.BehaviorTreeAgent()->Enabled(), !c.aiClosed);
  }
}

// ---- Corpses that fall away ------------------------------------------------------------------------

TEST_F(RolesTest, ACorpseDisappearsOnceItsRagdollIsOffAndItsHipsLieLow) {
  struct Case {
    const char* name;
    AgentState state;
    bool ragdollOn;
    float hipsHeight;
    bool visible;
  };
  // The corpse goes only when all three conditions hold: state HIT, ragdoll off, hips no higher
  // than 1. The height limit is inclusive, so 1.0 disappears and 1.01 stays.
  const Case cases[] = {
      {"ragdoll on, lying low", AgentState::HIT, true, 0.2f, true},
      {"ragdoll off, hips at 1", AgentState::HIT, false, 1.0f, false},
      {"ragdoll off, hips just above 1", AgentState::HIT, false, 1.01f, true},
      {"alive and lying low", AgentState::DUTY, false, 0.2f, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Npc& body = SpawnAs<Npc>("Soldier", Vector3(x, 0.0f, 0.0f));
    x += 2.0f;
    body.GetSceneObject().AddComponent<FallAndDisappear>();
    world.Step();
    // As a hit with a ragdoll leaves it: the animation stopped, the state HIT.
    body.Animator()->SetEnabled(false);
    body.agentState = c.state;
    if (c.ragdollOn) body.RagDoll()->DoRagDoll();
    engine::RigidBody* hips = body.RagDoll()->GetRagdollBone(engine::HumanBone::HIPS);
    ASSERT_NE(hips, nullptr);
    hips->SetIsKinematic(true);  // held in place for the test
    hips->GetTransform().SetPosition(Vector3(hips->GetTransform().Position().x, c.hipsHeight, 0.0f));
    world.Step();
    // The object is deactivated, not destroyed, so the body can still be read after it has gone.
    EXPECT_EQ(body.GetSceneObject().ActiveSelf(), c.visible);
  }
}

TEST_F(RolesTest, AThrownCorpseGoesWhenItsRagdollSwitchesOff) {
  Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
  Npc& body = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  body.GetSceneObject().AddComponent<FallAndDisappear>();
  world.Step();
  body.agentState = AgentState::HIT;
  body.Animator()->SetEnabled(false);
  // Unlike the DoRagDoll of the test above, this one ends on its own, and the corpse may go only
  // from then on.
  body.RagDoll()->EnableRagDoll();  // off again by itself after _ragDollTime
  const float start = Now();
  const float gone = StepUntil(4.0f, [&] { return !body.GetSceneObject().ActiveSelf(); });
  EXPECT_GE(gone, start + body.RagDoll()->_ragDollTime - 1e-4f);
  // The 0.05 s leaves a few frames for the switch-off to be noticed.
  EXPECT_LT(gone, start + body.RagDoll()->_ragDollTime + 0.05f);
}

TEST_F(RolesTest, ACorpseWithoutAHipsBodyStaysAndSaysSo) {
  engine::SceneObject& o = world.CreateObject("Dummy");
  o.AddComponent<Daruvex::Effect::RagDoll>();
  Npc& body = o.AddComponent<Npc>();
  o.AddComponent<FallAndDisappear>();
  world.Step();
  body.agentState = AgentState::HIT;
  world.StepFrames(5);
  EXPECT_TRUE(body.GetSceneObject().ActiveSelf());
  // The state stays HIT for five frames, yet the warning must come once and not on each frame.
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "needs a ragdoll body on the hips"), 1);
}

}  // namespace
}  // namespace worldtest
