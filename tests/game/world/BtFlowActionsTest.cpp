// The game's behaviour-tree actions that end the stage, finish its tasks and open its guides, on
// the shipped game: a stage scene loaded under the game's own UI, its own player and task tracker,
// and every UI message the game sends recorded.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ViewGuide.h"
#include "game/world/GameBtActions.h"
#include "game/world/Player.h"
#include "tests/framework/ai/BtTestTypes.h"
#include "tests/game/flow/FlowWorld.h"

namespace flowtest {
namespace {

using Status = Daruvex::AI::BT::TaskStatus;

struct Sent {
  UIMessageType id = UIMessageType::NONE;
  int payload = 0;  // the result, task or guide it carries
};

class BtFlowActions : public FlowWorld {
 protected:
  // Stage 1 (tasks BEAT_ALL_ENEMIES and BEAT_TARGET) loaded straight, past its first frame, with
  // every UI message from then on recorded.
  void EnterStage() {
    // Tree documents name their tasks in the run's own registry, as the executable fills it.
    Daruvex::AI::BT::RegisterFrameworkBtTypes(engine::TypeRegistry::Global());
    RegisterGameBtActions(engine::TypeRegistry::Global());
    SeedProgress(1, 13);
    Start();
    world->Step();
    loader->LoadScene(1);
    world->Step();
    UIFacadeComponent::Instance()->MessageSent.AddListener([this](const Daruvex::Message::Message& m) {
      Sent s{static_cast<UIMessageType>(m.msgID), 0};
      if (s.id == UIMessageType::COMBAT_RESULT) s.payload = static_cast<int>(static_cast<const MsgCombatResult&>(m).combatResultType);
      if (s.id == UIMessageType::FINISH_TASK) s.payload = static_cast<int>(static_cast<const MsgFinishTask&>(m).taskType);
      if (s.id == UIMessageType::OPEN_GUIDE) s.payload = static_cast<int>(static_cast<const MsgOpenGuide&>(m).guideType);
      sent.push_back(s);
    });
    engine::SceneObject* o = UIFacadeComponent::Instance()->PlayerObject();
    player = o != nullptr ? o->GetComponent<Player>() : nullptr;
    if (player == nullptr) throw std::logic_error("no player in stage 1");
  }
  // A stage object running one action, every turn anew.
  Daruvex::AI::BT::Task& Runs(const std::string& cls, const std::string& params) {
    engine::SceneObject& o = world->CreateObject("Controller");
    const std::string xml = Daruvex::AI::BT::testing::TreeXml(Daruvex::AI::BT::testing::TaskXml(cls, 0, params), "",
                                                              "{\"restartOnTurnCompleted\":true,\"shareVariableNames\":[]}");
    auto& agent = o.AddComponent<Daruvex::AI::BT::BehaviorTreeAgent>(std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(xml));
    if (agent.Tree() == nullptr) throw std::logic_error("the document could not be read");
    return *agent.Tree()->Tasks()[1];
  }
  std::vector<Sent> Of(UIMessageType id) const {
    std::vector<Sent> of;
    for (const Sent& s : sent) {
      if (s.id == id) of.push_back(s);
    }
    return of;
  }

  Player* player = nullptr;
  std::vector<Sent> sent;
};

TEST_F(BtFlowActions, CombatResultEndsTheStageWithOneResult) {
  EnterStage();
  Daruvex::AI::BT::Task& action = Runs("CombatResult", "{\"_combatResultType\":7}");
  world->Step();
  EXPECT_EQ(action.Status(), Status::SUCCESS) << "on its first tick";
  const std::vector<Sent> results = Of(UIMessageType::COMBAT_RESULT);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].payload, static_cast<int>(CombatResultType::FAIL_TARGET_ALERT));
  EXPECT_TRUE(IsOpen(UIType::VIEW_COMBAT_RESULT));
  EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT));
  EXPECT_TRUE(player->CombatFinished());
  EXPECT_FALSE(player->mainCam->GetComponent<engine::VignetteEffect>()->Enabled());
  EXPECT_FALSE(player->gunCam->GetSceneObject().ActiveSelf());
}

TEST_F(BtFlowActions, FinishTaskFinishesTheStageTaskOnce) {
  EnterStage();
  PlayerTaskMgr* tasks = PlayerTaskMgr::Find(*world);
  ASSERT_NE(tasks, nullptr);
  Daruvex::AI::BT::Task& action = Runs("FinishTask", "{\"_taskType\":2}");
  for (int i = 0; i < 5; ++i) {
    world->Step();
    EXPECT_EQ(action.Status(), Status::SUCCESS);
  }
  EXPECT_TRUE(tasks->CheckTask(TaskType::BEAT_TARGET));
  EXPECT_FALSE(tasks->CheckTask(TaskType::BEAT_ALL_ENEMIES));
  const std::vector<Sent> finished = Of(UIMessageType::FINISH_TASK);
  ASSERT_EQ(finished.size(), 1u) << "repeated finishes tell nothing more";
  EXPECT_EQ(finished[0].payload, static_cast<int>(TaskType::BEAT_TARGET));
}

TEST_F(BtFlowActions, GuideOpensItsScreenOnceAndWaitsUntilItWasClosed) {
  EnterStage();
  ASSERT_FALSE(AssetDataMgr::Instance()->IsGuided(GuideType::GUIDE_SENSOR));
  Daruvex::AI::BT::Task& action = Runs("Guide", "{\"_guideType\":1}");
  for (int i = 0; i < 30; ++i) {
    world->Step();
    EXPECT_EQ(action.Status(), Status::RUNNING);
  }
  const std::vector<Sent> opened = Of(UIMessageType::OPEN_GUIDE);
  ASSERT_EQ(opened.size(), 1u) << "not again while the screen is open";
  EXPECT_EQ(opened[0].payload, static_cast<int>(GuideType::GUIDE_SENSOR));
  ASSERT_TRUE(IsOpen(UIType::VIEW_GUIDE));
  dynamic_cast<ViewGuide&>(*ViewOf(UIType::VIEW_GUIDE)).OnClickClose();
  world->Step();
  EXPECT_EQ(action.Status(), Status::SUCCESS);
  EXPECT_TRUE(AssetDataMgr::Instance()->IsGuided(GuideType::GUIDE_SENSOR));

  // A guide already shown: done at once, the screen left shut.
  Daruvex::AI::BT::Task& again = Runs("Guide", "{\"_guideType\":1}");
  world->Step();
  EXPECT_EQ(again.Status(), Status::SUCCESS);
  EXPECT_EQ(Of(UIMessageType::OPEN_GUIDE).size(), 1u);
  EXPECT_FALSE(IsOpen(UIType::VIEW_GUIDE));
}

}  // namespace
}  // namespace flowtest
