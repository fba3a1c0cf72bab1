// Drags, drags in a rectangle's space and pass-through, through scripted pointer input.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "GestureFixture.h"
#include "engine/math/Quaternion.h"
#include "framework/ui/Dragable.h"
#include "framework/ui/PassPointerEvent.h"
#include "framework/ui/UIDragable.h"

namespace Daruvex::UI {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::EventLog;
using engine::ui::KindBit;
using engine::ui::PointerEventKind;

// A drag may have no object under the pointer, so null is written as "none" instead of being
// dereferenced.
std::string Name(const SceneObject* o) { return o != nullptr ? o->Name() : "none"; }

// Writes "begin x,y", "drag OVER x,y" and "end OVER x,y" for the dragable's events.
void Listen(Dragable& d, EventLog& log) {
  // The listeners hold log by reference, so it must still exist whenever the dragable raises an
  // event. Whole coordinates print without a decimal point, which is why the expected strings read
  // "15" beside "7.5".
  d.onDragBegin.AddListener([&log](Vector2 p) { log.push_back(fmt::format("begin {},{}", p.x, p.y)); });
  d.onDragging.AddListener(
      [&log](SceneObject* o, Vector2 p) { log.push_back(fmt::format("drag {} {},{}", Name(o), p.x, p.y)); });
  d.onDragEnd.AddListener(
      [&log](SceneObject* o, Vector2 p) { log.push_back(fmt::format("end {} {},{}", Name(o), p.x, p.y)); });
}

// One row of the table: a pointer script and the full log it must give. An empty list means that
// the gesture never becomes a drag.
struct DragCase {
  const char* name;
  const char* script;
  EventLog expected;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragTable : public GestureFixture, public ::testing::WithParamInterface<DragCase> {};

// Item is 400 pixels wide about the screen's centre, so it spans x 440 to 840, and Other is
// centred on x 1040. A move to (648, 364) is about 8.9 pixels from the press and starts nothing;
// one to (652, 360) is 12 away and reports begin and the first drag together, at the pointer's
// position and not at the press.
TEST_P(DragTable, ReportsScreenPositionsOncePastTheThreshold) {
  Dragable& d = MakeGraphic("Item", canvas.GetTransform(), Vector2(0.0f), Vector2(400.0f))
                    .GetSceneObject()
                    .AddComponent<Dragable>();
  MakeGraphic("Other", canvas.GetTransform(), Vector2(400.0f, 0.0f));
  EventLog log;
  Listen(d, log);
  Run(GetParam().script, 2.0f);
  EXPECT_EQ(log, GetParam().expected);
}

// The threshold is 10 pixels from the press.
INSTANTIATE_TEST_SUITE_P(
    Gestures, DragTable,
    ::testing::Values(
        DragCase{"BelowTheThreshold", "1 press 640 360\n1.0625 move 646 360\n1.125 move 648 364\n1.1875 release", {}},
        DragCase{"AboveTheThreshold",
                 "1 press 640 360\n1.0625 move 652 360\n1.125 move 700 380\n1.1875 release",
                 {"begin 652,360", "drag Item 652,360", "drag Item 700,380", "end Item 700,380"}},
        DragCase{"OntoAnotherElement",
                 "1 press 640 360\n1.0625 move 660 360\n1.125 move 1040 360\n1.1875 release",
                 {"begin 660,360", "drag Item 660,360", "drag Other 1040,360", "end Other 1040,360"}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

class UIDragableTest : public GestureFixture {
 protected:
  // The default place is the screen's centre, where kDrag presses, and a pad of 200 pixels still
  // holds the pointer at the end of that drag.
  UIDragable& MakeDragable(Vector2 at = Vector2(0.0f)) {
    return MakeGraphic("Pad", canvas.GetTransform(), at, Vector2(200.0f)).GetSceneObject().AddComponent<UIDragable>();
  }
  // Relative to the press, the drag goes 15 pixels right, then to 30 right and 30 up. The expected
  // positions below derive from these two offsets.
  static constexpr const char* kDrag = "1 press 640 360\n1.0625 move 655 360\n1.125 move 670 390\n1.1875 release";
};

TEST_F(UIDragableTest, WithoutARectPositionsAreInTheNearestCanvasAndItsRectIsKept) {
  canvas.scaleFactor = 2.0f;  // canvas units are two pixels
  canvas.UpdatePlacement();
  UIDragable& d = MakeDragable();
  EventLog log;
  Listen(d, log);
  Run(kDrag, 2.0f);
  // From the canvas centre, 15 pixels at two pixels a unit give 7.5, and (30, 30) gives (15, 15).
  EXPECT_EQ(log, (EventLog{"begin 7.5,0", "drag Pad 7.5,0", "drag Pad 15,15", "end Pad 15,15"}));
  // The test never sets rect, so this shows that the canvas found for the conversion is stored
  // there.
  EXPECT_EQ(d.rect.Get(), &canvas.GetRectTransform());
}

// The frame's centre is at pixel (740, 410). The pointer at (655, 360) is therefore (-85, -50) in
// its space, and (670, 390) is (-70, -20).
TEST_F(UIDragableTest, PositionsInTheGivenRectAndTheScreenWhereTheyCannotBeConverted) {
  UIDragable& d = MakeDragable();
  engine::ui::RectTransform& frame = MakeRect("Frame", canvas.GetTransform(), Vector2(100.0f, 50.0f));
  d.rect = &frame;
  EventLog log;
  Listen(d, log);
  Run(kDrag, 1.25f);
  EXPECT_EQ(log, (EventLog{"begin -85,-50", "drag Pad -85,-50", "drag Pad -70,-20", "end Pad -70,-20"}));
  // Turned edge-on, the frame's plane holds no screen point: screen positions are reported.
  log.clear();
  frame.GetTransform().SetRotation(engine::Euler(engine::Vector3(0.0f, 90.0f, 0.0f)));
  // Script times continue on the same clock, so this second drag starts after the first run's end
  // at 1.25. Its single move causes both the begin and the drag.
  Run("2 press 640 360\n2.0625 move 655 360\n2.125 release", 2.25f);
  EXPECT_EQ(log, (EventLog{"begin 655,360", "drag Pad 655,360", "end Pad 655,360"}));
}

// Corner is a decoy. It covers the pixels around (40, 30), so local points such as (15, 0) or (30,
// 30), if taken for screen positions, would hit it and put a "Corner" entry in the log. The
// pointer must find the receiver while the event carries the converted point.
TEST_F(UIDragableTest, PassedDragsGoToWhatIsUnderTheFingerAndCarryTheLocalPoint) {
  EventLog log;
  std::vector<Vector2> positions;
  const std::uint32_t drags =
      KindBit(PointerEventKind::BEGIN_DRAG) | KindBit(PointerEventKind::DRAG) | KindBit(PointerEventKind::END_DRAG);
  Receiver("Beneath", log, Vector2(0.0f), Vector2(200.0f), drags).positions = &positions;
  // Where the local points would land on the screen, near the bottom-left corner.
  Receiver("Corner", log, Vector2(-600.0f, -330.0f), Vector2(100.0f), drags);
  UIDragable& d = MakeDragable();
  d.passEvent = true;
  Run(kDrag, 2.0f);
  EXPECT_EQ(log, (EventLog{"Beneath:BEGIN_DRAG", "Beneath:DRAG", "Beneath:DRAG", "Beneath:END_DRAG"}));
  EXPECT_EQ(positions, (std::vector<Vector2>{{15.0f, 0.0f}, {15.0f, 0.0f}, {30.0f, 30.0f}, {30.0f, 30.0f}}));
}

// A PassPointerEvent on A over B forwards only the kinds whose flags are set, each to B once for
// every time A gets it; with a target only there.
struct PassCase {
  const char* name;
  // A pointer to member lets each row name the flag to set. When it is null the test returns
  // before it uses kind.
  bool PassPointerEvent::*flag;  // null: every flag off
  PointerEventKind kind;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class PassTable : public GestureFixture, public ::testing::WithParamInterface<PassCase> {
 protected:
  // A tap and a drag on A, a drag from a source beside it dropped on A, a scroll, then the
  // mouse leaves.
  void Gestures() {
    EventLog sourceLog;
    Receiver("Source", sourceLog, Vector2(-400.0f, 0.0f));
    // Source is centred on pixel 240, so the third gesture begins there and its release over A
    // gives the drop.
    Run("1 tap 640 360\n"
        "1.25 press 640 360\n1.3125 move 660 360\n1.375 move 680 370\n1.4375 release\n"
        "1.5 press 240 360\n1.5625 move 260 360\n1.625 move 640 360\n1.6875 release",
        1.75f);
    // The wheel step is fed in directly, at pixel (680, 370), which is still over A.
    events->ProcessPointer(engine::ui::kMousePointerId, false, At(40, 10), false, false, false, Vector2(0.0f, 1.0f));
    Run("1.75 move 10 10", 2.0f);
  }
  // Keeps the entries that match the whole "name:KIND" text, in their order.
  static EventLog Only(const EventLog& log, const std::string& name, PointerEventKind kind) {
    EventLog out;
    for (const std::string& e : log) {
      if (e == name + ":" + ToString(kind)) out.push_back(e);
    }
    return out;
  }
  // Replaces what precedes the colon, so "A:CLICK" becomes "B:CLICK". The log is taken by value,
  // which leaves the caller's copy unchanged; each entry must contain a colon, or substr throws.
  static EventLog Renamed(EventLog log, const std::string& to) {
    for (std::string& e : log) e = to + e.substr(e.find(':'));
    return log;
  }
};

TEST_P(PassTable, ForwardsExactlyTheFlaggedKind) {
  const PassCase& c = GetParam();
  EventLog aLog;
  EventLog bLog;
  EventLog cLog;
  Receiver("C", cLog, Vector2(0.0f), Vector2(300.0f));
  Receiver("B", bLog, Vector2(0.0f), Vector2(300.0f));
  // A is made last so that it lies over B and C, which have the same place and size.
  engine::ui::Recorder& a = Receiver("A", aLog, Vector2(0.0f), Vector2(300.0f));
  PassPointerEvent& pass = a.GetSceneObject().AddComponent<PassPointerEvent>();
  if (c.flag != nullptr) pass.*c.flag = true;
  Gestures();
  if (c.flag == nullptr) {
    EXPECT_TRUE(bLog.empty());
    EXPECT_TRUE(cLog.empty());
    return;
  }
  const EventLog got = Only(aLog, "A", c.kind);
  // Without this check, a gesture that never reached A would compare empty logs and pass.
  ASSERT_FALSE(got.empty());
  // B's log is compared unfiltered, so one forwarded event of another kind fails the test. The
  // expected count comes from what A itself received.
  EXPECT_EQ(bLog, Renamed(got, "B"));
  EXPECT_EQ(cLog, Renamed(got, "C"));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PassTable,
    ::testing::Values(PassCase{"NoFlag", nullptr, PointerEventKind::CLICK},
                      PassCase{"Enter", &PassPointerEvent::passPointerEnter, PointerEventKind::ENTER},
                      PassCase{"Down", &PassPointerEvent::passPointerDown, PointerEventKind::DOWN},
                      PassCase{"Up", &PassPointerEvent::passPointerUp, PointerEventKind::UP},
                      PassCase{"Click", &PassPointerEvent::passPointerClick, PointerEventKind::CLICK},
                      PassCase{"BeginDrag", &PassPointerEvent::passBeginDrag, PointerEventKind::BEGIN_DRAG},
                      PassCase{"Drag", &PassPointerEvent::passDrag, PointerEventKind::DRAG},
                      PassCase{"EndDrag", &PassPointerEvent::passEndDrag, PointerEventKind::END_DRAG},
                      PassCase{"Drop", &PassPointerEvent::passDrop, PointerEventKind::DROP},
                      PassCase{"Scroll", &PassPointerEvent::passScroll, PointerEventKind::SCROLL}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

// The tap lands on A, B and C but not on Away, which spans x 890 to 990. With no target both
// receivers beneath get the click, the upper one, B, first.
TEST_F(GestureFixture, PassPointerEventWithATargetForwardsOnlyToItWhenItIsUnderThePointer) {
  EventLog log;
  const std::uint32_t click = KindBit(PointerEventKind::CLICK);
  SceneObject& c = Receiver("C", log, Vector2(0.0f), Vector2(100.0f), click).GetSceneObject();
  Receiver("B", log, Vector2(0.0f), Vector2(100.0f), click);
  engine::ui::Recorder& away = Receiver("Away", log, Vector2(300.0f, 0.0f), Vector2(100.0f), click);
  PassPointerEvent& pass = MakeGraphic("A", canvas.GetTransform()).GetSceneObject().AddComponent<PassPointerEvent>();
  pass.passPointerClick = true;
  struct Case {
    SceneObject* target;
    EventLog expected;
  };
  // The null target comes last, which also checks that clearing the field ends the restriction set
  // by the earlier cases.
  const Case cases[] = {{&c, {"C:CLICK"}}, {&away.GetSceneObject(), {}}, {nullptr, {"B:CLICK", "C:CLICK"}}};
  float t = 1.0f;
  for (const Case& k : cases) {
    log.clear();
    pass.target = k.target;
    Run(fmt::format("{} tap 640 360", t), t + 0.25f);
    EXPECT_EQ(log, k.expected) << Name(k.target);
    // The clock runs on between cases, so each tap needs a later time: 1, 1.5, then 2.
    t += 0.5f;
  }
}

}  // namespace
}  // namespace Daruvex::UI
