/*
 * Runs ImmediateGui inside a World: components draw in OnGui, World::Step runs the pass, and the
 * recorder held by GuiSystem keeps what was drawn for the tests to read. Input goes the other way:
 * a press, drag or scroll given to the recorder is answered by the matching GUI call during the
 * next Step, and the component has to store the result. Two tests stand outside this pattern, one
 * making calls with no pass running and one leaving its scopes unbalanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/math/Matrix4x4.h"

namespace {

using engine::Color;
using engine::GuiRecordKind;
using engine::ImmediateGui;
using engine::Rect;
using engine::Vector2;

// A collapsible, draggable window in the way the debug overlays draw theirs.
class DebugWindow : public engine::Component {
 public:
  void OnGui() override {
    ImmediateGui::SetBackgroundColor(Color::Yellow());
    ImmediateGui::SetContentColor(Color::White());
    ImmediateGui::BeginArea(rect);
    // The id tells the states apart, 1 open and 0 collapsed, both for Body and for FindWindow in
    // the tests. Body swaps the width and height of the same rect that is assigned here, so the
    // new size lasts only if the returned rect carries it or Body runs after the assignment.
    rect = ImmediateGui::Window(collapsed ? 0 : 1, rect, [this](int id) { Body(id); }, "Stats");
    ImmediateGui::EndArea();
  }
  void Body(int id) {
    if (ImmediateGui::LayoutButton(collapsed ? "+" : "-")) {
      collapsed = !collapsed;
      // The two sizes trade places: 500 x 400 goes into collapsedSize and 50 x 50 into rect, so a
      // second press brings the open size back. The position is left alone.
      std::swap(rect.width, collapsedSize.x);
      std::swap(rect.height, collapsedSize.y);
    }
    // The id was chosen before the button was answered, so in the pass of the press the lines are
    // still drawn; testing collapsed here would drop them one pass earlier.
    if (id == 1) {
      // The scroll position lives in this component: the old one goes in and the current one comes
      // out. Without storing the result a scroll would be lost by the next pass.
      scroll = ImmediateGui::BeginScrollView(scroll);
      for (const auto& line : lines) {
        engine::GuiTextStyle style;
        // With position 0, rfind can match only at the start, so this is a prefix test: "error: no
        // player" turns red, a line with "error" further in stays white.
        style.textColor = line.rfind("error", 0) == 0 ? Color::Red() : Color::White();
        ImmediateGui::LayoutLabel(line, style);
      }
      ImmediateGui::EndScrollView();
    }
    ImmediateGui::DragWindow();
  }

  Rect rect{0.0f, 0.0f, 500.0f, 400.0f};
  Vector2 collapsedSize{50.0f, 50.0f};
  bool collapsed = false;
  Vector2 scroll{0.0f, 0.0f};
  std::vector<std::string> lines{"fps: 60", "error: no player"};
};

class Gui : public ::testing::Test {
 protected:
  Gui() { engine::GuiSystem::Of(world); }
  engine::GuiRecorder& Recorder() { return *engine::GuiSystem::Of(world).Recorder(); }

  engine::World world;
  // Must stay below world, since members are built in the order of their declaration and this
  // initializer already creates an object in it. The component therefore exists before the
  // constructor body asks for the GuiSystem.
  DebugWindow& window = world.CreateObject("stats").AddComponent<DebugWindow>();
};

TEST_F(Gui, AWindowsLabelsAreReadableFromTheRecorderAfterTheGuiPass) {
  world.Step();
  const engine::GuiPass& pass = Recorder().LastPass();
  EXPECT_EQ(pass.frame, 1);
  const engine::GuiWindowRecord* w = pass.FindWindow(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->title, "Stats");
  EXPECT_EQ(w->rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
  EXPECT_TRUE(w->draggable);
  const auto labels = pass.Labels(1);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->text, "fps: 60");
  EXPECT_EQ(labels[0]->color, Color::White());
  EXPECT_EQ(labels[1]->text, "error: no player");
  EXPECT_EQ(labels[1]->color, Color::Red());
  EXPECT_GT(labels[1]->rect.y, labels[0]->rect.y);  // laid out one below the other
  EXPECT_TRUE(labels[0]->laidOut);
  ASSERT_NE(pass.FindButton("-"), nullptr);
}

TEST_F(Gui, APressedButtonCollapsesTheWindowAndASecondPressRestoresIt) {
  world.Step();
  Recorder().PressButton("-", 1);
  world.Step();
  EXPECT_TRUE(window.collapsed);
  EXPECT_EQ(window.rect, Rect(0.0f, 0.0f, 50.0f, 50.0f));
  // The step with the press still drew the window under id 1. Only this one draws it under id 0,
  // with the button now reading "+".
  world.Step();
  const engine::GuiPass& collapsed = Recorder().LastPass();
  EXPECT_EQ(collapsed.FindWindow(1), nullptr);
  ASSERT_NE(collapsed.FindWindow(0), nullptr);
  EXPECT_TRUE(collapsed.Labels().empty());  // the body is hidden
  Recorder().PressButton("+");
  world.Step();
  EXPECT_EQ(window.rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
}

TEST_F(Gui, AWindowThatLetsItselfBeDraggedReturnsTheMovedRect) {
  world.Step();
  Recorder().DragWindowBy(1, Vector2(30.0f, 40.0f));
  world.Step();
  EXPECT_EQ(window.rect, Rect(30.0f, 40.0f, 500.0f, 400.0f));
  EXPECT_EQ(Recorder().LastPass().FindWindow(1)->rect, window.rect);
}

TEST_F(Gui, ScrollViewsReturnTheScrolledPosition) {
  world.Step();
  Recorder().ScrollTo(Vector2(0.0f, 25.0f));
  world.Step();
  EXPECT_EQ(window.scroll, Vector2(0.0f, 25.0f));
  world.Step();
  EXPECT_EQ(window.scroll, Vector2(0.0f, 25.0f));  // kept by the caller
}

// The scope overlay's way: colour, depth, a scaled matrix and placed labels.
class Overlay : public engine::Component {
 public:
  void OnGui() override {
    const Color old = ImmediateGui::GetColor();
    ImmediateGui::SetDepth(0);
    const Vector2 screen = ImmediateGui::ScreenSize();
    ImmediateGui::SetColor(Color::Red());
    // The width alone gives the factor for both axes: 1600 / 800 = 2. A point p lands at pivot + 2
    // * (p - pivot), so x = 0 goes to 800 - 1600 = -800.
    ImmediateGui::ScaleAroundPivot(Vector2(screen.x / 800.0f), screen * 0.5f);
    ImmediateGui::DrawTexture(Rect(0.0f, 0.0f, screen.x, screen.y), nullptr, engine::GuiScaleMode::SCALE_TO_FIT);
    ImmediateGui::SetColor(Color::White());
    engine::GuiTextStyle style;
    style.bold = true;
    style.fontSize = 12;
    style.alignment = engine::GuiAlignment::LOWER_RIGHT;
    style.textColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    ImmediateGui::Label(Rect(10.0f, 20.0f, 30.0f, 40.0f), "×3", style);
    ImmediateGui::SetColor(old);
  }
};

TEST_F(Gui, PlacedCallsKeepTheirRectsColoursAndMatrix) {
  Recorder().SetScreenSize(Vector2(1600.0f, 900.0f));
  world.CreateObject("overlay").AddComponent<Overlay>();
  world.Step();
  const engine::GuiPass& pass = Recorder().LastPass();
  const engine::GuiRecord* label = pass.FindLabel("×3");
  ASSERT_NE(label, nullptr);
  // The record keeps the rect as it was passed in; the scaling is found only in the matrix stored
  // beside it.
  EXPECT_EQ(label->rect, Rect(10.0f, 20.0f, 30.0f, 40.0f));
  EXPECT_FALSE(label->laidOut);
  EXPECT_EQ(label->windowId, -1);
  EXPECT_EQ(label->color, Color(1.0f, 1.0f, 1.0f, 0.5f));
  EXPECT_TRUE(label->style.bold);
  EXPECT_EQ(label->style.alignment, engine::GuiAlignment::LOWER_RIGHT);
  // Scaled by 2 about the centre: the top-left corner goes to (-800, -450).
  const engine::Vector3 corner = engine::MultiplyPoint(label->matrix, engine::Vector3(0.0f));
  EXPECT_FLOAT_EQ(corner.x, -800.0f);
  EXPECT_FLOAT_EQ(corner.y, -450.0f);
  // The overlay passes nullptr as its texture, and the call must be recorded all the same.
  ASSERT_EQ(pass.Count(GuiRecordKind::TEXTURE), 1);
}

TEST_F(Gui, TheStateIsResetAtEveryPass) {
  class Tinter : public engine::Component {
   public:
    void OnGui() override {
      seen = ImmediateGui::GetColor();
      ImmediateGui::SetColor(Color::Blue());
    }
    Color seen;
  };
  auto& tinter = world.CreateObject("tinter").AddComponent<Tinter>();
  // Two frames are needed: seen is overwritten in the second, after the first has left the colour
  // blue. After one frame the check would hold even without a reset.
  world.StepFrames(2);
  EXPECT_EQ(tinter.seen, Color::White());
}

TEST(GuiOutsideThePass, CallsDrawNothingAndAnswerNeutrally) {
  engine::World world;
  engine::GuiSystem::Of(world);
  EXPECT_FALSE(ImmediateGui::Button(Rect(0, 0, 10, 10), "x"));
  const Rect r(1, 2, 3, 4);
  EXPECT_EQ(ImmediateGui::Window(3, r, [](int) {}, "t"), r);
  ImmediateGui::Label(r, "lost");
  EXPECT_EQ(ImmediateGui::ScreenSize(), Vector2(0.0f));
  // No component draws in this world, so a record in the pass could only be left over from the
  // calls above.
  world.Step();
  EXPECT_TRUE(engine::GuiSystem::Of(world).Recorder()->LastPass().records.empty());
}

class Unbalanced : public engine::Component {
 public:
  void OnGui() override {
    ImmediateGui::BeginArea(Rect(0, 0, 100, 100));
    ImmediateGui::BeginScrollView(Vector2(0.0f));
    ImmediateGui::EndArea();  // wrong order: the scroll view is innermost
  }
};

TEST(GuiOutsideThePass, AnUnbalancedPassIsReportedAndClosed) {
  engine::LogCapture log;
  engine::World world;
  engine::GuiSystem::Of(world);
  world.CreateObject("bad").AddComponent<Unbalanced>();
  world.Step();
  // Counted before the second step, so both errors belong to one pass: two scopes were opened and
  // a single End call, of the wrong kind, was made.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "ImmediateGui"), 2);
  world.Step();  // the next pass starts clean
  EXPECT_EQ(engine::GuiSystem::Of(world).Recorder()->PassCount(), 2);
}

}  // namespace
