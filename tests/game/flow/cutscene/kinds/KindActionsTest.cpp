// Each kind's own actions at graph start, in its frames and at graph stop: characters swapped
// for their cutscene doubles and back, put where their doubles stood, props hidden, effects kept
// on a wreck, a character's state set, the scope mask, the task finished and the target given,
// a helicopter left hovering where it stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/world/Fly.h"
#include "game/world/Helicopter.h"
#include "game/world/Player.h"
#include "tests/game/flow/cutscene/kinds/ClipKindsTestKit.h"

namespace {

using Visibility = std::vector<std::pair<const char*, bool>>;  // object name, expected active

// Checks what a clip kind does to the stage by playing it alone and looking at the objects right
// after the start, during the clip and after the stop. A table row supplies the objects, the
// clip's fields and the expected visibility, with optional functions for setup and extra checks.
// The loop enters the stage anew per row, plays the kind, runs the checks in that order and
// expects no logged error. The second test uses the same stage with references that cannot be
// resolved, and lets the clip run to its end instead of stopping it.
class KindActions : public kindtest::ClipKindWorld {
 protected:
  void ExpectShown(const Visibility& expected) const {
    for (const auto& [name, active] : expected) EXPECT_EQ(Object(name).ActiveSelf(), active) << name;
  }
  void ExpectAtPoseOf(const char* name, const char* pose) const {
    const engine::Transform& a = Object(name).GetTransform();
    const engine::Transform& b = Object(pose).GetTransform();
    EXPECT_LT(engine::Distance(a.Position(), b.Position()), 1e-4f) << name;
    // Unit quaternions q and -q are the same turn, so the sign of the dot product is dropped; a
    // value near 1 means the turns agree.
    EXPECT_GT(std::fabs(glm::dot(a.Rotation(), b.Rotation())), 1.0f - 1e-6f) << name;
  }
  Npc& Character(const char* name) const { return *Object(name).GetComponent<Npc>(); }
  // The index of the first message of that id sent, or -1.
  int FirstSent(UIMessageType id) const {
    for (std::size_t i = 0; i < sent.size(); ++i) {
      if (sent[i].id == id) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(KindActions, StartFrameAndStopActionsOfEachKind) {
  // Away from the origin and turned, because Make puts objects at the origin unturned: a character
  // left where it was made fails the pose check.
  const engine::Vector3 doublePlace(4.0f, 0.5f, -2.0f);
  const engine::Quaternion doubleTurn = engine::Euler(0.0f, 70.0f, 0.0f);
  // A null function skips its step. The two visibility lists name just the objects whose state the
  // row cares about; an object missing from them is not checked.
  struct Case {
    const char* kind;
    std::vector<const char*> hidden, shown, characters;  // the stage's objects; characters shown
    engine::Json fields;
    Visibility afterStart, afterStop;
    std::function<void()> before = nullptr, during = nullptr, after = nullptr;
  };
  // Gives back a function to run later, when the row's double exists. The name is captured by
  // value because the parameter is gone by then; the pose is captured by reference and lives as
  // long as the test.
  auto placeDouble = [&](const char* name) {
    return [&, name] { Object(name).GetTransform().SetPositionAndRotation(doublePlace, doubleTurn); };
  };
  // The table is built before any row's stage is entered, so its functions look their objects up
  // by name when they run and hold no pointers to them.
  const Case cases[] = {
      {"HenryBossAppear", {"Frank"}, {"RoleFrank"}, {}, {{"roleFrank", "RoleFrank"}, {"frank", "Frank"}},
       {{"Frank", false}}, {{"Frank", true}, {"RoleFrank", true}}, placeDouble("RoleFrank"), nullptr,
       [&] { ExpectAtPoseOf("Frank", "RoleFrank"); }},
      {"FrankDead", {}, {"Frank", "HenryPistol"}, {},
       {{"frank", "Frank"}, {"henryPistol", "HenryPistol"}, {"henryPistolHideTime", 2.5}},
       {{"Frank", false}, {"HenryPistol", true}}, {{"Frank", false}, {"HenryPistol", false}}, nullptr,
       [&] {
         // Brackets henryPistolHideTime, 2.5: still shown at 2.4, hidden on the frame at exactly
         // 2.5, so the limit itself counts as reached.
         EvaluateAt(2.4);
         EXPECT_TRUE(Object("HenryPistol").ActiveSelf());
         EvaluateAt(2.5);
         EXPECT_FALSE(Object("HenryPistol").ActiveSelf());
       },
       nullptr},
      {"BossKillHenry", {}, {"Frank"}, {}, {{"frank", "Frank"}}, {{"Frank", false}}, {{"Frank", false}}},
      {"Open4", {"Henry"}, {"RoleHenry"}, {}, {{"roleHenry", "RoleHenry"}, {"henry", "Henry"}},
       {{"Henry", false}, {"RoleHenry", true}}, {{"Henry", true}, {"RoleHenry", false}}, placeDouble("RoleHenry"),
       [&] {
         // The scope mask goes over the overlay that cutscene mode opened.
         ASSERT_GE(FirstSent(UIMessageType::DISPLAY_TELESCOPE), 0);
         EXPECT_LT(FirstSent(UIMessageType::BEGIN_CG), FirstSent(UIMessageType::DISPLAY_TELESCOPE));
       },
       [&] { ExpectAtPoseOf("Henry", "RoleHenry"); }},
      {"KillerDead", {"RoleKiller"}, {"Killer"}, {}, {{"killer", "Killer"}, {"roleKiller", "RoleKiller"}},
       {{"Killer", false}, {"RoleKiller", true}}, {{"Killer", false}, {"RoleKiller", true}}},
      {"KillerKillHenry", {"RoleHenry"}, {}, {"Henry"}, {{"henry", "Henry"}, {"roleHenry", "RoleHenry"}},
       {{"Henry", false}, {"RoleHenry", true}}, {{"Henry", false}, {"RoleHenry", true}}, nullptr,
       [&] { EXPECT_EQ(Character("Henry").agentState, AgentState::HIT); }, nullptr},
      {"Open5", {"Sniper"}, {}, {}, {{"sniper", "Sniper"}}, {{"Sniper", false}}, {{"Sniper", true}}},
      {"AlexCheck", {}, {}, {"Alex"}, {{"Alex", "Alex"}}, {}, {},
       [&] {
         // The task and the Player component are put in place before the clip plays: the start
         // finishes the task, and the stop gives Alex the player as target.
         PlayerTaskMgr::Find(*world)->AddTask(TaskType::SHOW_TARGET);
         UI().PlayerObject()->AddComponent<Player>();
         Character("Alex").agentState = AgentState::CHECK;
       },
       [&] {
         // The test has evaluated no frame yet, so the finished task and its single message come
         // from starting the clip. The target is still empty here and is filled in at the stop.
         EXPECT_TRUE(PlayerTaskMgr::Find(*world)->CheckTask(TaskType::SHOW_TARGET));
         EXPECT_EQ(SentOf(UIMessageType::FINISH_TASK).size(), 1u);
         EXPECT_EQ(Character("Alex").target.Get(), nullptr);
       },
       [&] {
         EXPECT_EQ(Character("Alex").target.Get(), UI().PlayerObject()->GetComponent<Player>());
         EXPECT_EQ(Character("Alex").agentState, AgentState::DUTY);
       }},
      // Shot while he looks the car over: the end of the check must not stand the body up again.
      {"AlexCheck", {}, {}, {"Alex"}, {{"Alex", "Alex"}}, {}, {},
       [&] {
         PlayerTaskMgr::Find(*world)->AddTask(TaskType::SHOW_TARGET);
         UI().PlayerObject()->AddComponent<Player>();
         Character("Alex").agentState = AgentState::CHECK;
       },
       [&] { Character("Alex").agentState = AgentState::HIT; },
       [&] {
         // Compare the row above, where the state is still CHECK at the stop and becomes DUTY with
         // a target. Here neither happens.
         EXPECT_EQ(Character("Alex").agentState, AgentState::HIT);
         EXPECT_EQ(Character("Alex").target.Get(), nullptr);
       }},
      {"BadGuiesDead", {"RoleBadGuy1", "RoleBadGuy2"}, {"BadGuy1", "BadGuy2"}, {},
       {{"badGuy1", "BadGuy1"}, {"badGuy2", "BadGuy2"}, {"roleBadGuy1", "RoleBadGuy1"}, {"roleBadGuy2", "RoleBadGuy2"}},
       {{"BadGuy1", false}, {"BadGuy2", false}, {"RoleBadGuy1", true}, {"RoleBadGuy2", true}},
       {{"BadGuy1", false}, {"BadGuy2", false}, {"RoleBadGuy1", true}, {"RoleBadGuy2", true}}},
      {"BusBomb", {}, {"BadGuy1", "BadGuy2"}, {}, {{"badGuy1", "BadGuy1"}, {"badGuy2", "BadGuy2"}},
       {{"BadGuy1", false}, {"BadGuy2", false}}, {{"BadGuy1", false}, {"BadGuy2", false}}},
      {"Open9", {}, {"RoleTruck", "Train"}, {}, {{"roleTruck", "RoleTruck"}, {"trainSound", "Train"}},
       {{"RoleTruck", true}}, {{"RoleTruck", false}},
       [&] { Object("Train").AddComponent<engine::AudioSource>().volume = 0.2f; },
       [&] { EXPECT_FLOAT_EQ(Object("Train").GetComponent<engine::AudioSource>()->volume, 0.2f); },
       [&] { EXPECT_FLOAT_EQ(Object("Train").GetComponent<engine::AudioSource>()->volume, 1.0f); }},
      {"Open10", {}, {"RoleHelicopter"}, {}, {{"roleHelicopter", "RoleHelicopter"}}, {{"RoleHelicopter", true}},
       {{"RoleHelicopter", false}}},
      {"BossCarDead", {}, {"BossCar", "OilTruck"}, {}, {{"bossCar", "BossCar"}, {"oilTruck", "OilTruck"}},
       {{"BossCar", false}, {"OilTruck", false}}, {{"BossCar", false}, {"OilTruck", false}}},
      {"BossEscape", {}, {"RoleBossCar"}, {}, {{"helicopter", "Helicopter"}, {"roleBossCar", "RoleBossCar"}},
       {{"RoleBossCar", true}}, {{"RoleBossCar", false}, {"Helicopter", true}},
       [&] {
         engine::SceneObject& h = Make("Helicopter");
         h.AddComponent<Fly>();
         h.AddComponent<Helicopter>();
       },
       [&] {
         // Flight and hovering take turns: Fly is on and hovering off during the clip, and the
         // stop swaps them.
         EXPECT_TRUE(Object("Helicopter").GetComponent<Fly>()->Enabled());
         EXPECT_FALSE(Object("Helicopter").GetComponent<Helicopter>()->Hover());
         // Moved after the start, so the hover point checked after the stop must be taken at the
         // stop; when the clip started, the helicopter was at the origin.
         Object("Helicopter").GetTransform().SetPosition(engine::Vector3(5, 30, -7));  // where its path took it
       },
       [&] {
         EXPECT_FALSE(Object("Helicopter").GetComponent<Fly>()->Enabled());
         // It hovers about the point where it stopped flying.
         const Helicopter& heli = *Object("Helicopter").GetComponent<Helicopter>();
         EXPECT_TRUE(heli.Hover());
         EXPECT_LT(engine::Distance(engine::Vector3(heli._oriX, heli._oriY, heli._oriZ), engine::Vector3(5, 30, -7)),
                   1e-4f);
       }},
      {"HelicopterDead", {}, {"Helicopter", "RoleHelicopter", "Fire", "Smoke"}, {},
       {{"helicopter", "Helicopter"}, {"roleHelicopter", "RoleHelicopter"}, {"fire", "Fire"}, {"smoke", "Smoke"}},
       {}, {},
       [&] {
         Object("Helicopter").GetTransform().SetPosition(engine::Vector3(3, 20, 4));
         // The falling double lies on its side: its up is the world's -x.
         Object("RoleHelicopter").GetTransform().SetPositionAndRotation(engine::Vector3(1, 2, 3), engine::Euler(0, 0, 90));
       },
       [&] {
         EXPECT_LT(engine::Distance(Object("Helicopter").GetTransform().Position(), engine::Vector3(3, 100, 4)), 1e-4f);
         EvaluateAt(1.0);
         // The effects stand 3 units from the double along its own up: (1, 2, 3) + 3 * (-1, 0, 0)
         // = (-2, 2, 3). Measured along the world's up they would be at (1, 5, 3).
         for (const char* effect : {"Fire", "Smoke"}) {
           EXPECT_LT(engine::Distance(Object(effect).GetTransform().Position(), engine::Vector3(-2, 2, 3)), 1e-4f)
               << effect;
         }
       },
       nullptr},
      {"BossDead", {}, {"Elevator"}, {}, {{"elevator", "Elevator"}}, {{"Elevator", false}}, {{"Elevator", false}}},
      {"Open13", {"RoleRobber1", "RoleRobber2", "RoleRobber3"}, {"FloorMoneys"}, {"Robber1", "Robber2", "Robber3"},
       {{"roleRobber1", "RoleRobber1"},
        {"roleRobber2", "RoleRobber2"},
        {"roleRobber3", "RoleRobber3"},
        {"robber1", "Robber1"},
        {"robber2", "Robber2"},
        {"robber3", "Robber3"},
        {"floorMoneys", "FloorMoneys"}},
       {{"RoleRobber1", true}, {"RoleRobber2", true}, {"RoleRobber3", true}, {"Robber1", false}, {"Robber2", false},
        {"Robber3", false}, {"FloorMoneys", false}},
       {{"RoleRobber1", false}, {"RoleRobber2", false}, {"RoleRobber3", false}, {"Robber1", true}, {"Robber2", true},
        {"Robber3", true}, {"FloorMoneys", true}}},
      {"Escape", {}, {"RobberCar"}, {}, {{"robberCar", "RobberCar"}}, {{"RobberCar", false}}, {{"RobberCar", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EnterKindStage();
    // The objects come first, then the row's own setup, and both before PlayKind, because the
    // clip's references are looked up when the graph is built.
    for (const char* name : c.hidden) Make(name, false);
    for (const char* name : c.shown) Make(name, true);
    for (const char* name : c.characters) MakeCharacter(name);
    if (c.before) c.before();
    // Capturing starts after the setup, so the count below covers the clip's own run from start to
    // stop.
    engine::LogCapture log;
    PlayKind(c.kind, c.fields);
    ExpectShown(c.afterStart);
    if (c.during) c.during();
    // PlayKind makes the clip 40 s long by default, so this stops it part way: the stop actions
    // must not depend on the end being reached.
    director->Stop();
    ExpectShown(c.afterStop);
    if (c.after) c.after();
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  }
}

// A reference the scene cannot give is reported when the graph is built, and the kind plays on
// without it; so is a character that is none, or a truck that no pick-up carries.
TEST_F(KindActions, MissingOrWrongReferencesAreReportedAndTheCutscenePlaysOn) {
  struct Case {
    const char* kind;
    std::vector<const char*> objects;
    engine::Json fields;
    const char* error;
  };
  const Case cases[] = {
      {"HenryBossAppear", {"Frank"}, {{"roleFrank", "Nowhere"}, {"frank", "Frank"}}, "Nowhere"},
      {"KillerKillHenry", {"Henry"}, {{"henry", "Henry"}}, "'henry' (Henry) is no character"},
      {"TruckDead", {"Truck"}, {{"truck", "Truck"}, {"rollTime", 2.0}}, "has no parent with a PickUpTruck"},
      {"AlexCheck", {"Alex"}, {{"Alex", "Alex"}}, "Alex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EnterKindStage();
    // Plain objects even where a character is wanted, which is what sets off the error in the
    // KillerKillHenry row.
    for (const char* name : c.objects) Make(name, true);
    engine::LogCapture log;
    PlayKind(c.kind, c.fields, 2.0);
    EvaluateAt(1.0);
    // The clip is 2 s long, so this frame reaches its end and the director stops by itself; no
    // Stop is called.
    EvaluateAt(2.0);
    EXPECT_FALSE(director->IsPlaying());
    // Counts the messages that hold the row's text: exactly one means the problem is reported and
    // not repeated on the later frame. An error with other words would not fail the row.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << Errors(log);
    // An error at the start must not leave the cutscene camera on once the clip is over.
    EXPECT_FALSE(cgCamera->Enabled());
  }
}

}  // namespace
