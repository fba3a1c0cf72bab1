// The input component over a player that only records what it is asked: when input pauses,
// which requests are tried in which order, and how keys, the mouse and touches feed them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "framework/foundation/deviceinput/FingerTouch.h"
#include "game/world/Player.h"
#include "game/world/PlayerInput.h"

namespace worldtest {
namespace {

using S = AgentState;

// Records every operation the input calls; its state is whatever the test sets.
class RecordingPlayer final : public Player {
 public:
  // One entry per call in the order made, so that comparing the whole vector checks the order and
  // the absence of other calls too.
  std::vector<std::string> calls;
  bool hasDodge = false;

  void OnFirstFrame() override {}
  void OnGui() override {}
  void Aim() override { calls.push_back("Aim"); }
  void Watch() override { calls.push_back("Watch"); }
  void Shoot() override { calls.push_back("Shoot"); }
  void Reload() override { calls.push_back("Reload"); }
  void CamRotate(float x, float y) override { calls.push_back("CamRotate " + Num(x) + " " + Num(y)); }
  void CamZoom(float zoom) override { calls.push_back("CamZoom " + Num(zoom)); }
  void DodgeIn() override { calls.push_back("DodgeIn"); }
  void DodgeOut(bool toAim) override { calls.push_back(toAim ? "DodgeOut aim" : "DodgeOut watch"); }
  bool HasDodgeObj() const override { return hasDodge; }

 private:
  // `%g` drops trailing zeros and keeps six significant digits: 0.1f, which is not exactly 0.1,
  // still reads "0.1". It keeps the sign of a negative zero, which is why one test expects
  // "CamZoom -0".
  static std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
  }
};

class PlayerInputTest : public CombatWorld {
 protected:
  PlayerInputTest() {
    auto script = std::make_unique<engine::ScriptedInput>();
    // The raw pointer is taken before the move, since `script` is null afterwards; from then on
    // the tests reach the backend through `input`.
    input = script.get();
    world.AddSystem<engine::InputSystem>().SetBackend(std::move(script));
    // Made before the player, so that its sample of a frame comes before the input reads it.
    Daruvex::DeviceInput::FingerTouch::Instance();
    // Created asleep so that the tag and both components are in place when the object wakes. The
    // step then passes its first frame, and clearing the calls drops whatever that frame recorded.
    engine::SceneObject& o = world.CreateObjectAsleep("Player", nullptr);
    o.SetTag("Player");
    player = &o.AddComponent<RecordingPlayer>();
    playerInput = &o.AddComponent<PlayerInput>();
    world.Awaken(o);
    world.Step();
    player->calls.clear();
  }
  engine::InputState& State() { return world.GetSystem<engine::InputSystem>()->State(); }
  // A script action at the present time, applied at the start of the next frame.
  void Script(engine::ScriptedInput::ActionKind kind, const std::string& text = {}, engine::KeyCode key = engine::KeyCode::NONE) {
    engine::ScriptedInput::Action a;
    a.time = world.GetClock().UnscaledTime();
    a.kind = kind;
    a.name = text;
    a.key = key;
    input->Add(a);
  }
  // Each call adds a new bullet and target to the world. A failed assertion here leaves only this
  // helper, not the calling test.
  void StartBulletTime() {
    engine::SceneObject& bullet = world.CreateObject("Bullet");
    engine::SceneObject& target = world.CreateObject("Target");
    bulletTime->StartBulletTime(&bullet.GetTransform(), &target, engine::Vector3(0.0f, 0.0f, 500.0f));
    ASSERT_TRUE(bulletTime->InBulletTime());
  }

  engine::ScriptedInput* input = nullptr;
  RecordingPlayer* player = nullptr;
  PlayerInput* playerInput = nullptr;
};

// Stands for the requests raised as well as for those left. The fields follow the order in which
// the input tries them, and designated initialisers must keep that order; a field not named is
// false.
struct Flags {
  bool reload = false, aim = false, shoot = false, watch = false, dodge = false;
  friend bool operator==(const Flags&, const Flags&) = default;
};
// gtest prints a failed comparison through this operator, found because it shares the namespace of
// Flags.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
  return os << "reload " << f.reload << " aim " << f.aim << " shoot " << f.shoot << " watch " << f.watch << " dodge "
            << f.dodge;
}

// Each row is one step: state, cover and pause are set, the requests raised, and then both the
// calls and the requests still pending are compared. A request that was acted on is cleared; one
// that could not be tried stays.
TEST_F(PlayerInputTest, OneFrameTriesTheRequestsInOrderAsTheStateAllows) {
  enum class Pause { NONE, BULLET_TIME, CUTSCENE, COMBAT_OVER };
  struct Row {
    const char* name;
    S state;
    bool cover;
    Pause pause;
    Flags raised;
    std::vector<std::string> calls;
    Flags left;
  };
  // With no input at all the frame still turns and zooms by zero, ahead of the requests. Rows in
  // cover, in a move or paused leave these two entries out.
  const std::vector<std::string> turn = {"CamRotate 0 0", "CamZoom 0"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = turn;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Flags all{true, true, true, true, true};
  const Row rows[] = {
      {"every request, in order", S::DUTY, true, Pause::NONE, all, with({"Reload", "Aim", "Shoot", "Watch", "DodgeIn"}), {}},
      {"aim and shoot in one frame", S::DUTY, false, Pause::NONE, {.aim = true, .shoot = true}, with({"Aim", "Shoot"}), {}},
      {"dodge while aiming watches first", S::COMBAT, true, Pause::NONE, {.dodge = true}, with({"Watch", "DodgeIn"}), {}},
      {"no cover keeps the dodge pending", S::DUTY, false, Pause::NONE, {.watch = true, .dodge = true}, with({"Watch"}),
       {.dodge = true}},
      {"in cover aim leaves into the aim, no turn", S::DODGE, true, Pause::NONE, {.aim = true}, {"DodgeOut aim"}, {}},
      {"in cover watch leaves into watching", S::DODGE, true, Pause::NONE, {.watch = true}, {"DodgeOut watch"}, {}},
      {"during a move watch stops the move", S::DODGING, true, Pause::NONE, {.watch = true}, {"Watch"}, {}},
      {"a hit player ignores everything", S::HIT, true, Pause::NONE, all, {}, all},
      {"bullet time pauses", S::DUTY, true, Pause::BULLET_TIME, all, {}, all},
      {"a cutscene pauses", S::COMBAT, true, Pause::CUTSCENE, all, {}, all},
      {"the end of the combat pauses", S::COMBAT, true, Pause::COMBAT_OVER, all, {}, all},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    player->agentState = row.state;
    player->hasDodge = row.cover;
    player->InCG = row.pause == Pause::CUTSCENE;
    player->SetCombatFinished(row.pause == Pause::COMBAT_OVER);
    if (row.pause == Pause::BULLET_TIME) StartBulletTime();
    playerInput->SetReload(row.raised.reload);
    playerInput->SetAim(row.raised.aim);
    playerInput->SetShoot(row.raised.shoot);
    playerInput->SetWatch(row.raised.watch);
    playerInput->SetDodge(row.raised.dodge);
    player->calls.clear();
    world.Step();
    EXPECT_EQ(player->calls, row.calls);
    const Flags left{playerInput->Reload(), playerInput->Aim(), playerInput->Shoot(), playerInput->Watch(),
                     playerInput->Dodge()};
    EXPECT_EQ(left, row.left);
    // Called for rows without bullet time as well. Reset then drops the requests left pending,
    // such as the dodge without cover, which would otherwise be tried in the next row.
    bulletTime->StopBulletTime();
    playerInput->Reset();
  }
}

TEST_F(PlayerInputTest, AShotRequestedInBulletTimeIsTriedInTheFirstFrameAfterIt) {
  player->agentState = S::COMBAT;
  StartBulletTime();
  playerInput->SetShoot(true);
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_TRUE(player->calls.empty());
  bulletTime->StopBulletTime();
  world.Step();
  EXPECT_EQ(player->calls, (std::vector<std::string>{"CamRotate 0 0", "CamZoom 0", "Shoot"}));
  EXPECT_FALSE(playerInput->Shoot());
}

// Every request comes from the frame of a release, so each row takes two steps and compares only
// the calls of the second.
TEST_F(PlayerInputTest, OnTheDesktopReleasesRaiseRequestsAndTheMouseTurnsAndZooms) {
  struct Row {
    const char* name;
    engine::KeyCode key;  // NONE: the left mouse button
    const char* call;
  };
  const Row rows[] = {
      {"A aims", engine::KeyCode::A, "Aim"},
      {"W watches", engine::KeyCode::W, "Watch"},
      {"the left button shoots", engine::KeyCode::NONE, "Shoot"},
      {"D dodges", engine::KeyCode::D, "DodgeIn"},
      {"R is no reload", engine::KeyCode::R, nullptr},
  };
  // Without a cover D would raise a dodge that stays pending and makes no call.
  player->hasDodge = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The mouse needs two actions, each scripted just before its own step; a single KEY action
    // gives both the press in the first step and the release in the second.
    if (row.key == engine::KeyCode::NONE) {
      Script(engine::ScriptedInput::ActionKind::PRESS);
      world.Step();
      Script(engine::ScriptedInput::ActionKind::RELEASE);
    } else {
      Script(engine::ScriptedInput::ActionKind::KEY, {}, row.key);
      world.Step();  // down
    }
    player->calls.clear();
    world.Step();  // up
    std::vector<std::string> expected = {"CamRotate 0 0", "CamZoom 0"};
    if (row.call != nullptr) expected.push_back(row.call);
    EXPECT_EQ(player->calls, expected);
  }

  // A hit player acts on nothing, yet the release is not lost.
  player->agentState = S::HIT;
  Script(engine::ScriptedInput::ActionKind::KEY, {}, engine::KeyCode::A);
  world.Step();
  player->calls.clear();
  world.Step();
  EXPECT_TRUE(player->calls.empty());
  EXPECT_TRUE(playerInput->Aim());
  player->agentState = S::DUTY;

  State().SetAxis("Mouse X", 0.5f);
  State().SetAxis("Mouse Y", -0.25f);
  State().AddScroll(0.1f);
  player->calls.clear();
  // The aim held back by the hit is dropped, so that it does not join the mouse frame.
  playerInput->SetAim(false);
  world.Step();
  ASSERT_GE(player->calls.size(), 2u);
  EXPECT_EQ(player->calls[0], "CamRotate 0.5 -0.25");
}

TEST_F(PlayerInputTest, OnATouchDeviceDragsTurnAndSpreadingFingersZoomsIn) {
  State().SetMobilePlatform(true);
  using K = engine::ScriptedInput::ActionKind;
  auto touch = [&](int id, engine::TouchPhase phase, float x, float y) {
    engine::ScriptedInput::Action a;
    a.time = world.GetClock().UnscaledTime();
    a.kind = K::TOUCH;
    a.touchId = id;
    a.phase = phase;
    a.position = engine::Vector2(x, y);
    input->Add(a);
  };
  touch(1, engine::TouchPhase::BEGAN, 600.0f, 300.0f);
  world.Step();
  // Moved by 50 and 20 pixels, which turns by 0.5 and 0.2: a hundredth per pixel. One finger zooms
  // by zero, negated to "-0".
  touch(1, engine::TouchPhase::MOVED, 650.0f, 320.0f);
  player->calls.clear();
  world.Step();
  EXPECT_EQ(player->calls, (std::vector<std::string>{"CamRotate 0.5 0.2", "CamZoom -0"}));

  // The first finger still rests at (650, 320), so the distance is 800 - 650 = 150.
  touch(2, engine::TouchPhase::BEGAN, 800.0f, 320.0f);  // 150 apart
  world.Step();
  touch(2, engine::TouchPhase::MOVED, 815.0f, 320.0f);  // 165 apart: +10 %
  player->calls.clear();
  world.Step();
  ASSERT_EQ(player->calls.size(), 2u);
  // 165 / 150 is 1.1, and the share of 0.1 arrives negated: a negative zoom narrows the view.
  EXPECT_EQ(player->calls[1], "CamZoom -0.1");
  // A key release means nothing on a touch device.
  Script(K::KEY, {}, engine::KeyCode::A);
  // Down in the first step, up in the second, the frame that raises the aim on the desktop.
  world.Step();
  world.Step();
  EXPECT_FALSE(playerInput->Aim());
}

}  // namespace
}  // namespace worldtest
