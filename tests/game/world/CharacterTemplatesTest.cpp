// The character templates of the game's content: bodies of primitives with tagged hit boxes on a
// human bone map, the characters' animator controller, and the rifle with its muzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/HumanBone.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"
#include "framework/motion/RagDoll.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/Appearance.h"
#include "game/world/BulletHit.h"
#include "game/world/Civilian.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

// Spawns characters from the shipped templates and checks that the parts other code relies on are
// present and wired to each other. The soldier is examined as a whole, then by bone, by animator
// names and by random appearance; the civilian shows what an unarmed character lacks, and the
// weapon asset is checked against the running bullet pool. Some checks need frames to have run
// first, because the components finish their setup then, while the bone checks read the object
// just as it was spawned. Logged errors count as failures in several tests, since a missing
// reference may show up only there.
class CharacterTemplatesTest : public CombatWorld {};

TEST_F(CharacterTemplatesTest, TheSoldierIsWholeArmedAndReadyToFire) {
  Npc& soldier = SpawnAs<Npc>("Soldier", engine::Vector3(0.0f));
  world.StepFrames(2);
  // Checked first and fatal, so that a setup error is printed in full before the checks below fail
  // as its consequences.
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();

  // Found at creation.
  ASSERT_NE(soldier.Animator(), nullptr);
  EXPECT_NE(soldier.AnimParams(), nullptr);
  EXPECT_NE(soldier.NavMeshAgent(), nullptr);
  EXPECT_NE(soldier.NavMeshOffLinkAgent(), nullptr);
  ASSERT_NE(soldier.BehaviorTreeAgent(), nullptr);
  EXPECT_NE(soldier.BehaviorTreeAgent()->Tree(), nullptr);
  EXPECT_NE(soldier.RagDoll(), nullptr);
  EXPECT_NE(soldier.Appearance(), nullptr);
  EXPECT_NE(soldier.AudioSource(), nullptr);
  // The head reference and the animator's bone map must name the same transform, or code aiming at
  // one would miss the other.
  EXPECT_EQ(soldier.headObj.Get(), soldier.Animator()->GetBoneTransform(engine::HumanBone::HEAD));
  EXPECT_NE(soldier.sight.Get(), nullptr);
  ASSERT_NE(soldier.hear.Get(), nullptr);
  // The link has to run both ways: the hearing sensor must point back to this very soldier.
  EXPECT_EQ(soldier.hear->npc.Get(), &soldier);

  // Before the first frame: the rifle's record, a flash of its own, the silencer put away.
  EXPECT_EQ(soldier.agentType, AgentType::NPC);
  ASSERT_NE(soldier.weaponData, nullptr);
  EXPECT_EQ(soldier.weaponData->weaponType, WeaponType::AUTO_RIFLE);
  ASSERT_NE(soldier.MuzzleFlash(), nullptr);
  // The flash exists from the start but stays inactive, so nothing glows before the first shot.
  EXPECT_FALSE(soldier.MuzzleFlash()->ActiveSelf());
  ASSERT_NE(soldier.silencer.Get(), nullptr);
  EXPECT_FALSE(soldier.silencer->ActiveSelf());
  ASSERT_NE(soldier.MuzzlePeer(), nullptr);
  EXPECT_EQ(soldier.MuzzlePeer()->Name(), "Muzzle");
  // The muzzle hangs under the rifle, so it follows the weapon as the animation moves it.
  EXPECT_EQ(soldier.MuzzlePeer()->Parent()->Name(), "Rifle");
  ASSERT_NE(soldier.GetCapsule(), nullptr);
  // Aiming, the soldier holds the rifle level, pointing the way he faces, the muzzle before him.
  soldier.DoCombat();
  soldier.Shoot();
  world.StepFrames(60);
  ASSERT_TRUE(soldier.Animator()->GetCurrentStateInfo(soldier.Animator()->GetLayerIndex("Shoot")).IsName("Aim"));
  // The soldier was spawned at the origin and is expected to face +z. A dot product above 0.99
  // lets the barrel stray by about 8 degrees at most.
  EXPECT_GT(glm::dot(soldier.MuzzlePeer()->Forward(), engine::Vec3::forward), 0.99f);
  // As he stands at z 0, the world position is also the muzzle's distance in front of him.
  EXPECT_GT(soldier.MuzzlePeer()->Position().z, 0.6f);
  EXPECT_GT(soldier.MuzzlePeer()->Position().y, 1.2f);
}

TEST_F(CharacterTemplatesTest, EveryBoneIsAHitBoxTaggedForTheHitReactions) {
  engine::SceneObject& soldier = Spawn("Soldier", engine::Vector3(0.0f));
  const engine::Animator* animator = soldier.GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  struct Bone {
    engine::HumanBone bone;
    const char* tag;
  };
  // A sample of the skeleton with one or two bones for each kind of hit: head, trunk, arms and
  // legs. The tag is what tells the kinds apart.
  const Bone bones[] = {{engine::HumanBone::HEAD, "Head"},          {engine::HumanBone::CHEST, "Body"},
                        {engine::HumanBone::SPINE, "Body"},         {engine::HumanBone::HIPS, "Body"},
                        {engine::HumanBone::LEFT_UPPER_ARM, "Limb"}, {engine::HumanBone::RIGHT_HAND, "Limb"},
                        {engine::HumanBone::LEFT_LOWER_LEG, "Limb"}, {engine::HumanBone::RIGHT_FOOT, "Limb"}};
  for (const Bone& b : bones) {
    const engine::Transform* t = animator->GetBoneTransform(b.bone);
    ASSERT_NE(t, nullptr) << engine::ToString(b.bone);
    const engine::SceneObject& o = t->GetSceneObject();
    EXPECT_EQ(o.Tag(), b.tag) << o.Name();
    // The layer matters as much as the tag, because queries with a Character mask would pass over
    // a bone on another layer.
    EXPECT_EQ(o.Layer(), engine::Layers::IndexOf("Character")) << o.Name();
    const engine::Collider* collider = o.GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr) << o.Name();
    // The box must be solid: a trigger does not block or push other bodies, and queries may be set
    // to leave it out.
    EXPECT_FALSE(collider->IsTrigger());
    const BulletHit* reaction = o.GetComponent<BulletHit>();
    ASSERT_NE(reaction, nullptr) << o.Name();
    // Each bone's reaction must lead back to the spawned root, so that a hit on a limb reaches the
    // whole character.
    EXPECT_EQ(reaction->rootObj.Get(), &soldier) << o.Name();
    // Parked for the ragdoll: a kinematic body of its own, or, for the hands and feet, the one of
    // the bone above.
    const engine::RigidBody* body = collider->AttachedRigidBody();
    ASSERT_NE(body, nullptr) << o.Name();
    EXPECT_TRUE(body->IsKinematic());
    // Names only the extremities that occur in the table above. A left hand or foot added there
    // has to be added here too, or the next check would expect a body of its own.
    const bool extremity = b.bone == engine::HumanBone::RIGHT_HAND || b.bone == engine::HumanBone::RIGHT_FOOT;
    // Compares two truths. For a hand the body sits on another object and extremity is true, so
    // both sides are false; for the chest both are true.
    EXPECT_EQ(&body->GetSceneObject() == &o, !extremity) << o.Name();
  }
  std::vector<engine::RigidBody*> bodies;
  soldier.GetComponentsInChildren(bodies);
  // Counts the whole hierarchy, so a body gained or lost on a bone outside the sample is noticed
  // as well.
  EXPECT_EQ(bodies.size(), 12u);
}

TEST_F(CharacterTemplatesTest, TheControllerHasWhatTheCharactersNameOnIt) {
  engine::Animator* animator = Spawn("Soldier", engine::Vector3(0.0f)).GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->Controller(), nullptr);
  // Parameters are looked up by a hash of their name, so a renamed one is not caught at compile
  // time; this list is what notices it.
  const char* parameters[] = {"AgentState", "Moving", "Shoot", "AgentPose", "CoverStatus", "RndVal", "Injury",
                              "Dead", "LadderUpStart", "LadderUpEnd", "LadderDownStart", "LadderDownEnd",
                              "JumpStart", "JumpEnd", "Fall", "Land", "Release", "Frozen", "Dodge", "Reload",
                              "VerticalAngleToTarget", "CivilianDuty", "CivilianCombat", "WaitStart", "WaitEnd",
                              "CallAlert", "Taunt", "Throw"};
  for (const char* p : parameters) EXPECT_TRUE(animator->HasParameter(engine::AnimatorHash(p))) << p;
  const int shoot = animator->GetLayerIndex("Shoot");
  // Fatal because the index is passed to HasState below, and a negative one stands for a layer
  // that was not found.
  ASSERT_GE(shoot, 0);
  EXPECT_GE(animator->GetLayerIndex("PointerToTarget"), 0);
  for (const char* s : {"Null", "Shoot", "StandShoot", "CrouchShoot", "ProneShoot", "UpDownShoot",
                        "ShootCoverRightStart", "ShootCoverLeftStart", "ShootCoverRight", "ShootCoverLeft",
                        "ShootCoverRightEnd", "ShootCoverLeftEnd"}) {
    // Compared as a string, because == on two char pointers would compare addresses instead of
    // letters.
    if (std::string(s) == "Shoot") continue;  // the trigger's name; the states are named by pose
    EXPECT_TRUE(animator->HasState(shoot, engine::AnimatorHash(s))) << s;
  }
  // These states belong to the base layer, index 0, which drives the whole body.
  for (const char* s : {"Idle", "Walk", "Run", "Crouch", "Prone", "LadderUp", "Jump", "Fall", "Dead", "Throw"}) {
    EXPECT_TRUE(animator->HasState(0, engine::AnimatorHash(s))) << s;
  }
}

TEST_F(CharacterTemplatesTest, AppearancePicksOnePartOfEachListAndKeepsItsMaterials) {
  for (int seed = 0; seed < 6; ++seed) {
    // The shared generator is seeded before the spawn, so each pass picks the same parts on every
    // run. Seeding after it could come too late for the choice.
    engine::Random::Shared().Seed(static_cast<uint64_t>(seed));
    // Each look stands 3 units from the last, from x 0 to 15, so the characters do not overlap.
    Appearance& look = SpawnAs<Appearance>("Soldier", engine::Vector3(static_cast<float>(seed) * 3.0f, 0.0f, 0.0f));
    world.Step();
    ASSERT_EQ(look.mats.size(), 3u);
    // The order of the lists must match the order of mats, because the same index is used for both
    // below.
    const std::vector<engine::Ref<engine::SceneObject>>* lists[] = {&look._heads, &look._bodies, &look._legs};
    for (std::size_t i = 0; i < 3; ++i) {
      int active = 0;
      for (const auto& part : *lists[i]) {
        if (!part->ActiveSelf()) continue;
        ++active;
        // Heads, then bodies, then legs: the chosen part's own material.
        EXPECT_EQ(look.mats[i].get(), part->GetComponentInChildren<engine::Renderer>()->SharedMaterial());
      }
      // Counting catches both mistakes: 0 when no part was switched on, and 2 or more when unused
      // parts were left visible.
      EXPECT_EQ(active, 1) << "list " << i << " seed " << seed;
    }
  }
}

TEST_F(CharacterTemplatesTest, ACivilianIsACharacterWithoutAGun) {
  Civilian& civilian = SpawnAs<Civilian>("Civilian", engine::Vector3(0.0f));
  world.StepFrames(2);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
  EXPECT_EQ(civilian.agentType, AgentType::NPC);
  // Having no weapon is a valid state and not a failed setup, so the log above must be clean even
  // though the record and the flash are null.
  EXPECT_EQ(civilian.weaponData, nullptr);
  EXPECT_EQ(civilian.MuzzleFlash(), nullptr);
  // Its idle and panic animations are written once, on the first frame.
  EXPECT_TRUE(civilian._inited);
  EXPECT_FLOAT_EQ(civilian.Animator()->GetFloat("CivilianDuty"), static_cast<float>(CivilianDuty::TALK));
  EXPECT_FLOAT_EQ(civilian.Animator()->GetFloat("CivilianCombat"), static_cast<float>(CivilianCombat::COWER));
  // Changing the value by hand and stepping once more tells a single write from one repeated each
  // frame, provided that TALK's own number is not 0.
  civilian.Animator()->SetFloat("CivilianDuty", 0.0f);
  world.Step();
  EXPECT_FLOAT_EQ(civilian.Animator()->GetFloat("CivilianDuty"), 0.0f);
}

TEST_F(CharacterTemplatesTest, TheWeaponAssetNamesTheShotTemplates) {
  // One frame is run first so that the systems have started before the asset and the pool are
  // read.
  world.Step();
  const AssetWeapon* weapons = data->GetAssetWeapon();
  ASSERT_NE(weapons, nullptr);
  // The list holds addresses, so the asset's own references are examined and not copies of them.
  for (const auto* t : {&weapons->bulletTemplate, &weapons->shellTemplate, &weapons->rocketTemplate,
                        &weapons->smokeGrenadeTemplate}) {
    EXPECT_NE(t->Get(), nullptr);
  }
  for (WeaponType w : {WeaponType::SNIPER, WeaponType::AUTO_RIFLE, WeaponType::PISTOL, WeaponType::RPG}) {
    // The lookup gives a pointer, and a type without a record must stop the test here, before its
    // fields are read.
    const WeaponData* d = weapons->Get(w);
    ASSERT_NE(d, nullptr) << ToString(w);
    EXPECT_NE(d->muzzleFlashTemplate.Get(), nullptr);
    EXPECT_TRUE(d->shootSound);
    EXPECT_TRUE(d->shootSoundSilencer);
  }
  ASSERT_NE(bullets->BulletPool(), nullptr);
  // The pool has to clone the very object the asset names; an equal copy would not pass.
  EXPECT_EQ(bullets->BulletPool()->Template(), weapons->bulletTemplate.Get());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

}  // namespace
}  // namespace worldtest
