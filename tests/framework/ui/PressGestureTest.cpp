// Click, double click and long press through scripted pointer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GestureFixture.h"
#include "framework/ui/Clickable.h"
#include "framework/ui/DoubleClickable.h"
#include "framework/ui/LongPressable.h"

namespace Daruvex::UI {
namespace {

using engine::ui::EventLog;
using engine::ui::KindBit;
using engine::ui::PointerEventKind;

// Passed to `Receiver` as the set of events to record, so the presses and releases that make up
// each tap stay out of the log.
constexpr std::uint32_t kClick = KindBit(PointerEventKind::CLICK);

// The receivers are made before A and so lie beneath it, the latest on top: a passed click is
// expected to reach B before C.
TEST_F(GestureFixture, AClickRaisesOnClickThenReachesTheReceiversBeneathOnlyWithPassEvent) {
  EventLog log;
  Receiver("C", log, engine::Vector2(0.0f), engine::Vector2(100.0f), kClick);
  Receiver("B", log, engine::Vector2(0.0f), engine::Vector2(100.0f), kClick);
  Clickable& a = MakeGraphic("A", canvas.GetTransform()).GetSceneObject().AddComponent<Clickable>();
  a.onClick.AddListener([&] { log.push_back("A:onClick"); });
  struct Case {
    bool passEvent;
    EventLog expected;
  };
  const Case cases[] = {
      {false, {"A:onClick"}},
      {true, {"A:onClick", "B:CLICK", "C:CLICK"}},  // its own work first, each beneath once
  };
  // Both cases play on one fixture whose clock only runs forward, so each tap needs a later time
  // than the last: 1.0 s run to 1.25 s, then 1.5 s run to 1.75 s.
  float t = 1.0f;
  for (const Case& c : cases) {
    // The receivers and the listener keep writing to this same log, so it is emptied for each case
    // instead of being replaced.
    log.clear();
    a.passEvent = c.passEvent;
    Run(std::to_string(t) + " tap 640 360", t + 0.25f);
    EXPECT_EQ(log, c.expected) << "passEvent " << c.passEvent;
    t += 0.5f;
  }
}

// Times are on the 1/64 s frame grid.
struct DoubleClickCase {
  const char* name;
  // One action per line, each led by its time in seconds; the touch lines also carry a finger
  // number and a phase.
  const char* script;
  int doubleClicks;
  float firstTimeAfter;  // the first press time left recorded
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would show the case as raw bytes.
void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickTable : public GestureFixture, public ::testing::WithParamInterface<DoubleClickCase> {};

// The final recorded time tells apart cases that raise nothing: 0 means no press is pending, any
// other value is the press a later one would be paired with.
TEST_P(DoubleClickTable, NeedsTwoPressesWithinTheWindowWithoutLeaving) {
  const DoubleClickCase& c = GetParam();
  DoubleClickable& d = MakeGraphic("D", canvas.GetTransform()).GetSceneObject().AddComponent<DoubleClickable>();
  int count = 0;
  d.onDoubleClick.AddListener([&] { ++count; });
  Run(c.script, 2.0f);
  EXPECT_EQ(count, c.doubleClicks);
  // Exact comparison works because multiples of 1/64 have exact binary forms: 1.1875 is 76/64.
  EXPECT_EQ(d.FirstClickTime(), c.firstTimeAfter);
}

// Presses 0.375 s apart count as a double click and presses 0.4375 s apart do not; the late one
// leaves 0 recorded and does not start a new pair. In the two cases that leave the element, the
// presses are only 0.1875 s apart, so it is the leave that discards the first, and the second is
// recorded in its place as 1.1875. The names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, DoubleClickTable,
    ::testing::Values(
        DoubleClickCase{"PressesWithinTheWindow",
                        "1 press 640 360\n1.0625 release\n1.375 press 640 360\n1.4375 release", 1, 0.0f},
        DoubleClickCase{"PressesOutsideTheWindow",
                        "1 press 640 360\n1.0625 release\n1.4375 press 640 360\n1.5 release", 0, 0.0f},
        DoubleClickCase{"OnePressKeepsItsTime", "1 press 640 360\n1.0625 release", 0, 1.0f},
        DoubleClickCase{"TheMouseLeavesBetween",
                        "1 press 640 360\n1.0625 release\n1.09375 move 10 10\n1.125 move 640 360\n"
                        "1.1875 press 640 360\n1.25 release",
                        0, 1.1875f},
        // Every lifted finger also leaves the element: a double tap still counts.
        DoubleClickCase{"ADoubleTap",
                        "1 touch 1 began 640 360\n1.0625 touch 1 ended 640 360\n"
                        "1.1875 touch 1 began 640 360\n1.25 touch 1 ended 640 360",
                        1, 0.0f},
        DoubleClickCase{"AFingerSlidesOffBetween",
                        "1 touch 1 began 640 360\n1.0625 touch 1 moved 10 10\n1.09375 touch 1 ended 10 10\n"
                        "1.1875 touch 1 began 640 360\n1.25 touch 1 ended 640 360",
                        0, 1.1875f}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return std::string(info.param.name); });

// Both gestures use a press time of 0 to mean that nothing is pressed, so a press made while the
// clock reads 0 cannot be told from none. Were it remembered, the second press 0.1875 s later
// would complete a double click.
TEST_F(GestureFixture, APressAtTheSceneClocksZeroCountsAsNoPress) {
  DoubleClickable& d = MakeGraphic("D", canvas.GetTransform()).GetSceneObject().AddComponent<DoubleClickable>();
  LongPressable& l = d.GetSceneObject().AddComponent<LongPressable>();
  int doubles = 0;
  d.onDoubleClick.AddListener([&] { ++doubles; });
  ASSERT_EQ(script->Parse("0 press 640 360\n0.0625 release\n0.1875 press 640 360\n0.25 release"), 0);
  world.Step(0.0f);  // a first frame on which the clock still reads 0
  EXPECT_EQ(Now(), 0.0f);
  EXPECT_EQ(d.FirstClickTime(), 0.0f);
  EXPECT_EQ(l.PressDownTime(), 0.0f);
  // The empty script adds no input; this plays on what was parsed above, up to just past the
  // release at 0.25 s.
  Run("", 0.3f);
  EXPECT_EQ(doubles, 0);  // the second press was taken as the first
  EXPECT_EQ(d.FirstClickTime(), 0.1875f);
}

struct LongPressCase {
  const char* name;
  const char* script;
  // How many times `onLongPressing` is raised, once per frame from the 39th to the 63rd: 64 - 39 =
  // 25.
  int pressingFrames;
  // Seconds held, as passed to `onLongPressed`; an empty list means the event must not be raised.
  std::vector<float> pressed;
  std::vector<float> aborted;
};

void PrintTo(const LongPressCase& c, std::ostream* os) { *os << c.name; }

class LongPressTable : public GestureFixture, public ::testing::WithParamInterface<LongPressCase> {};

// A long press ends in exactly one of two ways, released or aborted, and a press given up before
// the minimum time raises none of the three events. In HeldThenLeft the release at 2.5 s adds
// nothing, since leaving at 2 s has already ended the press.
TEST_P(LongPressTable, RaisesWhileHeldThenOnReleaseOrAbortWhenLeft) {
  const LongPressCase& c = GetParam();
  LongPressable& l = MakeGraphic("L", canvas.GetTransform()).GetSceneObject().AddComponent<LongPressable>();
  std::vector<float> pressing;
  std::vector<float> pressed;
  std::vector<float> aborted;
  l.onLongPressing.AddListener([&](float s) { pressing.push_back(s); });
  l.onLongPressed.AddListener([&](float s) { pressed.push_back(s); });
  l.onLongPressAbort.AddListener([&](float s) { aborted.push_back(s); });
  Run(c.script, 3.0f);
  ASSERT_EQ(static_cast<int>(pressing.size()), c.pressingFrames);
  if (!pressing.empty()) {
    // The argument is the time held so far: 39/64 = 0.609375 s is the first frame past 0.6 s, and
    // 63/64 = 0.984375 s the last before the press is cleared.
    EXPECT_EQ(pressing.front(), 39 * kFrame);
    EXPECT_EQ(pressing.back(), 63 * kFrame);
  }
  EXPECT_EQ(pressed, c.pressed);
  EXPECT_EQ(aborted, c.aborted);
  // Every way out, early or late, must put the time back to 0, or the element would still count as
  // held.
  EXPECT_EQ(l.PressDownTime(), 0.0f);
}

// 0.6 s is 38.4 frames: the first frame held long enough is the 39th after the press, and the
// release or the leave on the 64th clears the press before that frame's step.
INSTANTIATE_TEST_SUITE_P(
    Gestures, LongPressTable,
    ::testing::Values(LongPressCase{"HeldThenReleased", "1 press 640 360\n2 release", 64 - 39, {1.0f}, {}},
                      LongPressCase{"HeldThenLeft", "1 press 640 360\n2 move 10 10\n2.5 release", 64 - 39, {}, {1.0f}},
                      LongPressCase{"ReleasedEarly", "1 press 640 360\n1.5 release", 0, {}, {}},
                      LongPressCase{"LeftEarly", "1 press 640 360\n1.5 move 10 10\n2 release", 0, {}, {}}),
    [](const ::testing::TestParamInfo<LongPressCase>& info) { return std::string(info.param.name); });

TEST_F(GestureFixture, PressGesturesPassTheirEventsBeneathAfterTheirOwnStep) {
  EventLog log;
  // EXIT is included so that an exit wrongly passed to B would show up in the log.
  const std::uint32_t press = KindBit(PointerEventKind::DOWN) | KindBit(PointerEventKind::UP) |
                              KindBit(PointerEventKind::EXIT);
  Receiver("B", log, engine::Vector2(0.0f), engine::Vector2(100.0f), press);
  engine::SceneObject& top = MakeGraphic("A", canvas.GetTransform()).GetSceneObject();
  DoubleClickable& d = top.AddComponent<DoubleClickable>();
  // Both gestures sit on one object and receive the same events. The double-clickable is added
  // first, which is why B hears the release before `onLongPressed` is raised.
  LongPressable& l = top.AddComponent<LongPressable>();
  d.passEvent = true;
  d.onDoubleClick.AddListener([&] { log.push_back("A:onDoubleClick"); });
  // Short enough for the second press, held from 1.125 s to 1.25 s, to count as long while it also
  // completes the double click.
  l.minPressingSeconds = 0.0625f;
  l.onLongPressed.AddListener([&](float) { log.push_back("A:onLongPressed"); });
  Run("1 tap 640 360\n1.125 press 640 360\n1.25 release\n1.3125 move 10 10", 1.5f);
  // Only the double-clickable passes: B gets each event once, after its step. The exit goes to
  // what lies under the pointer where it is now, which is nothing.
  EXPECT_EQ(log, (EventLog{"B:DOWN", "B:UP", "B:DOWN", "A:onDoubleClick", "B:UP", "A:onLongPressed"}));
}

}  // namespace
}  // namespace Daruvex::UI
