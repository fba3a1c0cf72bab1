#pragma once
// A stage scene loaded behind the start-up scene and the main menu, in process and headless, for
// the tests of what a stage scene holds: its player (the one object tagged "Player") and the run's
// log. The splash has made way for the main menu first, so that it does not take the stage away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/world/Player.h"
#include "tests/game/flow/FlowWorld.h"

namespace stagetest {

class StageWorld : public flowtest::FlowWorld {
 protected:
  // Stage `stageIdx` loaded behind the main menu, past its first frames.
  void EnterStage(int stageIdx) {
    SeedProgress(stageIdx, 13);
    Start();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    loader->LoadScene(stageIdx);
    for (int i = 0; i < 5; ++i) world->Step();
    ASSERT_EQ(loader->ActiveSceneName(), "Stage" + std::to_string(stageIdx));
    std::vector<engine::SceneObject*> tagged;
    world->FindObjectsWithTag("Player", tagged);
    ASSERT_EQ(tagged.size(), 1u);
    player = tagged[0]->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
  }
  void RunFor(float seconds) {
    const float end = engine::Time::TimeSinceStartup() + seconds;
    while (engine::Time::TimeSinceStartup() < end) world->Step();
  }

  engine::LogCapture log;
  Player* player = nullptr;
};

}  // namespace stagetest
