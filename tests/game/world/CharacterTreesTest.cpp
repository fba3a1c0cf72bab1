// The characters' shipped trees (content/resources/BTAssets) in a scene document with a real
// navigation mesh and characters from the shipped templates, on the fixed clock: what each tree is
// for, from the first sign to the deed. Yards of the scene lie far enough apart (beyond sight,
// smell and a bark's reach) that each story plays on its own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/JsonValue.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BulletHitAgent.h"
#include "game/world/Sensor.h"
#include "tests/game/world/PlayerWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

float Flat(const Vector3& a, const Vector3& b) { return glm::distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }

class CharacterTreesTest : public PlayerWorld {
 protected:
  CharacterTreesTest() {
    log.Clear();  // the test world's UI has no screens to build, and says so
    sounds->_soundSphereTemplate = content.TemplateObject("SoundSphere");
    const std::string file = std::string(VORLAT_SOURCE_DIR) + "/tests/game/world/content/CharacterTrees.json";
    std::ifstream in(file);
    const engine::Json doc = engine::Json::parse(in);
    EXPECT_TRUE(content.BuildScene(doc, file, world.ActiveScene()));
    player = world.FindObjectOfType<Player>();
    arrows = world.FindObjectOfType<ArrowMgr>();
    if (player == nullptr || arrows == nullptr) throw std::logic_error("the scene lacks its player or markers");
    // What reaches the player's own body (its template's collider): counted in place of its
    // reaction, which would put the player down at the first hit.
    engine::SceneObject& body = player->GetSceneObject();
    if (BulletHitAgent* reaction = body.GetComponent<BulletHitAgent>()) world.Destroy(*reaction);
    hits = &body.AddComponent<CountingHit>();
  }

  // The errors logged, but for the one of the player's task tracker: the scene is no stage.
  std::string Problems() const {
    std::string text;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind == engine::LogKind::ERROR && e.text.find("PlayerTaskMgr: no stage data") == std::string::npos) {
        text += e.text + "\n";
      }
    }
    return text;
  }
  Npc& Character(const char* name) {
    engine::SceneObject* o = world.Find(name);
    Npc* npc = o != nullptr ? o->GetComponent<Npc>() : nullptr;
    if (npc == nullptr) throw std::logic_error(std::string("no character ") + name);
    return *npc;
  }
  // A civilian lying dead at `at`.
  Npc& Corpse(const Vector3& at) {
    Npc& corpse = SpawnAs<Npc>("Civilian", at, 90.0f);
    corpse.BehaviorTreeAgent()->SetEnabled(false);
    corpse.agentState = AgentState::HIT;
    corpse.isDead = true;
    return corpse;
  }
  // Steps until `done` holds, at most `seconds`; whether it did.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (done()) return true;
      world.Step();
    }
    return done();
  }
  bool Shows(const Npc& npc, ArrowType type) const {
    return npc.arrowType == type && arrows->GetArrow(npc.GetSceneObject()) != nullptr;
  }
  static Vector3 At(const Npc& npc) { return npc.GetTransform().Position(); }
  static Vector3 Hips(const Npc& npc) { return npc.Animator()->GetBoneTransform(engine::HumanBone::HIPS)->Position(); }

  ArrowMgr* arrows = nullptr;
  CountingHit* hits = nullptr;
};

TEST_F(CharacterTreesTest, EveryCharacterRunsItsShippedTreeAndHoldsItsPost) {
  world.StepFrames(60);
  EXPECT_EQ(Problems(), "");
  for (const char* name : {"Rifleman", "Lookout", "Blind", "Dog", "Sentry", "Walker"}) {
    SCOPED_TRACE(name);
    const Npc& npc = Character(name);
    ASSERT_NE(npc.BehaviorTreeAgent()->Tree(), nullptr);
    EXPECT_FALSE(npc.target);
    EXPECT_EQ(npc.arrowType, ArrowType::NONE);
  }
  EXPECT_TRUE(hits->hits.empty());
  // The dog smells where the others see; its sight is there only for the others to see it by.
  const Npc& dog = Character("Dog");
  ASSERT_TRUE(dog.smell);
  ASSERT_TRUE(dog.sight);
  EXPECT_FALSE(dog.sight->active);
  EXPECT_TRUE(dog.smell->active);
  EXPECT_EQ(dog.smell->GetSceneObject().Layer(), engine::Layers::IndexOf("Sense"));
}

// A corpse put before a guard raises his alarm: the ALERT marker over him, then, after his call,
// the player as his target and the corpse dealt with. A guard whose view a wall blocks stays calm.
TEST_F(CharacterTreesTest, AGuardWhoSeesACorpseRaisesTheAlarmAndOneBehindAWallDoesNot) {
  world.StepFrames(30);
  Npc& lookout = Character("Lookout");
  Npc& blind = Character("Blind");
  Npc& seen = Corpse(At(lookout) + Vector3(0.0f, 0.0f, 6.0f));
  Corpse(At(blind) + Vector3(0.0f, 0.0f, 6.0f));

  ASSERT_TRUE(StepUntil([&] { return Shows(lookout, ArrowType::ALERT); }, 1.0f)) << Problems();
  EXPECT_EQ(lookout.sight->corpseFound.Get(), &seen);
  EXPECT_FALSE(lookout.target) << "the call takes its time";
  const float raised = LevelTime();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(lookout.target); }, 3.0f));
  EXPECT_NEAR(LevelTime() - raised, 2.0f, 0.25f);
  EXPECT_EQ(lookout.target.Get(), player);
  EXPECT_TRUE(lookout.sight->CorpseInExpiredList(&seen));
  // Alerted, he fights.
  world.StepFrames(10);
  EXPECT_EQ(lookout.agentState, AgentState::COMBAT);

  EXPECT_FALSE(blind.sight->corpseFound) << "the wall hides it";
  EXPECT_FALSE(blind.target);
  EXPECT_EQ(blind.arrowType, ArrowType::NONE);
  EXPECT_EQ(blind.agentState, AgentState::DUTY);
  EXPECT_EQ(Problems(), "");
}

// The player's unsilenced shot alerts the guard, who fires back while he has a line to the player
// and holds his fire once a wall stands between them.
TEST_F(CharacterTreesTest, AGuardAlertedByAShotShootsBackWhileThePlayerIsInLine) {
  world.StepFrames(30);
  Npc& rifleman = Character("Rifleman");
  player->shotEffect.affectedNpc = {&rifleman};
  player->shotEffect.resultTarget = player;
  world.StepFrames(60);
  EXPECT_TRUE(hits->hits.empty()) << "calm, he holds his fire";

  player->Aim();
  world.Step();
  player->Shoot();
  ASSERT_TRUE(StepUntil([&] { return rifleman.target.Get() == player; }, 0.6f)) << Problems();
  ASSERT_TRUE(StepUntil([&] { return hits->hits.size() >= 3; }, 5.0f)) << Problems();
  EXPECT_EQ(rifleman.agentState, AgentState::COMBAT);

  // A wall between them: the bursts under way end, and no more follow.
  const Vector3 between = (At(rifleman) + player->GetTransform().Position()) * 0.5f;
  Box("Wall", between, Vector3(3.0f, 4.0f, 3.0f));
  RunFor(1.5f);
  EXPECT_FALSE(rifleman.TargetInLine());
  const std::size_t before = hits->hits.size();
  RunFor(4.0f);
  EXPECT_EQ(hits->hits.size(), before);
  EXPECT_EQ(rifleman.target.Get(), player) << "still alerted";
  EXPECT_EQ(Problems(), "");
}

// The dog smells a corpse, walks to it without smelling on the way, and barks as it waits there;
// the bark is a sound event that sends the sentry nearby to its point, confused.
TEST_F(CharacterTreesTest, ADogSmellsACorpseWalksToItAndBarksAndTheBarkSendsTheSentryThere) {
  world.StepFrames(30);
  Npc& dog = Character("Dog");
  Npc& sentry = Character("Sentry");
  const Vector3 post = At(dog);
  Npc& corpse = Corpse(post + Vector3(0.0f, 0.0f, 6.0f));

  ASSERT_TRUE(StepUntil([&] { return dog.smell->corpseFound.Get() == &corpse; }, 0.5f)) << Problems();
  world.StepFrames(30);
  EXPECT_FALSE(dog.smell->active) << "on its way it does not smell";
  EXPECT_FLOAT_EQ(dog.Animator()->GetFloat("Moving"), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return Flat(At(dog), Hips(corpse)) < 0.9f; }, 10.0f));

  ASSERT_TRUE(StepUntil([&] { return sentry.hear->hearSoundData.soundHeard; }, 3.0f)) << "the bark";
  EXPECT_EQ(sentry.hear->hearSoundData.soundType, MakeSoundType::BARK);
  const Vector3 bark = sentry.hear->hearSoundData.soundPos;
  EXPECT_LT(Flat(bark, At(dog)), 0.1f);
  EXPECT_FALSE(Character("Walker").hear->hearSoundData.soundHeard) << "beyond the bark's reach";

  world.StepFrames(20);
  EXPECT_TRUE(Shows(sentry, ArrowType::CONFUSE));
  EXPECT_EQ(sentry.agentState, AgentState::COMBAT);
  ASSERT_TRUE(StepUntil([&] { return !sentry.hear->hearSoundData.soundHeard; }, 10.0f)) << Problems();
  EXPECT_LT(Flat(At(sentry), bark), 1.0f) << "he went to where the dog barked";
  world.StepFrames(30);
  EXPECT_TRUE(Shows(sentry, ArrowType::CONFUSE)) << "searching round it";

  // Its wait over, the dog smells again, leaves the corpse it dealt with and goes back to its post.
  ASSERT_TRUE(StepUntil([&] { return dog.smell->active; }, 20.0f));
  EXPECT_TRUE(dog.smell->CorpseInExpiredList(&corpse));
  ASSERT_TRUE(StepUntil([&] { return Flat(At(dog), post) < 0.35f; }, 10.0f)) << Problems();
  world.StepFrames(60);
  EXPECT_LT(Flat(At(dog), post), 0.35f) << "the corpse no longer draws it";
  EXPECT_EQ(Problems(), "");
}

TEST_F(CharacterTreesTest, AWalkerReachesItsMarkAndStaysThere) {
  Npc& walker = Character("Walker");
  engine::SceneObject* mark = world.Find("WalkerMark");
  ASSERT_NE(mark, nullptr);
  Daruvex::AI::BT::BehaviorTree* tree = walker.BehaviorTreeAgent()->Tree();
  ASSERT_NE(tree, nullptr);
  tree->GetBlackboard().Set("mark", std::any(engine::Ref<engine::SceneObject>(mark)), true);

  world.StepFrames(30);
  EXPECT_FLOAT_EQ(walker.Animator()->GetFloat("Moving"), 1.0f);
  EXPECT_EQ(walker.agentState, AgentState::DUTY);
  ASSERT_TRUE(StepUntil([&] { return Flat(At(walker), mark->GetTransform().Position()) < 0.35f; }, 15.0f)) << Problems();
  world.StepFrames(60);
  EXPECT_LT(Flat(At(walker), mark->GetTransform().Position()), 0.35f);
  EXPECT_FLOAT_EQ(walker.Animator()->GetFloat("Moving"), 0.0f);
  EXPECT_EQ(walker.cover.Get(), mark);
  EXPECT_EQ(Problems(), "");
}

}  // namespace
}  // namespace worldtest
