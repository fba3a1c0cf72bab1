// The stage task tracker on the game's content: which tasks it lists, what finishing one tells
// the UI, and what it does where a stage has no data.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "FlowWorld.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetStage.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"

namespace flowtest {
namespace {

using T = TaskType;

class PlayerTasks : public FlowWorld {
 protected:
  // The shipped game up to its first frame, with every UI message it sends from then on recorded.
  void StartGame() {
    Start();
    world->Step();
    UIFacadeComponent* ui = UIFacadeComponent::Instance();
    if (ui == nullptr) throw std::logic_error("no UIFacadeComponent");
    ui->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      ++sent;
      if (msg.msgID == static_cast<int>(UIMessageType::FINISH_TASK)) {
        finished.push_back(static_cast<const MsgFinishTask&>(msg).taskType);
      }
    });
  }

  static StageData& Stage(int stageIdx) {
    const auto* stages = dynamic_cast<AssetStage*>(AssetDataMgr::Instance()->Get(AssetDataType::Stage));
    StageData* stage = stages != nullptr ? stages->Get(stageIdx) : nullptr;
    if (stage == nullptr) throw std::logic_error("no stage " + std::to_string(stageIdx));
    return *stage;
  }
  static void ListTasks(int stageIdx, const std::vector<TaskType>& types) {
    std::vector<TaskData>& tasks = Stage(stageIdx).tasks;
    tasks.clear();
    for (TaskType type : types) {
      TaskData task;
      task.taskType = type;
      tasks.push_back(task);
    }
  }

  // Loads the stage scene of that build index and gives its tracker its first frame.
  PlayerTaskMgr& EnterStage(int buildIndex) {
    loader->LoadScene(buildIndex);
    world->Step();
    PlayerTaskMgr* tasks = PlayerTaskMgr::Find(*world);
    if (tasks == nullptr) throw std::logic_error("no PlayerTaskMgr in scene " + std::to_string(buildIndex));
    return *tasks;
  }

  int sent = 0;
  std::vector<TaskType> finished;
};

TEST_F(PlayerTasks, FinishingSendsEachListedTaskOnceAndCheckTellsWhatIsFinished) {
  enum class Op { ADD, FINISH, CLEAR };
  struct Step {
    Op op;
    TaskType type = T::NONE;
  };
  struct Row {
    const char* name;
    std::vector<TaskType> stageList;
    std::vector<Step> steps;
    std::vector<TaskType> sent;      // FINISH_TASK messages, in order
    std::vector<TaskType> finished;  // CheckTask true
    std::vector<TaskType> open;      // CheckTask false
  };
  const Row rows[] = {
      {"a type the stage lists twice is one task",
       {T::STOP_CAR, T::STOP_CAR, T::BEAT_TARGET},
       {{Op::FINISH, T::STOP_CAR}},
       {T::STOP_CAR},
       {T::STOP_CAR},
       {T::BEAT_TARGET}},
      {"a second finish sends nothing",
       {T::STOP_CAR},
       {{Op::FINISH, T::STOP_CAR}, {Op::FINISH, T::STOP_CAR}},
       {T::STOP_CAR},
       {T::STOP_CAR},
       {}},
      {"a task the stage does not list is never finished",
       {T::BEAT_ALL_ENEMIES},
       {{Op::FINISH, T::SHOW_TARGET}},
       {},
       {},
       {T::SHOW_TARGET, T::BEAT_ALL_ENEMIES, T::NONE}},
      {"tasks are finished in the order they happen",
       {T::BEAT_ALL_ENEMIES, T::BEAT_TARGET},
       {{Op::FINISH, T::BEAT_TARGET}, {Op::FINISH, T::BEAT_ALL_ENEMIES}, {Op::FINISH, T::BEAT_TARGET}},
       {T::BEAT_TARGET, T::BEAT_ALL_ENEMIES},
       {T::BEAT_TARGET, T::BEAT_ALL_ENEMIES},
       {}},
      {"adding a finished task again leaves it finished",
       {T::STOP_CAR},
       {{Op::FINISH, T::STOP_CAR}, {Op::ADD, T::STOP_CAR}, {Op::FINISH, T::STOP_CAR}},
       {T::STOP_CAR},
       {T::STOP_CAR},
       {}},
      {"an added task can be finished", {}, {{Op::ADD, T::SHOW_TARGET}, {Op::FINISH, T::SHOW_TARGET}},
       {T::SHOW_TARGET}, {T::SHOW_TARGET}, {}},
      {"a cleared list finishes nothing",
       {T::STOP_CAR, T::BEAT_TARGET},
       {{Op::FINISH, T::BEAT_TARGET}, {Op::CLEAR}, {Op::FINISH, T::STOP_CAR}},
       {T::BEAT_TARGET},
       {},
       {T::STOP_CAR, T::BEAT_TARGET}},
  };
  StartGame();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ListTasks(1, r.stageList);
    PlayerTaskMgr& tasks = EnterStage(1);
    finished.clear();
    sent = 0;
    for (const Step& s : r.steps) {
      if (s.op == Op::ADD) tasks.AddTask(s.type);
      if (s.op == Op::FINISH) tasks.FinishTask(s.type);
      if (s.op == Op::CLEAR) tasks.Clear();
    }
    EXPECT_EQ(finished, r.sent);
    EXPECT_EQ(sent, static_cast<int>(r.sent.size())) << "only FINISH_TASK messages";
    for (TaskType type : r.finished) EXPECT_TRUE(tasks.CheckTask(type)) << ToString(type);
    for (TaskType type : r.open) EXPECT_FALSE(tasks.CheckTask(type)) << ToString(type);
  }
}

// The stage comes from the scene that is playing, whatever stage the saved progress selects, and
// each new stage scene starts with all of its tasks unfinished.
TEST_F(PlayerTasks, TheTasksAreThoseOfTheActiveSceneAndStartUnfinishedInEachScene) {
  SeedProgress(1, 3);
  StartGame();
  ListTasks(1, {T::BEAT_ALL_ENEMIES});
  ListTasks(3, {T::STOP_CAR});
  ASSERT_EQ(AssetDataMgr::Instance()->StageIdx(), 1);

  PlayerTaskMgr& third = EnterStage(3);
  third.FinishTask(T::BEAT_ALL_ENEMIES);
  third.FinishTask(T::STOP_CAR);
  EXPECT_EQ(finished, std::vector<TaskType>{T::STOP_CAR});

  PlayerTaskMgr& again = EnterStage(3);
  EXPECT_FALSE(again.CheckTask(T::STOP_CAR));
  again.FinishTask(T::STOP_CAR);
  EXPECT_EQ(finished, (std::vector<TaskType>{T::STOP_CAR, T::STOP_CAR}));
}

TEST_F(PlayerTasks, EveryShippedStageSceneTracksItsStagesTasks) {
  engine::LogCapture log;
  StartGame();
  for (int stageIdx = AssetDataMgr::Instance()->_initStageIdx; stageIdx <= AssetDataMgr::Instance()->_maxStageIdx;
       ++stageIdx) {
    SCOPED_TRACE(stageIdx);
    const std::vector<TaskData> listed = Stage(stageIdx).tasks;
    ASSERT_FALSE(listed.empty());
    PlayerTaskMgr& tasks = EnterStage(stageIdx);
    finished.clear();
    std::vector<TaskType> expected;
    for (const TaskData& task : listed) {
      EXPECT_FALSE(tasks.CheckTask(task.taskType)) << ToString(task.taskType);
      tasks.FinishTask(task.taskType);
      EXPECT_TRUE(tasks.CheckTask(task.taskType)) << ToString(task.taskType);
      expected.push_back(task.taskType);
    }
    EXPECT_EQ(finished, expected);
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  // Out of the stages there is no player and so no tracker.
  loader->LoadScene("SelectStage");
  world->Step();
  EXPECT_EQ(PlayerTaskMgr::Find(*world), nullptr);
}

// A scene with no stage data, or a world with no UI, costs the task list and nothing else.
TEST(PlayerTaskMgrAlone, WithoutStageDataOrUITheStagePlaysOnWithoutTasks) {
  engine::LogCapture log;
  engine::World world;
  engine::Scene& scene = world.CreateScene("Rehearsal", 7);
  world.SetActiveScene(scene);
  engine::SceneObject& player = world.CreateObject("Player");
  player.SetTag(UIFacadeComponent::kPlayerTag);
  PlayerTaskMgr& tasks = player.AddComponent<PlayerTaskMgr>();
  ASSERT_EQ(PlayerTaskMgr::Find(world), &tasks);
  world.Step();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR,
                                "PlayerTaskMgr: no stage data for the scene 'Rehearsal' (build index 7)"),
            1);
  tasks.FinishTask(T::BEAT_TARGET);
  EXPECT_FALSE(tasks.CheckTask(T::BEAT_TARGET));

  // Listed by hand it is finished even with no task list to tell, which is said once.
  tasks.AddTask(T::BEAT_TARGET);
  tasks.FinishTask(T::BEAT_TARGET);
  tasks.FinishTask(T::BEAT_TARGET);
  EXPECT_TRUE(tasks.CheckTask(T::BEAT_TARGET));
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no UIFacadeComponent; the task list is not told that "
                                                        "BEAT_TARGET is finished"),
            1);
}

}  // namespace
}  // namespace flowtest
