// The virtual stick's axes for drags through scripted pointer input.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "GestureFixture.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "framework/ui/JoyStick.h"

namespace Daruvex::UI {
namespace {

using engine::Vector2;

// Plays presses, moves and touches at fixed times and compares the stick's knob and axes with
// values worked out by hand. MakeStick joins a panel, a knob and a drag source; Line and Run turn
// points into timed input, the source raises drag events, and the stick moves its knob and sets
// the axes from them. The axes are read through static calls, so sticks in one world share a
// single set. Within a test the script times must keep rising, because each Run goes on from the
// clock where the last one stopped.
struct Axes {
  float h = 0.0f;
  float rawH = 0.0f;
  float v = 0.0f;
  float rawV = 0.0f;
};
Axes ReadAxes() { return {JoyStick::GetAxisH(), JoyStick::GetRawAxisH(), JoyStick::GetAxisV(), JoyStick::GetRawAxisV()}; }

// Raw axes are exactly -1, 0 or 1, so they are compared without tolerance; the others come from a
// division.
void ExpectAxes(const Axes& got, const Axes& want) {
  EXPECT_NEAR(got.h, want.h, 1e-4f);
  EXPECT_EQ(got.rawH, want.rawH);
  EXPECT_NEAR(got.v, want.v, 1e-4f);
  EXPECT_EQ(got.rawV, want.rawV);
}

class JoyStickFixture : public GestureFixture {
 protected:
  // A 200 x 100 panel (move radius 50) whose centre is `centre` from the screen's, with a
  // 40 x 40 knob over its centre and the stick that joins them.
  // The panel takes the drags, unless they come from `source`.
  JoyStick& MakeStick(const std::string& name, Vector2 centre, Vector2 panelSize = Vector2(200.0f, 100.0f),
                      UIDragable* source = nullptr) {
    engine::ui::RectTransform& panel = MakeRect(name + "Panel", canvas.GetTransform(), centre, panelSize);
    if (source == nullptr) {
      panel.GetSceneObject().AddComponent<engine::ui::Image>();
      source = &panel.GetSceneObject().AddComponent<UIDragable>();
    }
    UIDragable& dragable = *source;
    // The knob starts as the panel's sibling; the stick takes it under the panel, so its anchored
    // position is then counted from the panel's centre.
    engine::ui::RectTransform& knob = MakeRect(name + "Knob", canvas.GetTransform(), centre, Vector2(40.0f));
    knob.GetSceneObject().AddComponent<engine::ui::Image>();
    engine::SceneObject& o = world.CreateObject(name);
    o.SetActive(false);  // its creation hook waits for the fields
    JoyStick& stick = o.AddComponent<JoyStick>();
    stick.dragable = &dragable;
    stick.panel = &panel;
    stick.slider = &knob;
    o.SetActive(true);
    return stick;
  }
  // A script line "T ACTION X Y" at a point relative to the screen's centre.
  static std::string Line(float t, const char* action, Vector2 p) {
    const Vector2 s = At(p.x, p.y);
    return fmt::format("{} {} {} {}\n", t, action, s.x, s.y);
  }
};

// The knob moves by the last point minus the first move, cut to a length of 50, and each axis is
// the knob's offset over 50. For Inside, (32, 10) - (12, 0) = (20, 10), so the axes are 0.4 and
// 0.2. The grab point does not enter the sum.
struct StickCase {
  const char* name;
  Vector2 grab;                // from the panel's centre
  std::vector<Vector2> moves;  // the first one crosses the drag threshold
  Vector2 knob;
  Axes axes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in StickCase's namespace;
// failures then print the case's name instead of its bytes.
void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class JoyStickTable : public JoyStickFixture, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoyStickTable, TheKnobFollowsTheDragWithinItsRadiusAndTheAxesFollowTheKnob) {
  const StickCase& c = GetParam();
  const Vector2 centre(-300.0f, -150.0f);
  JoyStick& stick = MakeStick("Stick", centre);
  EXPECT_EQ(stick.MoveRadius(), 50.0f);
  std::string script = Line(1.0f, "press", centre + c.grab);
  float t = 1.0f;
  for (const Vector2& m : c.moves) script += Line(t += 0.0625f, "move", centre + m);
  // The run ends four frames after the last move, with the pointer still down, so the knob is read
  // in mid-drag.
  Run(script, t + 0.0625f);
  const Vector2 knob = stick.slider->AnchoredPosition();
  EXPECT_NEAR(knob.x, c.knob.x, 1e-3f);
  EXPECT_NEAR(knob.y, c.knob.y, 1e-3f);
  ExpectAxes(ReadAxes(), c.axes);

  Run(fmt::format("{} release\n", t + 0.0625f), t + 0.25f);
  EXPECT_EQ(stick.slider->AnchoredPosition(), Vector2(0.0f));
  ExpectAxes(ReadAxes(), Axes{});
}

// The pull of (100, 100) keeps its direction when cut to length 50, which leaves 50 / sqrt(2) on
// each side and axes of about 0.707; the raw axes still read 1.
constexpr float kDiagonal = 50.0f / 1.41421356f;  // 35.36
INSTANTIATE_TEST_SUITE_P(
    Gestures, JoyStickTable,
    ::testing::Values(
        StickCase{"Centre", {0, 0}, {{12, 0}}, {0, 0}, {0, 0, 0, 0}},
        StickCase{"Inside", {0, 0}, {{12, 0}, {32, 10}}, {20, 10}, {0.4f, 1, 0.2f, 1}},
        StickCase{"RightEdge", {0, 0}, {{12, 0}, {92, 0}}, {50, 0}, {1, 1, 0, 0}},
        StickCase{"LeftEdge", {0, 0}, {{-12, 0}, {-92, 0}}, {-50, 0}, {-1, -1, 0, 0}},
        StickCase{"TopEdge", {0, 0}, {{0, 12}, {0, 92}}, {0, 50}, {0, 0, 1, 1}},
        StickCase{"BottomEdge", {0, 0}, {{0, -12}, {0, -92}}, {0, -50}, {0, 0, -1, -1}},
        StickCase{"BeyondTheRadiusDiagonally",
                  {0, 0},
                  {{12, 12}, {112, 112}},
                  {kDiagonal, kDiagonal},
                  {kDiagonal / 50, 1, kDiagonal / 50, 1}},
        // Grabbed off the knob's centre, the knob keeps its distance to the finger.
        StickCase{"GrabbedOffCentre", {30, 20}, {{42, 20}, {52, 20}}, {10, 0}, {0.2f, 1, 0, 0}}),
    [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

TEST_F(JoyStickFixture, WithTwoSticksTheLastDraggedWinsAndEndingEitherZeroesAll) {
  MakeStick("Left", Vector2(-300.0f, 0.0f));
  MakeStick("Right", Vector2(300.0f, 0.0f));
  auto touch = [](float t, int id, const char* phase, Vector2 p) {
    const Vector2 s = At(p.x, p.y);
    return fmt::format("{} touch {} {} {} {}\n", t, id, phase, s.x, s.y);
  };
  Run(touch(1.0f, 1, "began", {-300, 0}) + touch(1.0625f, 1, "moved", {-288, 0}) +
          touch(1.125f, 1, "moved", {-268, 0}),
      1.15f);
  ExpectAxes(ReadAxes(), {0.4f, 1, 0, 0});
  Run(touch(1.1875f, 2, "began", {300, 0}) + touch(1.25f, 2, "moved", {300, 12}) +
          touch(1.3125f, 2, "moved", {300, 112}),
      1.33f);
  // The second stick writes both axes, so the first one's 0.4 is gone although its finger is still
  // down; 100 up is cut to 50, which gives 1.
  ExpectAxes(ReadAxes(), {0, 0, 1, 1});
  Run(touch(1.375f, 1, "ended", {-268, 0}), 1.4f);  // the other stick is still held
  ExpectAxes(ReadAxes(), Axes{});
}

TEST_F(JoyStickFixture, APanelWithoutSizeKeepsTheAxesAtZero) {
  // A pad beside the panel takes the drags: a panel without size has no area to be hit.
  UIDragable& pad = MakeGraphic("Pad", canvas.GetTransform(), Vector2(0.0f), Vector2(200.0f))
                        .GetSceneObject()
                        .AddComponent<UIDragable>();
  // Capturing has to start before MakeStick, because the message is logged while the stick is
  // created.
  engine::LogCapture log;
  JoyStick& stick = MakeStick("Flat", Vector2(300.0f, 0.0f), Vector2(0.0f, 100.0f), &pad);
  EXPECT_TRUE(log.Contains("JoyStick 'Flat': the panel has no size"));
  int drags = 0;
  pad.onDragging.AddListener([&](engine::SceneObject*, Vector2) { ++drags; });
  Run("1 press 640 360\n1.0625 move 660 370\n1.125 move 700 400\n", 1.2f);
  // Shows that the drags did arrive; without it the zero axes would prove nothing.
  EXPECT_EQ(drags, 2);
  const Axes a = ReadAxes();
  // Dividing a zero offset by a radius of 0 would give NaN.
  EXPECT_FALSE(std::isnan(a.h) || std::isnan(a.v));
  ExpectAxes(a, Axes{});
  EXPECT_EQ(stick.slider->AnchoredPosition(), Vector2(0.0f));
}

TEST_F(JoyStickFixture, MissingPartsAreReportedAndTheStickStaysAtRest) {
  engine::LogCapture log;
  engine::SceneObject& o = world.CreateObject("Loose");
  // The object is active, so the hook runs inside AddComponent, before any field could be set.
  o.AddComponent<JoyStick>();
  EXPECT_TRUE(log.Contains("JoyStick 'Loose': no dragable"));
  EXPECT_TRUE(log.Contains("JoyStick 'Loose': needs a panel and a slider"));
  ExpectAxes(ReadAxes(), Axes{});
}

TEST_F(JoyStickFixture, ADestroyedStickLeavesItsDragSource) {
  JoyStick& stick = MakeStick("Stick", Vector2(0.0f));
  UIDragable& source = *stick.dragable;
  EXPECT_EQ(source.onDragging.ListenerCount(), 1);
  world.Destroy(stick.GetSceneObject());
  world.Step();
  EXPECT_EQ(source.onDragBegin.ListenerCount(), 0);
  EXPECT_EQ(source.onDragging.ListenerCount(), 0);
  EXPECT_EQ(source.onDragEnd.ListenerCount(), 0);
  // A stick still listening would show 40 / 50 = 0.8 here.
  Run("1 press 640 360\n1.0625 move 660 360\n1.125 move 700 360\n", 1.2f);  // drags reach nobody
  ExpectAxes(ReadAxes(), Axes{});
}

TEST_F(JoyStickFixture, AStickFromADocumentIsJoinedBeforeItsCreationHook) {
  engine::TypeRegistry types;
  engine::ui::RegisterUiTypes(types);
  RegisterFrameworkUiTypes(types);
  // The stick on the root names children that come later in the document, so its references can be
  // joined only after those are built.
  const engine::Json doc = engine::Json::parse(R"({"root": {"name": "Stick",
    "components": [{"type": "RectTransform"},
                   {"type": "Daruvex.UI.JoyStick", "fields": {"dragable": "Panel", "panel": "Panel", "slider": "Knob"}}],
    "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 120, "y": 80}}},
                                       {"type": "Image"}, {"type": "Daruvex.UI.UIDragable"}]},
      {"name": "Knob", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 30, "y": 30}}},
                                      {"type": "Image"}]}]}})");
  engine::DocumentBuilder builder(world, types);
  engine::SceneObject* root = builder.BuildTemplate(doc, "Stick.json", &canvas.GetTransform());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(builder.ErrorCount(), 0);
  JoyStick* stick = root->GetComponent<JoyStick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->MoveRadius(), 40.0f);
  EXPECT_EQ(stick->slider->GetTransform().Parent(), &stick->panel->GetTransform());
  Run("1 press 640 360\n1.0625 move 652 360\n1.125 move 672 360\n", 1.2f);
  // The 120 x 80 panel gives a radius of 40, half its shorter side, and 672 - 652 = 20 is half of
  // that.
  ExpectAxes(ReadAxes(), {0.5f, 1, 0, 0});
}

}  // namespace
}  // namespace Daruvex::UI
