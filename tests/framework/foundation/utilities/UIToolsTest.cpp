/*
 * Tests how UITools passes a pointer event on to other UI objects and tells whether a pointer is
 * over the UI, followed by the small static helpers of Tools. For the event tests, receivers are
 * stacked on one canvas and write their names into a shared log; a Forwarder replaces the recorder
 * of an object and re-sends each click it gets. The log after one simulated click then shows who
 * was reached, in what order and how often.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/PixelTexture.h"
#include "framework/foundation/utilities/Tools.h"
#include "framework/foundation/utilities/UITools.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::Utilities::Tools;
using Daruvex::Utilities::UITools;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::EventLog;
using engine::ui::KindBit;
using engine::ui::PointerEvent;
using engine::ui::PointerEventKind;
using engine::ui::Recorder;

// Notes each click it gets, then re-sends it: to every receiver beneath or to `target`; in its
// own name (as the gesture components do) when `asSender` is set.
class Forwarder : public engine::CopyableComponent<Forwarder>, public engine::ui::PointerHandler {
 public:
  EventLog* log = nullptr;
  SceneObject* target = nullptr;
  bool asSender = false;
  std::uint32_t HandledKinds() const override { return KindBit(PointerEventKind::CLICK); }
  void OnPointerClick(PointerEvent& e) override {
    // Written before the re-send, so a forwarder's own entry stands ahead of those its call
    // causes.
    log->push_back(Name() + ":CLICK");
    if (asSender) {
      // Naming the sender lets the tool leave it out. That matters when the event was hit on a
      // child and the sender itself is still among the objects beneath.
      UITools::Instance()->PassPointerEventFrom(GetSceneObject(), e, PointerEventKind::CLICK, target);
    } else {
      UITools::Instance()->PassPointerEventClick(e, target);
    }
  }
};

class UIToolsTest : public engine::ui::UiFixture {
 protected:
  UIToolsTest() : canvas(MakeCanvas()) {}

  // Three receivers stacked at the centre, A on top (drawn last), and D off to the side.
  void Stack() {
    // Creation order is drawing order here, so C has to be made first to lie at the bottom.
    C = &Receiver("C");
    B = &Receiver("B");
    A = &Receiver("A");
    D = &Receiver("D", Vector2(300.0f, 0.0f));
  }
  SceneObject& Receiver(const std::string& name, Vector2 at = Vector2(0.0f)) {
    SceneObject& o = MakeGraphic(name, canvas.GetTransform(), at).GetSceneObject();
    Recorder& r = o.AddComponent<Recorder>();
    r.log = &log;
    r.kinds = KindBit(PointerEventKind::CLICK);
    return o;
  }
  Forwarder& MakeForwarder(SceneObject& o) {
    // Otherwise the recorder and the forwarder on the same object would both log the click, and a
    // correct delivery would look like two.
    o.GetComponent<Recorder>()->SetEnabled(false);
    Forwarder& f = o.AddComponent<Forwarder>();
    f.log = &log;
    return f;
  }
  void ClickCentre() {
    // A click takes a press and a release at the same point, sent as two separate mouse updates.
    Mouse(Vector2(640.0f, 360.0f), true, false, true);
    Mouse(Vector2(640.0f, 360.0f), false, true, false);
  }

  engine::ui::Canvas& canvas;
  SceneObject* A = nullptr;
  SceneObject* B = nullptr;
  SceneObject* C = nullptr;
  SceneObject* D = nullptr;
  EventLog log;
};

TEST_F(UIToolsTest, AForwardedClickReachesTheReceiversBeneathOnceOrOnlyTheTarget) {
  Stack();
  struct Case {
    const char* name;
    SceneObject* target;
    EventLog expected;
  };
  // The table copies the receiver pointers, so Stack() must have run before it. A target acts as a
  // filter on the objects beneath: with C, B is passed over; with D, which the pointer does not
  // hit, or with A, which already had the click, nobody else is reached.
  const Case cases[] = {
      {"no target", nullptr, {"A:CLICK", "B:CLICK", "C:CLICK"}},
      {"target C", C, {"A:CLICK", "C:CLICK"}},
      {"target not under the pointer", D, {"A:CLICK"}},
      {"target A, the first receiver", A, {"A:CLICK"}},
  };
  Forwarder& forwarder = MakeForwarder(*A);
  for (const Case& c : cases) {
    log.clear();
    forwarder.target = c.target;
    ClickCentre();
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(UIToolsTest, StackedForwardersEndAndEachObjectGetsTheEventOnce) {
  Stack();
  MakeForwarder(*A);
  // B gets the click from A and re-sends it in turn. C must not receive it from both, and A must
  // not get it back, which would keep the two forwarding without end.
  MakeForwarder(*B);
  ClickCentre();
  EXPECT_EQ(log, (EventLog{"A:CLICK", "B:CLICK", "C:CLICK"}));
}

TEST_F(UIToolsTest, AForwarderOnTheParentOfTheHitGraphicDoesNotGetItsOwnEventBack) {
  // The click goes up from the child graphic to the parent's handler; the parent is in its own
  // hit list beneath the child.
  C = &Receiver("C");
  SceneObject& parent = Receiver("Parent");
  MakeForwarder(parent).asSender = true;
  MakeGraphic("Child", parent.GetTransform());
  ClickCentre();
  EXPECT_EQ(log, (EventLog{"Parent:CLICK", "C:CLICK"}));
}

TEST_F(UIToolsTest, PointerOverUIFollowsTheMouseAndFingers) {
  Receiver("A");
  UITools& tools = *UITools::Instance();
  Mouse(Vector2(640.0f, 360.0f), false, false, false);
  EXPECT_TRUE(tools.IsPointerOverUISceneObject());
  Mouse(Vector2(10.0f, 10.0f), false, false, false);
  EXPECT_FALSE(tools.IsPointerOverUISceneObject());
  input->State().SetTouch(4, engine::TouchPhase::BEGAN, Vector2(640.0f, 360.0f));
  Touch(4, Vector2(640.0f, 360.0f), true, false);
  // The mouse is still at (10, 10), off the graphic, so this result comes from finger 4.
  EXPECT_TRUE(tools.IsPointerOverUISceneObject());
}

TEST(ToolsTest, ColorStringWritesTheRgbAsUpperCaseHex) {
  EXPECT_EQ(Tools::ColorString("x", engine::Color::Red()), "<color=#FF0000>x</color>");
  // Green 0.5 x 255 = 127.5 is rounded up to 128, hex 80, and the alpha of 0.25 does not appear in
  // the tag.
  EXPECT_EQ(Tools::ColorString("Go", engine::Color(0.0f, 0.5f, 1.0f, 0.25f)), "<color=#0080FF>Go</color>");
}

TEST(ToolsTest, CreateTextureFillsEveryPixelAndMarksItForUpload) {
  const auto t = Tools::CreateTexture(3, 2, engine::Color::Green());
  EXPECT_EQ(t->Width(), 3);
  EXPECT_EQ(t->Height(), 2);
  for (const engine::Color32& c : t->GetPixels32()) EXPECT_EQ(c, engine::Color32(0, 255, 0, 255));
  EXPECT_GT(t->Version(), 0u);
}

TEST(ToolsTest, CursorHideLocksAndShowUnlocks) {
  engine::World world;
  // The input system has to exist before the cursor calls, which take no world. The reference
  // stays bound to the live state, so it shows both changes.
  const engine::InputState& state = world.AddSystem<engine::InputSystem>().State();
  Tools::CursorHide();
  EXPECT_FALSE(state.CursorVisible());
  EXPECT_EQ(state.CursorLock(), engine::CursorLockMode::LOCKED);
  Tools::CursorShow();
  EXPECT_TRUE(state.CursorVisible());
  EXPECT_EQ(state.CursorLock(), engine::CursorLockMode::NONE);
}

TEST(ToolsTest, BuiltinMeshesByNameAndAnUnknownNameIsLogged) {
  EXPECT_NE(Tools::GetBuiltinResource<engine::Mesh>("Cube"), nullptr);
  // The capture starts after the successful lookup and must be alive during the failing one, which
  // returns null and reports the name.
  engine::LogCapture log;
  EXPECT_EQ(Tools::GetBuiltinResource<engine::Mesh>("Teapot"), nullptr);
  EXPECT_TRUE(log.Contains("no built-in mesh 'Teapot'"));
}

}  // namespace
