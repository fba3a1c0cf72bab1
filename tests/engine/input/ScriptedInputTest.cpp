/*
 * Tests the text scripts that play input back. ScriptedInput parses lines made of a time, an
 * action and its arguments, queues the good ones and logs and skips the bad; the InputSystem that
 * owns it applies them to its InputState as World::Step reaches their times. Tests of playback
 * parse a script, step the world and read State() after a step. Tests of refused lines and files
 * look at the log and at PendingCount instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    auto backend = std::make_unique<ScriptedInput>();
    // Taken before the move below, which leaves backend empty. The system owns the object from
    // then on, so script may be used only while world is alive.
    script = backend.get();
    input = &world.AddSystem<InputSystem>(std::move(backend));
    // With a fixed delta the step at which an action is due can be counted: one at 0.3 comes in
    // the third step, since the first already reads 0.1.
    world.SetFrameDelta(0.1f);
  }
  const InputState& State() const { return input->State(); }

  World world;
  InputSystem* input = nullptr;
  ScriptedInput* script = nullptr;
};

TEST_F(ScriptedInputTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
  LogCapture log;
  const int bad = script->Parse(
      "# a comment line\n"
      "0 press 10 20   # trailing comment\n"
      "0.1 jump 1 2\n"
      "x move 1 1\n"
      "0.2 touch 1 sideways 0 0\n"
      "0.2 key hyper\n"
      "\n"
      "0.3 release\n",
      "test.script");
  EXPECT_EQ(bad, 4);
  EXPECT_EQ(log.Count(LogKind::ERROR), 4);
  EXPECT_TRUE(log.Contains("test.script:3: unknown action 'jump'"));
  EXPECT_TRUE(log.Contains("test.script:4: bad time 'x'"));
  EXPECT_TRUE(log.Contains("test.script:5: unknown touch phase 'sideways'"));
  EXPECT_TRUE(log.Contains("test.script:6: unknown key 'hyper'"));
  EXPECT_EQ(script->PendingCount(), 2u);

  world.Step();  // the first frame reads 0.1 s: the press at 0 is due
  EXPECT_TRUE(State().GetMouseButton(0));
  EXPECT_EQ(State().MousePosition(), Vector2(10.0f, 20.0f));
  world.StepFrames(4);
  EXPECT_FALSE(State().GetMouseButton(0));
}

TEST_F(ScriptedInputTest, NumbersOutsideTheirRangeHexAndNonFiniteValuesAreRefused) {
  struct Case {
    const char* line;
    const char* error;
  };
  // 3000000000 and -2147483649 lie just outside or beyond a 32-bit int, 1e39 is over the largest
  // float, about 3.4e38, and 1e400 over the largest double. Hex, inf and nan are forms that strtod
  // would take, so they have to be refused separately.
  const Case cases[] = {
      {"0 touch 3000000000 began 1 1", "bad touch id '3000000000'"},
      {"0 touch -2147483649 began 1 1", "bad touch id '-2147483649'"},
      {"0 touch 0x10 began 1 1", "bad touch id '0x10'"},
      {"0 touch 1.5 began 1 1", "bad touch id '1.5'"},
      {"0 tap inf 1", "bad position 'inf 1'"},
      {"0 tap 1 nan", "bad position '1 nan'"},
      {"0 move 1e39 1", "bad position '1e39 1'"},
      {"0 press 0x10 5", "bad position '0x10 5'"},
      {"0 axis Mouse X nan", "bad axis value 'nan'"},
      {"0 axis Mouse X -infinity", "bad axis value '-infinity'"},
      {"0 axis Mouse X 1e400", "bad axis value '1e400'"},
      {"0x10 quit", "bad time '0x10'"},
      {"inf quit", "bad time 'inf'"},
      {"1e400 quit", "bad time '1e400'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture log;
    ScriptedInput fresh;
    EXPECT_EQ(fresh.Parse(std::string("0 release\n") + c.line + "\n", "s.script"), 1);
    EXPECT_EQ(log.CountContaining(LogKind::ERROR, std::string("s.script:2: ") + c.error + "; line skipped"), 1);
    EXPECT_EQ(fresh.PendingCount(), 1u);
  }
  // The edges of what is accepted.
  ScriptedInput edges;
  // A touch id may be written 2.0 because its value is whole, while 1.5 above is refused. Both
  // ends of the 32-bit range, a leading plus and a negative exponent are accepted too.
  EXPECT_EQ(edges.Parse("0 touch 2147483647 began 1 1\n0 touch -2147483648 ended 1 1\n0 touch 2.0 began 1e38 -1e38\n"
                        "+0.5 axis Mouse X -3.5e-3\n"),
            0);
  EXPECT_EQ(edges.PendingCount(), 4u);
}

TEST_F(ScriptedInputTest, EchoedTokensAreCutAndTheirUnprintableBytesEscaped) {
  LogCapture log;
  const std::string longAction(1000, 'a');
  // A long token is cut to 40 bytes with its full length added, and bytes outside printable ASCII
  // are written as \x and two hex digits. Left raw, ESC [2J would clear a terminal that shows the
  // log.
  EXPECT_EQ(script->Parse("0 " + longAction + "\n0 jump\x01\x1b[2J\xff 1\n0 key \x7f\n"), 3);
  EXPECT_TRUE(log.Contains("unknown action '" + std::string(40, 'a') + "... (1000 bytes)'"));
  EXPECT_TRUE(log.Contains("unknown action 'jump\\x01\\x1b[2J\\xff'"));
  EXPECT_TRUE(log.Contains("unknown key '\\x7f'"));
  for (const LogEntry& e : log.Entries()) {
    EXPECT_LT(e.text.size(), 200u);
    // Holds for signed and unsigned char alike: a raw 0xff reads as -1 and fails the lower bound,
    // or as 255 and fails the upper one.
    for (char c : e.text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "a raw byte " << static_cast<int>(c) << " in " << e.text;
  }
}

TEST_F(ScriptedInputTest, ActionsOfOneTimeKeepTheOrderTheyWereAddedIn) {
  // Written in falling time order, with ties inside one script and across two.
  script->Parse("0.3 axis A 3\n0.2 axis B 1\n0.2 axis B 2\n0.1 axis A 1\n");
  script->Parse("0.2 axis B 3\n0.1 axis A 2\n");
  // Each write to an axis replaces the one before, so the value left after a step tells which
  // action ran last. At 0.1 the first script sets A to 1 and the second to 2, so 2 must remain; a
  // sort that reorders equal times could leave 1.
  world.Step();  // 0.1
  EXPECT_EQ(State().GetAxis("A"), 2.0f);
  world.Step();  // 0.2
  EXPECT_EQ(State().GetAxis("B"), 3.0f);
  world.Step();  // 0.3
  EXPECT_EQ(State().GetAxis("A"), 3.0f);
  EXPECT_EQ(script->PendingCount(), 0u);
}

TEST_F(ScriptedInputTest, ActionsRunWhenTheirUnscaledTimeComes) {
  world.GetClock().SetTimeScale(0.0f);  // scripts run on unscaled time
  script->Parse(
      "0.5 keydown w\n"
      "0.2 axis Mouse X 2\n"
      "0.8 key left shift\n"
      "1.0 quit\n");
  std::vector<std::pair<int, std::string>> seen;
  // The quit at 1.0 comes in the tenth step; the limit of 12 makes a script that never quits fail
  // the test instead of hanging it.
  for (int frame = 0; frame < 12 && !world.QuitRequested(); ++frame) {
    world.Step();
    if (State().GetKeyDown(KeyCode::W)) seen.emplace_back(frame, "w down");
    if (State().GetKeyDown(KeyCode::LEFT_SHIFT)) seen.emplace_back(frame, "shift down");
    if (State().GetKeyUp(KeyCode::LEFT_SHIFT)) seen.emplace_back(frame, "shift up");
    // The axis keeps its value in later frames, so seen.empty() limits this to the first sighting.
    // It works because the axis is due at 0.2, before the keys.
    if (State().GetAxis("Mouse X") == 2.0f && seen.empty()) seen.emplace_back(frame, "axis");
  }
  EXPECT_TRUE(world.QuitRequested());
  const float t = world.GetClock().UnscaledTime();
  EXPECT_NEAR(t, 1.0f, 1e-4f);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].second, "axis");
  EXPECT_EQ(seen[1].second, "w down");
  EXPECT_EQ(seen[2].second, "shift down");
  EXPECT_EQ(seen[3].second, "shift up");
  EXPECT_EQ(seen[3].first, seen[2].first + 1);  // a key is up the frame after it went down
  // keydown only presses, so W is held to the end, whereas key also released the shift one frame
  // later.
  EXPECT_TRUE(State().GetKey(KeyCode::W));
}

TEST_F(ScriptedInputTest, TapReleasesNextFrameAndTouchesArrive) {
  script->Parse("0 tap 5 6\n0 touch 2 began 50 60\n0.2 touch 2 ended 55 60\n");
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonDown(0));
  ASSERT_EQ(State().TouchCount(), 1);
  EXPECT_EQ(State().GetTouch(0).fingerId, 2);
  EXPECT_EQ(State().GetTouch(0).phase, TouchPhase::BEGAN);
  // This step reaches 0.2, where the touch ends, and is also the one after the tap, so the
  // button's release and the ended touch fall in the same frame.
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonUp(0));
  ASSERT_EQ(State().TouchCount(), 1);
  EXPECT_EQ(State().GetTouch(0).phase, TouchPhase::ENDED);
  world.Step();
  EXPECT_EQ(State().TouchCount(), 0);
}

TEST_F(ScriptedInputTest, ClickUsesTheLocatorAndReportsAMissingElement) {
  script->SetElementLocator([](std::string_view path) -> std::optional<Vector2> {
    if (path == "Canvas/Menu/Play Button") return Vector2(640.0f, 360.0f);
    return std::nullopt;
  });
  script->Parse("0 click Canvas/Menu/Play Button\n0.1 click Canvas/Nowhere\n");
  // Capturing starts after Parse, so the missing element was reported while stepping: a path is
  // looked up when its click is due, not when its line is read. Paths may hold spaces, as "Play
  // Button" does.
  LogCapture log;
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonDown(0));
  EXPECT_EQ(State().MousePosition(), Vector2(640.0f, 360.0f));
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonUp(0));
  EXPECT_TRUE(log.Contains("click: no UI element at 'Canvas/Nowhere'"));
  EXPECT_FALSE(State().GetMouseButtonDown(0));
}

TEST_F(ScriptedInputTest, AMissingFileIsAnError) {
  LogCapture log;
  EXPECT_FALSE(script->LoadFile("/nonexistent/dir/input.script"));
  EXPECT_EQ(log.Count(LogKind::ERROR), 1);
  const std::string path = ::testing::TempDir() + "/vorlat_input.script";
  {
    // The inner scope closes the stream, so the text is written out before LoadFile opens the
    // path.
    std::ofstream out(path);
    out << "0 press 1 2\n0.5 quit";  // no newline at the end
  }
  EXPECT_TRUE(script->LoadFile(path));
  EXPECT_EQ(script->PendingCount(), 2u);
  std::remove(path.c_str());
}

TEST_F(ScriptedInputTest, FilesThatAreNotShortRegularScriptsAreRefusedUnread) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vorlat_script_files";
  std::filesystem::create_directories(dir);
  const std::filesystem::path big = dir / "big.script";
  {
    std::ofstream out(big, std::ios::binary);
    const std::string line = "0 release\n";
    // Writes lines of 10 bytes until the limit is just passed: for 8 MiB, 8388608 bytes, that is
    // 838861 lines or 8388610 bytes. Every line is a valid action, so a pending count of 0 means
    // that none was queued before the refusal.
    for (std::size_t n = 0; n <= ScriptedInput::kMaxScriptBytes; n += line.size()) out << line;
  }
  struct Case {
    std::string path;
    const char* error;
  };
  // /dev/zero never reaches an end, so a loader that read first and checked the size later would
  // not return. The directory exists but is no regular file, and a missing path gets its own
  // message.
  const Case cases[] = {
      {"/dev/zero", "is not a regular file"},
      {dir.string(), "is not a regular file"},
      {big.string(), "is larger than 8 MiB"},
      {(dir / "missing.script").string(), "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    ScriptedInput fresh;
    EXPECT_FALSE(fresh.LoadFile(c.path));
    EXPECT_EQ(log.CountContaining(LogKind::ERROR, c.error), 1);
    EXPECT_EQ(fresh.PendingCount(), 0u);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
