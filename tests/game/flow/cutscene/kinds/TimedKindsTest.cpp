// The kinds that act at given clip times, in one table: the truck's roll-out, the security eye's
// release of the villain, the random traffic's sub-sequences, and the hand-over of the elevator
// opening, each on a small sequence against stand-in characters and vehicles. Each case evaluates
// its frames at the times listed (or after the overlay's skip), then stops the sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/cutscene/Scroll.h"
#include "game/flow/cutscene/kinds/Stage12Kinds.h"
#include "game/world/Elevator.h"
#include "game/world/PickUpTruck.h"
#include "game/world/Villain.h"
#include "tests/game/flow/cutscene/kinds/ClipKindsTestKit.h"

namespace {

// Drives clips by hand through a list of clip times and checks the stage after each frame. A row's
// stage function makes the objects and returns the clip's fields, the loop plays the clip with
// them, and the frames then run in order, so a later check builds on what earlier frames did. The
// fixture's pointers link the two sides: a stage function fills them and the checks read them.
// After the stop the row may check again, and the log must hold exactly the error the row
// announces, or none.
constexpr double kSkip = -1.0;  // a frame after the overlay's skip, in place of a time

class TimedKinds : public kindtest::ClipKindWorld {
 protected:
  // ---- The stage the cases set up --------------------------------------------------------------
  // The truck (a child of the pick-up vehicle), its fire and smoke, and three scrolling backdrops.
  engine::Json TruckStage(float rollTime) {
    // Different sizes and one negative speed, so a slowdown that mixed up the scrolls or lost a
    // sign would show.
    const float speeds[3] = {100.0f, 40.0f, -20.0f};
    for (int i = 0; i < 3; ++i) {
      scrolls[i] = &Make("Scroll" + std::to_string(i + 1)).AddComponent<Scroll>();
      scrolls[i]->speed = speeds[i];
    }
    pickUp = &Make("PickUp", true, engine::Vector3(10, 0, 0)).AddComponent<PickUpTruck>();
    truck = &Make("Truck");
    // With the vehicle at (10, 0, 0) the truck stands at (10, 1, 0) in the world, so effects
    // placed at the vehicle's own position would fail the comparison.
    truck->GetTransform().SetParent(&pickUp->GetTransform(), false);
    truck->GetTransform().SetLocalPosition(engine::Vector3(0, 1, 0));
    fire = &Make("Fire", false);
    smoke = &Make("Smoke", false);
    return {{"fire", "Fire"},     {"smoke", "Smoke"},     {"truck", "PickUp/Truck"},  {"scroll1", "Scroll1"},
            {"scroll2", "Scroll2"}, {"scroll3", "Scroll3"}, {"startFireTimer", 1.0}, {"startSmokeTimer", 3.0},
            {"rollTime", rollTime}};
  }
  void ExpectSpeeds(float a, float b, float c) const {
    EXPECT_FLOAT_EQ(scrolls[0]->speed, a);
    EXPECT_FLOAT_EQ(scrolls[1]->speed, b);
    EXPECT_FLOAT_EQ(scrolls[2]->speed, c);
  }
  void ExpectOnTheTruck(const engine::SceneObject& effect) const {
    EXPECT_LT(engine::Distance(effect.GetTransform().Position(), truck->GetTransform().Position()), 1e-4f);
  }

  engine::Json VillainStage(bool withVillain) {
    villain = &MakeCharacter<Villain>("Villain");
    // The object is made in both cases and just the reference is left out, so Released can still
    // read a villain that the clip was never told about.
    return withVillain ? engine::Json{{"villain", "Villain"}, {"crashTime", 2.0}} : engine::Json{{"crashTime", 2.0}};
  }
  bool Released() const { return villain->agentState == AgentState::CRASH; }

  // Three drives to start: the second entry's director is missing from the scene.
  engine::Json TrafficStage() {
    for (int i = 0; i < 3; ++i) {
      drives[i] = &Make("Drive" + std::to_string(i + 1)).AddComponent<engine::SequenceDirector>();
      // Not played on start and updated by hand, so a drive that plays was started by the clip,
      // and it goes on playing because nothing here moves it to the end of its 30 s.
      drives[i]->playOnStart = false;
      drives[i]->updateMode = engine::DirectorUpdateMode::MANUAL;
      auto drive = std::make_shared<engine::SequenceAsset>();
      drive->duration = 30.0;
      drives[i]->SetSequence(drive);
    }
    auto entry = [](double time, const char* subCG) { return engine::Json{{"time", time}, {"subCG", subCG}}; };
    // Two entries share 1.0 s to show how a tie is handled, and the third names an object that
    // does not exist, with a valid one after it.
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
    Make("Elevator").AddComponent<Elevator>();
    // Adds the references to the times the row gives. A time the row leaves out stays absent from
    // the document, so the kind falls back to its own value.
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
    // Exactly one, which lets this check serve both right after the hand-over and after the stop:
    // a second message at the stop would fail it.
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

  // Set by the stage functions and not cleared between rows, so a check may use just the pointers
  // that its own row's stage has set.
  Scroll* scrolls[3] = {};
  PickUpTruck* pickUp = nullptr;
  engine::SceneObject* truck = nullptr;
  engine::SceneObject* fire = nullptr;
  engine::SceneObject* smoke = nullptr;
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
      {"the truck rolls out over 4 s", "TruckDead", [&] { return TruckStage(4.0f); },
       {{0.0,
         [&] {
           EXPECT_FALSE(pickUp->Enabled());
           // The slowdown is linear over rollTime, 4 s, from the starting speeds: at 2 s the
           // factor is 1 - 2/4, giving 50, 20 and -10. From 4 s it stays 0, and the frame at 9 s
           // shows that it does not run on into reverse.
           ExpectSpeeds(100.0f, 40.0f, -20.0f);
           EXPECT_FALSE(Active(*fire));
         }},
        {1.0,
         [&] {
           EXPECT_TRUE(Active(*fire));
           EXPECT_FALSE(Active(*smoke));
           ExpectOnTheTruck(*fire);
         }},
        {2.0, [&] { ExpectSpeeds(50.0f, 20.0f, -10.0f); }},
        {3.0,
         [&] {
           EXPECT_TRUE(Active(*smoke));
           // Moves the truck to (-4, 3, 7) once both effects are out; the next frame must bring
           // them along, so placing them once when they appear is not enough.
           pickUp->GetTransform().SetPosition(engine::Vector3(-4, 2, 7));
         }},
        {3.5,
         [&] {
           ExpectOnTheTruck(*fire);
           ExpectOnTheTruck(*smoke);
         }},
        {4.0, [&] { ExpectSpeeds(0.0f, 0.0f, 0.0f); }},
        {9.0, [&] { ExpectSpeeds(0.0f, 0.0f, 0.0f); }}},
       [&] { ExpectSpeeds(0.0f, 0.0f, 0.0f); }},
      {"a roll time of 0 stops the scrolls at once", "TruckDead", [&] { return TruckStage(0.0f); },
       {{0.0, [&] { ExpectSpeeds(0.0f, 0.0f, 0.0f); }}, {2.0, [&] { ExpectSpeeds(0.0f, 0.0f, 0.0f); }}},
       nullptr, "rollTime 0.000000 is not positive; the scrolls stop at once"},

      {"the security eye releases the villain once, at 2 s", "SecurityEye", [&] { return VillainStage(true); },
       {{1.9, [&] { EXPECT_FALSE(Released()); }},
        {2.0,
         [&] {
           // Released reads just the state, so setting it back to DUTY below lets the frame at 3 s
           // tell a second release from the first.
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
           // One entry is started per frame: the first frame at 1.0 s starts Drive1, and a second
           // frame at the same time starts Drive2.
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
           // Fixes the order: bullet time is stopped before cutscene mode begins. The number is
           // the time a skip goes to, 0 as this row sets none; the row with directorSkipDstTime
           // 6.0 gets 6.000000.
           EXPECT_EQ(calls, (cutscenetest::Calls{"stop bullet time", "begin Cutscene 0.000000"}));
         }},
        {2.9, [&] { EXPECT_FLOAT_EQ(Moving(), 0.0f); }},
        {3.0,
         [&] {
           // Henry is still hidden at this point and appears at 5 s; the walk is set on his
           // animator beforehand.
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
           // The hand-over does not end the clip. Henry stays on DUTY until the stop, which makes
           // him ESCAPED.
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
           // The skip lands at 6.0, past playerTime 5.0, with no frame at 5.0 itself: the
           // hand-over must test for a time reached, not for a match.
           EXPECT_DOUBLE_EQ(director->Time(), 6.0);
           ExpectHandedOver();
         }}},
       [&] { ExpectHandedOver(); }},
      {"a stop before playerTime still hands over", "Open12", [&] { return ElevatorStage({{"playerTime", 5.0}}); },
       {{2.0, [&] { ExpectInCutscene(); }}},
       [&] {
         // playerTime was never reached in this row, so the stop itself does the whole hand-over
         // as well as the escape.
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
    // The list outlives a row, and one row compares it whole, so entries from earlier rows would
    // break that check.
    calls.clear();
    EnterKindStage();
    bulletTime->running = true;
    engine::LogCapture log;
    PlayKind(c.kind, c.stage());
    for (const Frame& f : c.frames) {
      SCOPED_TRACE(f.t == kSkip ? std::string("after the skip") : "at " + std::to_string(f.t) + " s");
      if (f.t == kSkip) {
        // The skip sets the clip time itself, so the frame is evaluated without SetTime, which
        // would overwrite it.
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
