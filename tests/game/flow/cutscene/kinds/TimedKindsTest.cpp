// The kinds that act at given clip times, in one table: the security eye's release of the
// villain, the random traffic's sub-sequences, and the hand-over of the elevator opening, each on
// a small sequence against stand-in characters and vehicles. Each case evaluates
// its frames at the times listed (or after the overlay's skip), then stops the sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/cutscene/kinds/Stage12Kinds.h"
#include "game/world/Villain.h"
#include "tests/game/flow/cutscene/kinds/ClipKindsTestKit.h"

namespace {

constexpr double kSkip = -1.0;  // a frame after the overlay's skip, in place of a time

class TimedKinds : public kindtest::ClipKindWorld {
 protected:
  // ---- The stage the cases set up --------------------------------------------------------------
  engine::Json VillainStage(bool withVillain) {
    villain = &MakeCharacter<Villain>("Villain");
    return withVillain ? engine::Json{{"villain", "Villain"}, {"crashTime", 2.0}} : engine::Json{{"crashTime", 2.0}};
  }
  bool Released() const { return villain->agentState == AgentState::CRASH; }

  // Three drives to start: the second entry's director is missing from the scene.
  engine::Json TrafficStage() {
    for (int i = 0; i < 3; ++i) {
      drives[i] = &Make("Drive" + std::to_string(i + 1)).AddComponent<engine::SequenceDirector>();
      drives[i]->playOnStart = false;
      drives[i]->updateMode = engine::DirectorUpdateMode::MANUAL;
      auto drive = std::make_shared<engine::SequenceAsset>();
      drive->duration = 30.0;
      drives[i]->SetSequence(drive);
    }
    auto entry = [](double time, const char* subCG) { return engine::Json{{"time", time}, {"subCG", subCG}}; };
    return {{"sceneRefSubClips", engine::Json::array({entry(1.0, "Drive1"), entry(1.0, "Drive2"),
                                                      entry(1.5, "Nowhere"), entry(2.0, "Drive3")})}};
  }
  int Driving() const {
    int n = 0;
    for (const engine::SequenceDirector* d : drives) n += d->IsPlaying() ? 1 : 0;
    return n;
  }

  // Henry in the elevator's stage and his double in the elevator.
  engine::Json ElevatorStage(engine::Json numbers) {
    henry = &MakeCharacter("Henry");
    roleHenry = &Make("RoleHenry", false);
    Make("Elevator");
    numbers["henry"] = "Henry";
    numbers["roleHenry"] = "RoleHenry";
    numbers["elevator"] = "Elevator";
    return numbers;
  }
  float Moving() const { return henry->Animator()->GetFloat("Moving"); }
  std::size_t EndCGs() const { return SentOf(UIMessageType::END_CG).size(); }
  // The player back in play: the cutscene camera off, END_CG once, Henry out of his double.
  void ExpectHandedOver() const {
    EXPECT_FALSE(cgCamera->Enabled());
    EXPECT_EQ(EndCGs(), 1u);
    EXPECT_FALSE(IsOpen(UIType::VIEW_CG));
    EXPECT_TRUE(Active(henry->GetSceneObject()));
    EXPECT_FALSE(Active(*roleHenry));
  }
  void ExpectInCutscene() const {
    EXPECT_TRUE(cgCamera->Enabled());
    EXPECT_EQ(EndCGs(), 0u);
    EXPECT_TRUE(IsOpen(UIType::VIEW_CG));
    EXPECT_FALSE(Active(henry->GetSceneObject()));
    EXPECT_TRUE(Active(*roleHenry));
  }
  const ClipBehaviourOpen12& Open12() const { return *dynamic_cast<const ClipBehaviourOpen12*>(director->GetBehaviour(0)); }

  Villain* villain = nullptr;
  engine::SequenceDirector* drives[3] = {};
  Npc* henry = nullptr;
  engine::SceneObject* roleHenry = nullptr;
};

TEST_F(TimedKinds, EachActsAtItsTimes) {
  struct Frame {
    double t;  // clip time, or kSkip
    std::function<void()> expect;
  };
  struct Case {
    const char* name;
    const char* kind;
    std::function<engine::Json()> stage;
    std::vector<Frame> frames;
    std::function<void()> afterStop;
    const char* error = nullptr;  // the one error the case reports, if any
  };
  const Case cases[] = {
      {"the security eye releases the villain once, at 2 s", "SecurityEye", [&] { return VillainStage(true); },
       {{1.9, [&] { EXPECT_FALSE(Released()); }},
        {2.0,
         [&] {
           EXPECT_TRUE(Released());
           EXPECT_EQ(villain->rateOfShowBulletTimeOnHit, 100);
           villain->agentState = AgentState::DUTY;  // whatever happens next, no second release
         }},
        {3.0, [&] { EXPECT_FALSE(Released()); }}},
       nullptr},
      {"without a villain the security eye does nothing", "SecurityEye", [&] { return VillainStage(false); },
       {{5.0, [&] { EXPECT_FALSE(Released()); }}},
       nullptr},

      {"entries at 1 s and 1 s start on consecutive frames", "RandomVehicles", [&] { return TrafficStage(); },
       {{0.9, [&] { EXPECT_EQ(Driving(), 0); }},
        {1.0,
         [&] {
           EXPECT_TRUE(drives[0]->IsPlaying());
           EXPECT_EQ(Driving(), 1);
         }},
        {1.0, [&] { EXPECT_TRUE(drives[1]->IsPlaying()); }},
        {1.5, [&] { EXPECT_EQ(Driving(), 2); }},  // the missing entry is passed over
        {1.9, [&] { EXPECT_EQ(Driving(), 2); }},
        {5.0, [&] { EXPECT_EQ(Driving(), 3); }},
        {6.0, [&] { EXPECT_EQ(Driving(), 3); }}},
       nullptr, "sceneRefSubClips"},

      {"the elevator opening hands over at playerTime while it plays on", "Open12",
       [&] { return ElevatorStage({{"playerTime", 5.0}, {"henryLeaveElevatorTime", 3.0}}); },
       {{0.0,
         [&] {
           ExpectInCutscene();
           EXPECT_EQ(calls, (cutscenetest::Calls{"stop bullet time", "begin Cutscene 0.000000"}));
         }},
        {2.9, [&] { EXPECT_FLOAT_EQ(Moving(), 0.0f); }},
        {3.0,
         [&] {
           EXPECT_FLOAT_EQ(Moving(), 1.0f);
           EXPECT_TRUE(Open12().IsHenryLeft());
         }},
        {4.9, [&] { ExpectInCutscene(); }},
        {5.0,
         [&] {
           ExpectHandedOver();
           EXPECT_TRUE(Open12().IsPlayerTimeUp());
         }},
        {8.0,
         [&] {
           EXPECT_TRUE(director->IsPlaying());
           EXPECT_EQ(henry->agentState, AgentState::DUTY);
         }}},
       [&] {
         ExpectHandedOver();  // no second END_CG
         EXPECT_EQ(henry->agentState, AgentState::ESCAPED);
       }},
      {"a skip beyond playerTime hands over on the next frame", "Open12",
       [&] { return ElevatorStage({{"playerTime", 5.0}, {"directorSkipDstTime", 6.0}}); },
       {{0.0, [&] { EXPECT_EQ(calls.back(), "begin Cutscene 6.000000"); }},
        {1.0, [&] { ExpectInCutscene(); }},
        {kSkip,
         [&] {
           EXPECT_DOUBLE_EQ(director->Time(), 6.0);
           ExpectHandedOver();
         }}},
       [&] { ExpectHandedOver(); }},
      {"a stop before playerTime still hands over", "Open12", [&] { return ElevatorStage({{"playerTime", 5.0}}); },
       {{2.0, [&] { ExpectInCutscene(); }}},
       [&] {
         ExpectHandedOver();
         EXPECT_EQ(henry->agentState, AgentState::ESCAPED);
       }},
      {"left out, playerTime is 28 and henryLeaveElevatorTime 16", "Open12",
       [&] { return ElevatorStage(engine::Json::object()); },
       {{15.9, [&] { EXPECT_FLOAT_EQ(Moving(), 0.0f); }},
        {16.0, [&] { EXPECT_FLOAT_EQ(Moving(), 1.0f); }},
        {27.9, [&] { ExpectInCutscene(); }},
        {28.0, [&] { ExpectHandedOver(); }}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    EnterKindStage();
    bulletTime->running = true;
    engine::LogCapture log;
    PlayKind(c.kind, c.stage());
    for (const Frame& f : c.frames) {
      SCOPED_TRACE(f.t == kSkip ? std::string("after the skip") : "at " + std::to_string(f.t) + " s");
      if (f.t == kSkip) {
        player->SkipCG();
        director->Evaluate();
      } else {
        EvaluateAt(f.t);
      }
      f.expect();
    }
    director->Stop();
    if (c.afterStop) c.afterStop();
    if (c.error != nullptr) {
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << Errors(log);
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1) << Errors(log);
    } else {
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
    }
  }
}

}  // namespace
