// The conditions on what a character sensed: a new corpse, a sound, a sound of one kind.
#include <gtest/gtest.h>

#include <string>

#include "game/world/SenseConditions.h"
#include "game/world/Sensor.h"
#include "tests/game/world/ConditionWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Sets up what a character has sensed and checks the verdict of the conditions that read it. A
// test builds a character, makes condition tasks for it with Condition, then puts a finding into a
// sense by hand or lets another character make a sound. The verdict comes from Holds or from the
// task's Status. Findings stay on the senses between steps, so the order in which they are given
// and cleared decides the result.
class SenseConditionsTest : public ConditionWorld {};

TEST_F(SenseConditionsTest, ANewCorpseIsFoundBySightOrBySmell) {
  // What each sense holds: nothing, a corpse waiting to be dealt with, one dealt with already.
  enum class Held : int { NONE = 0, NEW = 1, EXPIRED = 2 };
  struct Case {
    const char* name;
    bool hasSight, hasSmell;
    Held sight, smell;
    bool found;
  };
  const Case cases[] = {
      {"no senses", false, false, Held::NONE, Held::NONE, false},
      {"senses that found nothing", true, true, Held::NONE, Held::NONE, false},
      {"seen", true, true, Held::NEW, Held::NONE, true},
      {"smelled", true, true, Held::NONE, Held::NEW, true},
      {"seen and smelled", true, true, Held::NEW, Held::NEW, true},
      {"seen, dealt with, then smelled", true, true, Held::EXPIRED, Held::NEW, true},
      {"both dealt with", true, true, Held::EXPIRED, Held::EXPIRED, false},
      {"smelled, without a sight", false, true, Held::NONE, Held::NEW, true},
      {"seen, without a smell", true, false, Held::NEW, Held::NONE, true},
  };
  // One corpse serves all the cases, because what has been found or dealt with is kept by each
  // dog's own senses.
  Npc& corpse = Character("Corpse", Vector3(0.0f, 0.0f, 4.0f));
  corpse.agentState = AgentState::HIT;
  // AddCorpseToExpireList takes no argument, so corpseFound has to be set before it is called. The
  // list belongs to one sense: a corpse expired for the sight still counts as new for the smell.
  const auto give = [&](AggressiveSensor& sense, Held what) {
    if (what == Held::NONE) return;
    sense.corpseFound = &corpse;
    if (what == Held::EXPIRED) sense.AddCorpseToExpireList();
  };
  for (const Case& c : cases) {
    Npc& dog = Character("Dog");
    if (c.hasSight) {
      dog.sight = &dog.GetSceneObject().AddComponent<Sight>();
      dog.sight->npc = &dog;
    }
    if (c.hasSmell) {
      dog.smell = &dog.GetSceneObject().AddComponent<Smell>();
      dog.smell->npc = &dog;
    }
    Task* node = Condition(dog, "FoundNewCorpse");
    ASSERT_NE(node, nullptr) << Errors();
    world.Step();  // the senses' first pass finds nothing of their own
    if (c.hasSight) give(*dog.sight, c.sight);
    if (c.hasSmell) give(*dog.smell, c.smell);
    EXPECT_EQ(Holds(*node), c.found) << c.name;
    world.Destroy(dog.GetSceneObject());
  }
}

TEST_F(SenseConditionsTest, TheFirstSoundHeardDecidesUntilATaskClearsIt) {
  Npc& sentry = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  Npc& barker = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 0.0f));
  ASSERT_NE(sentry.hear.Get(), nullptr) << "the template's head hears";
  Task* heard = Condition(sentry, "HeardSound");
  // The number picks the kind: 1 is met by the BARK made below and 2 by the HIT.
  Task* bark = Condition(sentry, "HeardSoundOfType", "{\"_hearSoundType\":1}");
  Task* hit = Condition(sentry, "HeardSoundOfType", "{\"_hearSoundType\":2}");
  ASSERT_TRUE(heard && bark && hit) << Errors();
  world.Step();
  EXPECT_FALSE(Holds(*heard)) << "nothing heard yet";
  EXPECT_EQ(bark->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(hit->Status(), TaskStatus::FAILURE);

  barker.MakeSound(10.0f, MakeSoundType::BARK);
  world.StepFrames(3);
  EXPECT_EQ(heard->Status(), TaskStatus::SUCCESS);
  EXPECT_EQ(bark->Status(), TaskStatus::SUCCESS);
  EXPECT_EQ(hit->Status(), TaskStatus::FAILURE);
  // soundHeard is still set from the bark, so this sound is not taken over and both typed
  // conditions keep their results.
  barker.MakeSound(10.0f, MakeSoundType::HIT);
  world.StepFrames(3);
  EXPECT_EQ(hit->Status(), TaskStatus::FAILURE) << "the bark is kept";
  EXPECT_TRUE(sentry.hear->hearSoundData.soundHeard) << "checking does not clear the flag";

  // A task clears it; the next sound counts.
  sentry.hear->hearSoundData.soundHeard = false;
  // The same sound that was passed over before is now accepted and replaces the bark, so the two
  // typed conditions swap results.
  barker.MakeSound(10.0f, MakeSoundType::HIT);
  world.Step();
  EXPECT_EQ(hit->Status(), TaskStatus::SUCCESS);
  EXPECT_EQ(bark->Status(), TaskStatus::FAILURE);
}

TEST_F(SenseConditionsTest, ACharacterWithoutAHearingHearsNothing) {
  Npc& deaf = Character("Deaf");
  Task* heard = Condition(deaf, "HeardSound");
  // Kind 0 needs its own check: comparing it with an empty, zeroed record would succeed, so a
  // missing hearing has to fail before any kinds are compared.
  Task* typed = Condition(deaf, "HeardSoundOfType", "{\"_hearSoundType\":0}");
  ASSERT_TRUE(heard && typed);
  EXPECT_FALSE(Holds(*heard));
  EXPECT_EQ(typed->Status(), TaskStatus::FAILURE) << "not even a sound of no kind";
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << "a character may well be deaf: " << Errors();
}

}  // namespace
}  // namespace worldtest
