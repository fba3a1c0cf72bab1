// Stage 8, the quarry, as its scene holds it: the second wave's routes over the gantry's links,
// and the berm that only a rocket blows up, loaded behind the start-up scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationPath.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "tests/game/flow/FlowWorld.h"

namespace {

using engine::Vector3;

class QuarryStageTest : public flowtest::FlowWorld {
 protected:
  void SetUp() override {
    SeedProgress(8, 8);
    Start();
    world->Step();
    loader->LoadScene(8);
    for (int i = 0; i < 5; ++i) world->Step();
    ASSERT_EQ(loader->ActiveSceneName(), "Stage8");
    player = world->FindWithTag("Player")->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
  }
  Vector3 At(const char* path) const {
    engine::SceneObject* o = world->Find(path);
    if (o == nullptr) throw std::logic_error(std::string("no ") + path);
    return o->GetTransform().Position();
  }
  // Whether the path runs along the link: one corner at each of its ends, in the order walked.
  bool Crosses(const engine::NavigationPath& path, const std::string& link, bool backwards = false) const {
    const Vector3 from = At((link + (backwards ? "/End" : "/Start")).c_str());
    const Vector3 to = At((link + (backwards ? "/Start" : "/End")).c_str());
    const auto near = [](const Vector3& p) { return [p](const Vector3& c) { return glm::distance(c, p) < 0.5f; }; };
    const auto a = std::find_if(path.corners.begin(), path.corners.end(), near(from));
    return a != path.corners.end() && std::next(a) != path.corners.end() && near(to)(*std::next(a));
  }
  void RunFor(float seconds) {
    const float end = engine::Time::TimeSinceStartup() + seconds;
    while (engine::Time::TimeSinceStartup() < end) world->Step();
  }
  int Bursts() const {
    std::vector<engine::ParticleSystem*> all;
    world->FindObjectsOfType(all);
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const engine::ParticleSystem* p) {
      return p->GetSceneObject().Name() == "EarthBurst(Clone)";
    }));
  }
  // A character of the waves, brought in as the controller would.
  Npc& Character(const std::string& name) const {
    std::vector<Npc*> all;
    world->FindObjectsOfType(all, true);
    for (Npc* npc : all) {
      if (npc->Name() != name) continue;
      npc->GetSceneObject().SetActive(true);
      return *npc;
    }
    throw std::logic_error("no character " + name);
  }

  engine::LogCapture log;
  Player* player = nullptr;
};

// The second wave's riflemen, from where they wait to their covers on the gantry's left platform:
// one up the left ladder, the other up the right one and across the leap.
TEST_F(QuarryStageTest, TheSecondWaveClimbsTheLaddersAndLeapsTheGap) {
  struct Route {
    Vector3 from;
    const char* cover;
    std::vector<const char*> links;
  };
  const Route routes[] = {
      {Vector3(-16.0f, 0.0f, 46.0f), "CoverH", {"Quarry/LadderLeft"}},
      {Vector3(24.0f, 0.0f, 34.0f), "CoverI", {"Quarry/LadderRight", "Quarry/GantryLeap"}},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.cover);
    engine::NavigationPath path;
    ASSERT_TRUE(engine::Navigation::CalculatePath(r.from, At(r.cover), engine::Navigation::kAllAreas, path));
    EXPECT_EQ(path.status, engine::PathStatus::COMPLETE);
    EXPECT_LT(glm::distance(path.corners.back(), At(r.cover)), 0.5f);
    for (const char* link : r.links) EXPECT_TRUE(Crosses(path, link, std::string(link) == "Quarry/GantryLeap")) << link;
  }
}

// Ducked behind the berm, the player is safe from the rocket gunner: the rocket strikes the berm,
// which throws up its earth for a moment; a rifle bullet into it raises no burst.
TEST_F(QuarryStageTest, ARocketAtTheDuckedPlayerBlowsUpTheBermAndABulletDoesNot) {
  player->DodgeIn();
  RunFor(1.0f);
  ASSERT_EQ(player->agentState, AgentState::DODGE);
  Npc& rpg = Character("RpgGunner");
  rpg.target = player;
  rpg.shootAccuracyOffset = 0.0f;

  const Vector3 berm = At("Berm");
  Npc& rifleman = Character("Rifleman1");
  world->Step();  // its first frame takes up its weapon
  const Vector3 muzzle = rifleman.GetTransform().Position() + Vector3(0.0f, 1.0f, 0.0f);
  rifleman.CreateBullet(false, false, false, muzzle, engine::Normalized(berm - muzzle));
  RunFor(1.0f);
  EXPECT_EQ(Bursts(), 0) << "a bullet only raises dust";

  rpg.ShootRocket();
  RunFor(2.0f);
  EXPECT_EQ(Bursts(), 1);
  EXPECT_EQ(player->agentState, AgentState::DODGE);
  RunFor(2.5f);
  EXPECT_EQ(Bursts(), 0) << "the earth has settled";
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

}  // namespace
