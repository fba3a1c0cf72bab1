// A headless firefight: a rifleman's firing state ("StandShoot") fires bursts at a man standing
// before a wall, at the normalized times of the rifle's shoot data, and the player fires one
// unsilenced shot that alerts the characters it names.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "framework/motion/Projectile.h"
#include "game/world/BulletHit.h"
#include "game/world/Civilian.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"
#include "game/world/ShootData.h"
#include "game/world/Shell.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Asks the rifleman for a burst whenever his shooting layer is back at "Aim" (or still at rest),
// and counts the shots his firing state fires: each shows the muzzle flash, which hides again
// before the next frame's routines. At the limit it takes his target away until more are asked.
class BurstFirer final : public engine::Component {
 public:
  engine::Ref<Npc> npc;
  engine::Ref<Agent> target;
  int shots = 0;
  int shotLimit = 0;
  int flashesSeen = 0;

  void OnFrame() override {
    Npc* n = npc.Get();
    if (n->MuzzleFlash()->ActiveSelf()) {
      ++flashesSeen;
      ++shots;
    }
    n->target = shots < shotLimit ? target : engine::Ref<Agent>();
    engine::Animator* animator = n->Animator();
    const int layer = animator->GetLayerIndex("Shoot");
    const engine::StateInfo state = animator->GetCurrentStateInfo(layer);
    const bool ready = state.IsName("Aim") || state.IsName("Null");
    if (ready && !animator->IsInTransition(layer) && shots < shotLimit) n->Shoot();
  }
};

class BurstSceneTest : public CombatWorld {
 protected:
  BurstSceneTest() {
    world.SetFrameDelta(1.0f / 30.0f);
    Box("Ground", Vector3(0.0f, -0.5f, 10.0f), Vector3(30.0f, 1.0f, 60.0f));
    wall = &Target("Wall", Vector3(0.0f, 3.0f, 30.0f), Vector3(20.0f, 6.0f, 0.5f));
    rifleman = &SpawnAs<Npc>("Soldier", Vector3(0.0f));
    victim = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 20.0f), 180.0f);
    // Count what reaches the victim's hit reactions.
    std::vector<BulletHit*> reactions;
    victim->GetSceneObject().GetComponentsInChildren(reactions);
    for (BulletHit* r : reactions) {
      engine::SceneObject& bone = r->GetSceneObject();
      world.DestroyImmediate(*r);
      CountingHit& counting = bone.AddComponent<CountingHit>();
      counting.rootObj = &victim->GetSceneObject();
      victimHits.push_back(&counting);
    }
    // Shots go for their target's place: his target stands in the victim's chest.
    engine::SceneObject& chest =
        world.CreateObject("VictimChest", *victim->Animator()->GetBoneTransform(engine::HumanBone::CHEST));
    firer = &rifleman->GetSceneObject().AddComponent<BurstFirer>();
    firer->npc = rifleman;
    firer->target = &chest.AddComponent<Marksman>();
    world.Step();
    rifleman->DoCombat();
  }

  // Fires until `shots` more have left the gun and every bullet has landed.
  void FireBursts(int shots) {
    firer->shotLimit = firer->shots + shots;
    for (int i = 0; i < 30 * 200 && (firer->shots < firer->shotLimit || !bullets->FlyingBullets().empty()); ++i) {
      world.Step();
    }
    ASSERT_EQ(firer->shots, firer->shotLimit);
    ASSERT_TRUE(bullets->FlyingBullets().empty());
  }
  int VictimHitCount() const {
    std::size_t n = 0;
    for (const CountingHit* h : victimHits) n += h->hits.size();
    return static_cast<int>(n);
  }

  CountingHit* wall = nullptr;
  Npc* rifleman = nullptr;
  Npc* victim = nullptr;
  BurstFirer* firer = nullptr;
  std::vector<CountingHit*> victimHits;
};

TEST_F(BurstSceneTest, BurstsComeFromThePoolsAndEveryHitReachesAReaction) {
  FireBursts(30);  // warm-up: the pools fill
  const int pooledBullets = bullets->BulletPool()->Count();
  const int pooledShells = bullets->ShellPool()->Count() + ActiveShells();
  EXPECT_GE(pooledBullets, 1);
  EXPECT_LE(pooledBullets, BulletMgr::kPoolCapacity);
  world.StepFrames(45);  // the last cases go back
  EXPECT_EQ(ActiveShells(), 0);
  const int objects = engine::ObjectTable::LiveCount();
  const int hitsBefore = VictimHitCount() + static_cast<int>(wall->hits.size());
  const int flashesBefore = firer->flashesSeen;

  int mostShells = 0;
  firer->shotLimit = firer->shots + 200;
  for (int i = 0; i < 30 * 200 && (firer->shots < firer->shotLimit || !bullets->FlyingBullets().empty()); ++i) {
    world.Step();
    mostShells = std::max(mostShells, ActiveShells());
  }
  ASSERT_EQ(firer->shots, firer->shotLimit);
  ASSERT_TRUE(bullets->FlyingBullets().empty());

  // 200 shots made no object: bullets, cases and the flash were all reused.
  EXPECT_EQ(engine::ObjectTable::LiveCount(), objects);
  EXPECT_EQ(bullets->BulletPool()->Count(), pooledBullets);
  // Every bullet struck the man or the wall behind him, and each hit reached its reaction.
  const int hits = VictimHitCount() + static_cast<int>(wall->hits.size()) - hitsBefore;
  EXPECT_EQ(hits, 200);
  EXPECT_GT(VictimHitCount(), 100);
  // Flashes were seen and are gone; cases flew and went back.
  EXPECT_GT(firer->flashesSeen, flashesBefore);
  EXPECT_FALSE(rifleman->MuzzleFlash()->ActiveSelf());
  EXPECT_GE(mostShells, 2);
  world.StepFrames(45);
  EXPECT_EQ(ActiveShells(), 0);
  EXPECT_EQ(bullets->ShellPool()->Count(), pooledShells);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

TEST_F(BurstSceneTest, AnUnsilencedShotAlertsTheCharactersItNames) {
  Civilian& bystander = SpawnAs<Civilian>("Civilian", Vector3(6.0f, 0.0f, 10.0f));
  Npc& sentry = SpawnAs<Npc>("Soldier", Vector3(-6.0f, 0.0f, 10.0f));
  Marksman& player = MakeMarksman(Vector3(2.0f, 1.7f, -10.0f));
  world.Step();
  victim->agentState = AgentState::COMBAT;  // already fighting: left as it is
  PlayerShotEffectWithNoSilencer shotEffect;
  shotEffect.affectedNpc = {&bystander, &sentry, victim};
  shotEffect.resultTarget = &player;

  // The player's shot, as the player makes it.
  const Vector3 muzzle = player.GetTransform().Position();
  player.PlayShot();
  player.CreateBullet(true, false, false, muzzle, Vector3(0.0f, 1.2f, 20.0f) - muzzle);
  player.CreateMuzzleFlash();
  player.CreateShell();
  player.StartRoutine(AffectNpcForShot(shotEffect));
  world.StepFrames(3);  // 0.1 s: not yet
  EXPECT_EQ(sentry.target.Get(), nullptr);
  world.StepFrames(13);  // past 0.5 s
  EXPECT_EQ(sentry.target.Get(), &player);
  EXPECT_EQ(bystander.target.Get(), &player);
  EXPECT_EQ(bystander.agentState, AgentState::COMBAT);
  EXPECT_EQ(sentry.agentState, AgentState::DUTY);
  EXPECT_EQ(victim->target.Get(), nullptr);
  EXPECT_EQ(VictimHitCount(), 1);
}

}  // namespace
}  // namespace worldtest
