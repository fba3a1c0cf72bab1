// The game's conditions as documents name them: found by class name with their parameters, and
// failing, with one error, on a tree without the character they ask about.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ai/BehaviorTreeAsset.h"
#include "game/world/AlertConditions.h"
#include "game/world/CombatConditions.h"
#include "game/world/FateConditions.h"
#include "game/world/SenseConditions.h"
#include "tests/game/world/ConditionWorld.h"

namespace worldtest {
namespace {

namespace bt = Daruvex::AI::BT;

// Covers two sides of a condition: reading it from a document and running it without its
// character. The first test builds one tree of fourteen conditions, deserializes it straight from
// the asset and looks at the parameters through First, without stepping a frame. The second gives
// one object a tree for each condition that needs an Npc of its own, steps the world and checks
// the failures and the errors logged.
class GameBtConditionsTest : public ConditionWorld {
 protected:
  // The logic of the first node of class Node in `tree`.
  template <class Node>
  static auto* First(const bt::BehaviorTree& tree) {
    for (const auto& t : tree.Tasks()) {
      if (auto* n = dynamic_cast<Node*>(t.get())) return n->taskParams.get();
    }
    // The return type is auto*, so both returns must deduce the same pointer type; a bare nullptr
    // offers none and would not compile.
    return static_cast<decltype(std::declval<Node&>().taskParams.get())>(nullptr);
  }
};

TEST_F(GameBtConditionsTest, EveryConditionIsReadByItsClassNameWithItsParameters) {
  Character("A");
  Character("B");
  using bt::testing::TaskXml;
  const auto task = [](const char* cls, const std::string& params = "{}") {
    return TaskXml(std::string("Daruvex.AI.BT.") + cls, 0, params);
  };
  const std::string targets = "{\"targets\":" + NamedList({"A", "B"}) + "}";
  // Enums are written as their numbers: 3 must read back as UP_DOWN and 2 as HIT. The 4 without a
  // decimal point must still arrive as the float 4.0.
  const std::string children =
      task("AnybodyInAlert", "{\"npcList\":" + NamedList({"A"}) + "}") + task("FoundNewCorpse") +
      task("HasCover", "{\"_coverStatus\":3}") + task("HeardSound") + task("HeardSoundOfType", "{\"_hearSoundType\":2}") +
      task("InAlert", "{\"_minWaitTimeOnTargetDodge\":1.5,\"_maxWaitTimeOnTargetDodge\":4,\"_ignoreTargetDodge\":true}") +
      task("InCheck", targets) + task("IsDead", targets) + task("IsEscaped", "{\"npc\":" + Named("B") + "}") +
      task("IsInjuried", targets) + task("IsKilled", targets) + task("IsTargetSeen") + task("TargetInLine") +
      task("TargetInShootDistance");
  const std::string xml = bt::testing::TreeXml(TaskXml("Daruvex.AI.BT.Selector", 0, "", children));
  engine::SceneObject& owner = world.CreateObject("Owner");
  owner.AddComponent<Npc>();
  bt::BehaviorTreeAsset asset(xml);
  // A failed read must end the test here, as the tree is dereferenced next.
  ASSERT_TRUE(asset.Deserialize(&owner.GetTransform())) << Errors();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
  const bt::BehaviorTree& tree = *asset.BT();
  EXPECT_EQ(tree.Tasks().size(), 16u) << "the entry, the selector and the fourteen conditions";

  EXPECT_EQ(First<bt::HasCover>(tree)->_coverStatus, CoverStatus::UP_DOWN);
  EXPECT_EQ(First<bt::HeardSoundOfType>(tree)->_hearSoundType, MakeSoundType::HIT);
  const bt::InAlertImpl* alert = First<bt::InAlert>(tree);
  EXPECT_EQ(alert->_minWaitTimeOnTargetDodge, 1.5f);
  EXPECT_EQ(alert->_maxWaitTimeOnTargetDodge, 4.0f);
  EXPECT_TRUE(alert->_ignoreTargetDodge);
  ASSERT_EQ(First<bt::AnybodyInAlert>(tree)->npcList.size(), 1u);
  EXPECT_EQ(First<bt::AnybodyInAlert>(tree)->npcList[0].Value().Get(), world.Find("A"));
  // The casts to the shared base give the three pointers one type, which a braced list needs
  // before it can be looped over. Index 1 being B shows that the order of the names is kept.
  for (const auto* group : {static_cast<const bt::TargetsConditionImpl*>(First<bt::IsDead>(tree)),
                            static_cast<const bt::TargetsConditionImpl*>(First<bt::IsInjuried>(tree)),
                            static_cast<const bt::TargetsConditionImpl*>(First<bt::IsKilled>(tree))}) {
    ASSERT_EQ(group->targets.size(), 2u);
    EXPECT_EQ(group->targets[1].Value().Get(), world.Find("B"));
  }
  EXPECT_EQ(First<bt::InCheck>(tree)->targets.size(), 2u);
  EXPECT_EQ(First<bt::IsEscaped>(tree)->npc.Value().Get(), world.Find("B"));
}

TEST_F(GameBtConditionsTest, AConditionOnATreeWithoutItsCharacterFailsAndSaysSoOnce) {
  // These look for an Npc on the object that carries the tree; the other six conditions of the
  // test above are given their characters as parameters.
  const char* const ownCharacter[] = {"FoundNewCorpse", "HasCover",      "HeardSound",   "HeardSoundOfType",
                                      "InAlert",        "IsTargetSeen", "TargetInLine", "TargetInShootDistance"};
  engine::SceneObject& crate = world.CreateObject("Crate");
  std::vector<Task*> nodes;
  for (const char* cls : ownCharacter) {
    nodes.push_back(Condition(crate, cls));
    ASSERT_NE(nodes.back(), nullptr) << cls;
  }
  world.StepFrames(5);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::string cls = ownCharacter[i];
    EXPECT_EQ(nodes[i]->Status(), TaskStatus::FAILURE) << cls;
    // The colon right after the class name keeps the count for HeardSound from including the
    // message of HeardSoundOfType.
    EXPECT_EQ(ErrorsWith((cls + ": 'Crate' has no Npc: the task fails").c_str()), 1) << cls;
  }
}

}  // namespace
}  // namespace worldtest
