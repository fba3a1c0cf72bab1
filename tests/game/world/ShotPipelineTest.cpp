// The shot pipeline: pooled bullets fired by agents, the bullet manager's listeners (bullet time on
// chosen predicted hits, hit reactions, collection), cartridge cases and the unsilenced-shot alarm.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "framework/motion/Projectile.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/Bullet.h"
#include "game/world/Civilian.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"
#include "game/world/Shell.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using Daruvex::Movement::Projectile;
using engine::Vector3;

// Fires bullets through agents, the bullet manager and bullet time, and checks what each shot
// leaves behind. A test places shooters and targets, steps the world once, fires through Shoot and
// lets FlyOut step until the manager's list of flying bullets is empty. That list, the pools,
// bullet time's state and the log are what it then reads. A bullet leaves the list when its flight
// ends, so a test that needs it afterwards takes it from LastBullet while it still flies.
// Cartridge cases and the alarm are driven directly, by stepping until their time has come.
class ShotPipelineTest : public CombatWorld {
 protected:
  ShotPipelineTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    // The top of the ground lies at y = 0 (centre -0.5, height 1), and it reaches from z = -50 to
    // z = 150, under the farthest targets.
    Box("Ground", Vector3(0.0f, -0.5f, 50.0f), Vector3(40.0f, 1.0f, 200.0f));
  }
  // Steps until no bullet flies (at most `frames`).
  void FlyOut(int frames = 240) {
    // Running out of frames is not reported, so a caller checks the list or the hits itself. The
    // default 240 frames are 4 s at this frame time.
    for (int i = 0; i < frames && !bullets->FlyingBullets().empty(); ++i) world.Step();
  }
  // The newest bullet is at the back of the list. The result is null when nothing flies, which is
  // also the case once the last bullet has been collected.
  engine::SceneObject* LastBullet() const {
    return bullets->FlyingBullets().empty() ? nullptr : bullets->FlyingBullets().back().Get();
  }
  // A shot from `from` straight along +z, as the player (predicted, silent, no trail) or a
  // character (whizzing, with a trail) fires it.
  void Shoot(Agent& shooter, const Vector3& from) {
    const bool player = shooter.agentType == AgentType::PLAYER;
    shooter.CreateBullet(player, !player, !player, from, engine::Vec3::forward);
  }
};

// ---- Predicted hits and bullet time --------------------------------------------------------------

struct PredictCase {
  const char* name;
  bool reaction;        // the target has a hit reaction
  bool root;            // which names a root object
  bool agent;           // that carries an agent
  AgentState state;
  int rateFromDraw;     // the agent's rate: the test's draw plus this
  int rate;             // or this fixed rate when rateFromDraw is unset (-100)
  bool starts;
  friend void PrintTo(const PredictCase& c, std::ostream* os) { *os << c.name; }
};

class PredictTest : public ShotPipelineTest, public ::testing::WithParamInterface<PredictCase> {};

TEST_P(PredictTest, BulletTimeStartsOnlyForAChosenCharacter) {
  const PredictCase& c = GetParam();
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  // The soldier stands 3 units beside the line of fire. The bullet meets the box, and only the
  // box's rootObj leads from there to the agent.
  Npc& victim = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 100.0f));
  engine::SceneObject& body = Box("Target", Vector3(0.0f, 1.5f, 100.0f), Vector3(1.0f, 2.0f, 0.5f));
  if (c.reaction) {
    auto& hit = body.AddComponent<BulletHit>();
    // The crate is an object without an agent, set well away from the path of the bullet.
    if (c.root) hit.rootObj = c.agent ? &victim.GetSceneObject() : &Box("Crate", Vector3(9.0f, 0.5f, 9.0f), Vector3(1.0f));
  }
  world.Step();
  victim.agentState = c.state;
  const uint64_t seed = 77;
  // A second generator with the same seed foretells the number that the choice will draw. Say it
  // is 40: an offset of 0 gives a rate of 40 and no bullet time, an offset of 1 gives 41 and
  // bullet time starts. The draw has to be strictly below the rate.
  engine::Random probe(seed);
  const int draw = probe.Range(0, 100);
  victim.rateOfShowBulletTimeOnHit = c.rateFromDraw != -100 ? draw + c.rateFromDraw : c.rate;
  // Seeded right before the shot, since any number taken from the shared generator in between
  // would shift the draw away from the probe's.
  engine::Random::Shared().Seed(seed);
  log.Clear();
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));

  // No step lies between the shot and this check: the prediction and the choice are made while the
  // bullet is being fired.
  EXPECT_EQ(bulletTime->InBulletTime(), c.starts);
  ASSERT_NE(LastBullet(), nullptr);
  if (c.starts) {
    EXPECT_EQ(bulletTime->FollowedBullet(), &LastBullet()->GetTransform());
    EXPECT_EQ(bulletTime->TargetToHit(), &body);
  }
  // The near face of the box is at z = 100 - 0.25 = 99.75, printed as 99.8. The height is 1.4 and
  // not 1.5 because the prediction includes the bullet's drop. The line is expected whether or not
  // bullet time starts.
  const std::string line = "PREDICT: " + LastBullet()->Name() + " will hit Target at (0.0, 1.4, 99.8), the distance ";
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, line), 1) << (log.Entries().empty() ? "" : log.Entries().back().text);
}

// The first four rows keep the rate at 100, so that only the missing link or the victim's state
// can hold bullet time back. The later rows have the whole chain and vary the rate. The last one
// also shows that a victim in combat can be chosen.
const PredictCase kPredictCases[] = {
    {"NoHitReaction", false, false, false, AgentState::DUTY, -100, 100, false},
    {"NoRootObject", true, false, false, AgentState::DUTY, -100, 100, false},
    {"RootWithoutAgent", true, true, false, AgentState::DUTY, -100, 100, false},
    {"AgentAlreadyHit", true, true, true, AgentState::HIT, -100, 100, false},
    {"RateZero", true, true, true, AgentState::DUTY, -100, 0, false},
    {"RateHundred", true, true, true, AgentState::DUTY, -100, 100, true},
    {"DrawEqualToRate", true, true, true, AgentState::DUTY, 0, 0, false},
    {"DrawBelowRate", true, true, true, AgentState::COMBAT, 1, 0, true},
};

INSTANTIATE_TEST_SUITE_P(ShotPipeline, PredictTest, ::testing::ValuesIn(kPredictCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotPipelineTest, ANearPredictedHitIsLeftToItself) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  // Apart from the distance, 40 instead of 100, this is the setup that starts bullet time in the
  // table above.
  Npc& victim = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 40.0f));
  Box("Target", Vector3(0.0f, 1.5f, 40.0f), Vector3(1.0f, 2.0f, 0.5f)).AddComponent<BulletHit>().rootObj =
      &victim.GetSceneObject();
  world.Step();
  victim.rateOfShowBulletTimeOnHit = 100;
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));
  EXPECT_FALSE(bulletTime->InBulletTime());  // 40 units: within bullet time's own limit
}

// ---- Hits in flight --------------------------------------------------------------------------------

TEST_F(ShotPipelineTest, AStoppingHitReachesTheReactionAndBulletTimeThenTheBulletGoesBack) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  Npc& victim = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 100.0f));
  CountingHit& target = Target("Target", Vector3(0.0f, 1.5f, 100.0f), Vector3(1.0f, 2.0f, 0.5f), &victim.GetSceneObject());
  world.Step();
  // With a rate of 100 the shot is certain to be followed, which the check of bullet time's hit
  // point needs.
  victim.rateOfShowBulletTimeOnHit = 100;
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));
  engine::SceneObject* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  ASSERT_TRUE(bulletTime->InBulletTime());
  log.Clear();
  FlyOut();
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].bullet.Get(), bullet);
  // Bullet time's hit step saw the followed bullet's hit.
  EXPECT_EQ(bulletTime->HitPoint(), target.hits[0].point);
  EXPECT_TRUE(bullets->FlyingBullets().empty());
  // The object is switched off but lives on in the pool, so the pointer taken before the flight
  // can still be read.
  EXPECT_FALSE(bullet->ActiveSelf());
  EXPECT_EQ(bullets->BulletPool()->Count(), 1);
  // The player's hits are logged.
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, bullet->Name() + " hit Target at (0.0, "), 1);
}

TEST_F(ShotPipelineTest, APassedHitLeavesTheBulletFlyingUntilItStops) {
  Npc& shooter = SpawnAs<Npc>("Soldier", Vector3(5.0f, 0.0f, 0.0f));
  CountingHit& pane = Target("Pane", Vector3(0.0f, 1.5f, 10.0f), Vector3(2.0f, 2.0f, 0.05f));
  pane.passThrough = true;
  CountingHit& wall = Target("Wall", Vector3(0.0f, 1.5f, 30.0f), Vector3(4.0f, 4.0f, 0.5f));
  world.Step();
  log.Clear();
  Shoot(shooter, Vector3(0.0f, 1.5f, 0.0f));
  engine::SceneObject* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  int framesFlying = 0;
  while (pane.hits.empty() && framesFlying++ < 120) world.Step();
  ASSERT_EQ(pane.hits.size(), 1u);
  // A fast bullet can reach the wall in the same step as the pane. It may then have been collected
  // already, so these checks apply only while the wall is unhit.
  if (wall.hits.empty()) {
    EXPECT_TRUE(bullet->ActiveSelf());
    EXPECT_EQ(bullets->FlyingBullets().size(), 1u);
  }
  FlyOut();
  EXPECT_EQ(wall.hits.size(), 1u);
  EXPECT_FALSE(bullet->ActiveSelf());
  // The characters' hits are not logged.
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, " hit "), 0);
}

TEST_F(ShotPipelineTest, TheCheckIntervalFollowsTheShooter) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, -5.0f));
  Npc& soldier = SpawnAs<Npc>("Soldier", Vector3(5.0f, 0.0f, 0.0f));
  // Unlike the 0.5 expected for the soldier, so the check shows that the player's bullets take
  // this setting.
  bullets->playerBulletCheckInterval = 0.25f;
  world.Step();
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));
  EXPECT_FLOAT_EQ(LastBullet()->GetComponent<Projectile>()->checkInterval, 0.25f);
  Shoot(soldier, Vector3(0.0f, 1.5f, 0.0f));
  EXPECT_FLOAT_EQ(LastBullet()->GetComponent<Projectile>()->checkInterval, 0.5f);
  // Flying sound and trail: the characters' bullets have them, the player's none.
  EXPECT_TRUE(LastBullet()->GetComponent<engine::AudioSource>()->Enabled());
  EXPECT_TRUE(LastBullet()->GetComponent<engine::TrailRenderer>()->Enabled());
  // No step has run since the first shot, so the player's bullet is still at the front of the
  // list.
  EXPECT_FALSE(bullets->FlyingBullets().front()->GetComponent<engine::TrailRenderer>()->Enabled());
}

// ---- The ends of a flight ----------------------------------------------------------------------------

TEST_F(ShotPipelineTest, PastItsRangeTheBulletEndsBulletTimeAndGoesBack) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 10.0f, 0.0f));
  world.Step();
  // Fired level from 10 units up with nothing in its way, the bullet ends its flight by distance
  // and not by a hit.
  marksman.weaponData->range = 50.0f;
  Shoot(marksman, Vector3(0.0f, 10.0f, 0.0f));
  engine::SceneObject* bullet = LastBullet();
  // Started by hand, because with no target there is no predicted hit to start it. The aim point
  // at 100 lies beyond the range of 50, so the bullet never gets there and its end has to stop
  // bullet time.
  bulletTime->StartBulletTime(&bullet->GetTransform(), &marksman.GetSceneObject(), Vector3(0.0f, 10.0f, 100.0f));
  ASSERT_TRUE(bulletTime->InBulletTime());
  FlyOut();
  EXPECT_FALSE(bulletTime->InBulletTime());
  EXPECT_FALSE(bullet->ActiveSelf());
  EXPECT_EQ(bullets->BulletPool()->Count(), 1);
}

TEST_F(ShotPipelineTest, ABulletStoppedOutsideItsConeGoesBackToo) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  world.Step();
  // Slow and aimed level: it drops into the ground well below the narrow cone of its aim.
  marksman.weaponData->speed = 5.0f;
  marksman.assetWeapon->maxAngleOffsetOnHit = 5.0f;
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));
  engine::SceneObject* bullet = LastBullet();
  // Followed at full speed, so that it reaches the ground within the frames flown.
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  bulletTime->StartBulletTime(&bullet->GetTransform(), &marksman.GetSceneObject(), Vector3(0.0f, 1.5f, 100.0f));
  FlyOut();
  // The projectile has stopped by itself. The checks after this one show that the manager still
  // takes the bullet off its list and into the pool, and that bullet time does not go on following
  // it.
  EXPECT_FALSE(bullet->GetComponent<Projectile>()->Active());
  EXPECT_TRUE(bullets->FlyingBullets().empty());
  EXPECT_FALSE(bullet->ActiveSelf());
  EXPECT_EQ(bullets->BulletPool()->Count(), 1);
  EXPECT_FALSE(bulletTime->InBulletTime());
}

// ---- Pooled bullets -----------------------------------------------------------------------------------

TEST_F(ShotPipelineTest, APooledBulletHearsEachOfItsEventsOnce) {
  Npc& soldier = SpawnAs<Npc>("Soldier", Vector3(5.0f, 0.0f, 0.0f));
  CountingHit& wall = Target("Wall", Vector3(0.0f, 1.5f, 20.0f), Vector3(4.0f, 4.0f, 0.5f));
  world.Step();
  std::vector<engine::SceneObject*> fired;
  // Each shot is flown out before the next, so the pool can hand out the same bullet again. If
  // each use added another set of listeners, the hits counted after the shots would run 1, 3, 6
  // instead of 1, 2, 3.
  for (int shot = 0; shot < 3; ++shot) {
    Shoot(soldier, Vector3(0.0f, 1.5f, 0.0f));
    fired.push_back(LastBullet());
    FlyOut();
    EXPECT_EQ(wall.hits.size(), static_cast<std::size_t>(shot + 1));
  }
  // One instance served every shot, with one set of listeners.
  EXPECT_EQ(fired[0], fired[1]);
  EXPECT_EQ(fired[1], fired[2]);
  const auto* projectile = fired[0]->GetComponent<Projectile>();
  EXPECT_EQ(projectile->onTargetHit.ListenerCount(), 1);
  EXPECT_EQ(projectile->onPredictTargetHit.ListenerCount(), 1);
  EXPECT_EQ(projectile->onMaxRange.ListenerCount(), 1);
  EXPECT_EQ(projectile->onExpire.ListenerCount(), 1);
  // Every bullet carries the shooter's one record.
  EXPECT_EQ(fired[0]->GetComponent<Bullet>()->bulletProp, soldier.GetBulletProp());
  // The bullet shares the shooter's record and does not hold a copy, so a change to the record
  // also reaches bullets already in flight.
  EXPECT_EQ(soldier.GetBulletProp()->agentType, AgentType::NPC);
  EXPECT_FLOAT_EQ(soldier.GetBulletProp()->power, soldier.weaponData->power);
}

TEST_F(ShotPipelineTest, MoreStoppingHitsInOneFrameThanThePoolHoldsAreSafe) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, -1.0f));
  CountingHit& wall = Target("Wall", Vector3(0.0f, 1.5f, 5.0f), Vector3(40.0f, 4.0f, 0.5f));
  world.Step();
  const int shots = BulletMgr::kPoolCapacity + 5;
  // The shots start at x = -4.5 and stand 0.2 apart. The wall reaches x = 20, which leaves room
  // for 123 of them before one would miss it.
  for (int i = 0; i < shots; ++i) Shoot(marksman, Vector3(static_cast<float>(i) * 0.2f - 4.5f, 1.5f, 0.0f));
  // Copied before the flight, because the list empties as the bullets are collected. A Ref turns
  // false once its object is destroyed, which makes the count below possible; a plain pointer
  // could not be asked.
  std::vector<engine::Ref<engine::SceneObject>> all(bullets->FlyingBullets());
  FlyOut();
  EXPECT_EQ(static_cast<int>(wall.hits.size()), shots);
  EXPECT_EQ(bullets->BulletPool()->Count(), BulletMgr::kPoolCapacity);
  int alive = 0;
  for (const auto& b : all) alive += b ? 1 : 0;
  // The five bullets beyond the pool's capacity are destroyed rather than kept.
  EXPECT_EQ(alive, BulletMgr::kPoolCapacity);
  // One more step, to show that the world runs on after the surplus bullets are gone.
  world.Step();
}

// ---- Without the weapon's record ----------------------------------------------------------------------

TEST_F(ShotPipelineTest, AnAgentWithoutWeaponDataCannotFire) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  // Set before the step, so that no record has been found for the weapon by the time the shot is
  // tried.
  marksman.weaponType = WeaponType::NONE;
  world.Step();
  ASSERT_EQ(marksman.weaponData, nullptr);
  log.Clear();
  Shoot(marksman, Vector3(0.0f, 1.5f, 0.0f));
  // Flash, case and sound need the weapon's record too. They do nothing without it and stay quiet:
  // the one error logged comes from the shot.
  marksman.CreateMuzzleFlash();
  marksman.CreateShell();
  marksman.PlayShot();
  EXPECT_TRUE(bullets->FlyingBullets().empty());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Player: no weapon data for weapon type NONE; the shot is not fired"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

// ---- Cartridge cases -----------------------------------------------------------------------------------

TEST_F(ShotPipelineTest, ACaseGoesBackAtTheFirstFrameOfItsLifesEnd) {
  // One second is no whole number of these frames: 14 of them make 0.98 s and 15 make 1.05 s. The
  // case has to last through the 14th and go at the 15th.
  world.SetFrameDelta(0.07f);
  world.Step();
  const float made = engine::Time::TimeSinceSceneLoad();
  engine::SceneObject* shell = bullets->CreateShell(Vector3(0.0f, 1.0f, 0.0f), engine::QuaternionIdentity(),
                                                    Vector3(-30.0f, 0.0f, 0.0f));
  ASSERT_NE(shell, nullptr);
  EXPECT_FLOAT_EQ(shell->GetComponent<Shell>()->expireTimer, made + 1.0f);
  float before = made;
  while (shell->ActiveSelf() && engine::Time::TimeSinceSceneLoad() < made + 2.0f) {
    // Ends up as the time of the last frame that still began with the case active, so the end of
    // its life must lie between this time and the current one.
    before = engine::Time::TimeSinceSceneLoad();
    world.Step();
  }
  EXPECT_FALSE(shell->ActiveSelf());
  EXPECT_LT(before, made + 1.0f);
  EXPECT_GE(engine::Time::TimeSinceSceneLoad(), made + 1.0f);
  // Pushed to the gun's left before it fell.
  EXPECT_LT(shell->GetTransform().Position().x, -0.05f);
  EXPECT_EQ(bullets->ShellPool()->Count(), 1);
  // The next case made is the same object, taken back out of the pool.
  EXPECT_EQ(bullets->CreateShell(Vector3(0.0f), engine::QuaternionIdentity(), Vector3(0.0f)), shell);
}

// ---- The unsilenced-shot alarm ------------------------------------------------------------------------

TEST_F(ShotPipelineTest, TheAlarmGivesTheTargetToListedCharactersOnDutyOnly) {
  Marksman& marksman = MakeMarksman(Vector3(0.0f, 1.5f, -20.0f));
  Npc& guard = SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 0.0f));
  Civilian& bystander = SpawnAs<Civilian>("Civilian", Vector3(3.0f, 0.0f, 0.0f));
  Npc& fighter = SpawnAs<Npc>("Soldier", Vector3(6.0f, 0.0f, 0.0f));
  Npc& unlisted = SpawnAs<Npc>("Soldier", Vector3(9.0f, 0.0f, 0.0f));
  world.Step();
  // Listed like the guard, but already fighting when the alarm comes, so it gets no target. The
  // unlisted soldier is the opposite case: on duty, but not in the list.
  fighter.agentState = AgentState::COMBAT;
  PlayerShotEffectWithNoSilencer alarm;
  alarm.affectedNpc = {&guard, &bystander, &fighter};
  alarm.resultTarget = &marksman;
  alarm.minDelay = 0.1f;
  alarm.maxDelay = 0.5f;
  engine::Random::Shared().Seed(5);
  // Seeded like the shared generator, the probe gives the delay that the routine will draw.
  engine::Random probe(5);
  const float delay = probe.Range(0.1f, 0.5f);
  const float start = engine::Time::TimeSinceSceneLoad();
  marksman.StartRoutine(AffectNpcForShot(alarm));
  while (!guard.target && engine::Time::TimeSinceSceneLoad() < start + 1.0f) world.Step();
  const float took = engine::Time::TimeSinceSceneLoad() - start;
  EXPECT_GE(took, delay);
  // The routine can only act on a frame, so it may be late by up to one frame of 1/60 s, about
  // 0.017.
  EXPECT_LT(took, delay + 0.02f);
  EXPECT_EQ(guard.target.Get(), &marksman);
  // The guard gets the target but his state is left alone, whereas the civilian is also put into
  // combat, in the agent's state and in the animator's parameter alike.
  EXPECT_EQ(guard.agentState, AgentState::DUTY);
  EXPECT_EQ(bystander.target.Get(), &marksman);
  EXPECT_EQ(bystander.agentState, AgentState::COMBAT);
  EXPECT_EQ(bystander.Animator()->GetInteger("AgentState"), static_cast<int>(AgentState::COMBAT));
  EXPECT_EQ(fighter.target.Get(), nullptr);
  EXPECT_EQ(unlisted.target.Get(), nullptr);
}

}  // namespace
}  // namespace worldtest
