/*
 * Drives the UI event system with mouse and touch input and compares the events that elements
 * receive, in exact order, with the expected log. Most cases place recorders on a canvas and feed
 * the pointer one frame at a time; others call the raycast or the execute functions directly to
 * check hit order, masks and bubbling. The last cases run scripted input through whole world
 * steps, so the input backend, event system and buttons are tested together. Positions are screen
 * pixels measured from the canvas centre, and the expected hits follow from the element sizes
 * given in each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerRecorder.h"
#include "UiFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
namespace {

using Log = EventLog;

// Drag, drop and scroll kinds are left out, so a test about pressing gets no drag entries in its
// log.
constexpr std::uint32_t kPressKinds = KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT) |
                                      KindBit(PointerEventKind::DOWN) | KindBit(PointerEventKind::UP) |
                                      KindBit(PointerEventKind::CLICK);

// Gives each case one canvas and one shared log, so the order of events across several elements
// can be compared as a single list.
class PointerEventTest : public UiFixture {
 protected:
  // The canvas is a reference and must be bound here; the base fixture is already built by then,
  // so MakeCanvas can be used.
  PointerEventTest() : canvas(MakeCanvas()) {}
  // Creates a graphic, which makes the element hittable, and puts a recorder on the same object
  // that writes to the shared log. The kinds decide which events stop at this element and which
  // pass on to an ancestor.
  Recorder& Receiver(const std::string& name, Transform& parent, Vector2 position, Vector2 size = Vector2(100.0f),
                     std::uint32_t kinds = kPressKinds) {
    Graphic& g = MakeGraphic(name, parent, position, size);
    Recorder& r = g.GetSceneObject().AddComponent<Recorder>();
    r.log = &log;
    r.kinds = kinds;
    return r;
  }
  // Centre of the screen is (640, 360); the canvas root sits there.
  static Vector2 At(float x, float y) { return Vector2(640.0f + x, 360.0f + y); }
  Canvas& canvas;
  Log log;
};

TEST_F(PointerEventTest, PressReleaseAndClickOnTheSameElement) {
  Receiver("A", canvas.GetTransform(), Vector2(0.0f));
  // The three flags are pressed in this frame, released in this frame, and held: a press is true,
  // false, true and a release is false, true, false.
  Mouse(At(0, 0), true, false, true);
  Mouse(At(5, 0), false, true, false);  // moved within the element
  EXPECT_EQ(log, (Log{"A:ENTER", "A:DOWN", "A:UP", "A:CLICK"}));
  EXPECT_TRUE(events->IsPointerOverUI());
  log.clear();
  Mouse(At(400, 0), false, false, false);  // the mouse leaves: exit now
  EXPECT_EQ(log, (Log{"A:EXIT"}));
  EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(PointerEventTest, ReleaseOverAnotherElementSendsUpToThePressedOneAndNoClick) {
  Receiver("A", canvas.GetTransform(), Vector2(-100.0f, 0.0f));
  Receiver("B", canvas.GetTransform(), Vector2(100.0f, 0.0f));
  Mouse(At(-100, 0), true, false, true);
  Mouse(At(100, 0), false, true, false);
  // The release is delivered before the hover change, so A gets its UP while still entered, and
  // only then come A's EXIT and B's ENTER. B was never pressed, so there is no click.
  EXPECT_EQ(log, (Log{"A:ENTER", "A:DOWN", "A:UP", "A:EXIT", "B:ENTER"}));
}

TEST_F(PointerEventTest, DragBeginsPastTheThresholdAndDropsOnTheReceiverBelow) {
  const std::uint32_t dragKinds = kPressKinds | KindBit(PointerEventKind::INITIALIZE_DRAG) |
                                  KindBit(PointerEventKind::BEGIN_DRAG) | KindBit(PointerEventKind::DRAG) |
                                  KindBit(PointerEventKind::END_DRAG);
  // Item covers -50 to 50 around the centre and Slot 150 to 250, so the two never overlap.
  Receiver("Item", canvas.GetTransform(), Vector2(0.0f), Vector2(100.0f), dragKinds);
  Receiver("Slot", canvas.GetTransform(), Vector2(200.0f, 0.0f), Vector2(100.0f), KindBit(PointerEventKind::DROP));
  Mouse(At(0, 0), true, false, true);
  Mouse(At(6, 0), false, false, true);  // 6 px: below the 10 px threshold
  EXPECT_EQ(log, (Log{"Item:ENTER", "Item:DOWN", "Item:INITIALIZE_DRAG"}));
  log.clear();
  Mouse(At(8, 8), false, false, true);  // 11.3 px from the press
  // The frame that crosses the threshold sends both the begin and the first drag: √(8² + 8²) =
  // 11.3 is more than 10.
  EXPECT_EQ(log, (Log{"Item:BEGIN_DRAG", "Item:DRAG"}));
  log.clear();
  Mouse(At(8, 8), false, false, true);  // no movement, no drag
  Mouse(At(200, 0), false, false, true);
  // The pointer has left Item, yet Item goes on receiving the drag. Slot logs no ENTER because it
  // handles only DROP.
  EXPECT_EQ(log, (Log{"Item:EXIT", "Item:DRAG"}));
  log.clear();
  Mouse(At(200, 0), false, true, false);
  // END_DRAG comes last, so the dragged item can already see what the drop did.
  EXPECT_EQ(log, (Log{"Item:UP", "Slot:DROP", "Item:END_DRAG"}));  // no click after a drag
}

// Handlers may rewrite the event's position for later receivers (into an element's space,
// say); the pointer's own screen position stays, and movement is measured from it.
class PositionRewriter : public CopyableComponent<PositionRewriter>, public PointerHandler {
 public:
  std::uint32_t HandledKinds() const override {
    return KindBit(PointerEventKind::DOWN) | KindBit(PointerEventKind::DRAG) | KindBit(PointerEventKind::BEGIN_DRAG);
  }
  // The value lies far off the screen: if it leaked into the press position, the next move would
  // measure over 2000 px and start a drag at once.
  void OnPointerDown(PointerEvent& e) override { e.position = Vector2(-999.0f); }
  void OnBeginDrag(PointerEvent& e) override { e.position = Vector2(-999.0f); }
  void OnDrag(PointerEvent& e) override {
    ++drags;
    e.position = Vector2(-999.0f);
  }
  // Counts DRAG events only; the begin event is not included.
  int drags = 0;
};

TEST_F(PointerEventTest, PositionsRewrittenByHandlersNeitherMoveThePointerNorCountForTheThreshold) {
  PositionRewriter& item = MakeGraphic("Item", canvas.GetTransform()).GetSceneObject().AddComponent<PositionRewriter>();
  Mouse(At(0, 0), true, false, true);
  Mouse(At(6, 0), false, false, true);  // below the threshold, though the press wrote -999
  EXPECT_EQ(item.drags, 0);
  // 12 px from the press passes the 10 px threshold, so this one frame brings the begin and the
  // first drag.
  Mouse(At(12, 0), false, false, true);
  EXPECT_EQ(item.drags, 1);
  // The pointer to the record is kept over the two calls below, so the last check reads the live
  // record and not a copy.
  const PointerEvent* e = events->GetPointer(kMousePointerId);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->screenPosition, At(12, 0));
  EXPECT_EQ(e->pressPosition, At(0, 0));
  Mouse(At(12, 0), false, false, true);  // still: no drag, whatever the last handler wrote
  Mouse(At(12, 0), false, false, true);
  EXPECT_EQ(item.drags, 1);
  // The delta is taken between screen positions; measured from the rewritten -999 it would be
  // large although the pointer stood still.
  EXPECT_EQ(e->delta, Vector2(0.0f));
}

TEST_F(PointerEventTest, TouchGetsExitAfterReleaseAndMouseDoesNot) {
  Receiver("A", canvas.GetTransform(), Vector2(0.0f));
  Touch(3, At(0, 0), true, false);
  // A lifted finger no longer points anywhere, so its hover ends in the release frame, after the
  // click.
  Touch(3, At(0, 0), false, true);
  EXPECT_EQ(log, (Log{"A:ENTER", "A:DOWN", "A:UP", "A:CLICK", "A:EXIT"}));
  EXPECT_FALSE(events->IsPointerOverUI(3));
  log.clear();
  Mouse(At(0, 0), true, false, true);
  Mouse(At(0, 0), false, true, false);
  // The mouse still rests on A after the release, so no EXIT follows.
  EXPECT_EQ(log, (Log{"A:ENTER", "A:DOWN", "A:UP", "A:CLICK"}));
}

TEST_F(PointerEventTest, HoverEntersAndExitsUpTheHierarchyBelowTheCommonAncestor) {
  // Panel reaches 200 px each way from the centre; Left covers x from -150 to -50 and Right from
  // 50 to 150, both inside it.
  Recorder& panel = Receiver("Panel", canvas.GetTransform(), Vector2(0.0f), Vector2(400.0f),
                             KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT));
  Receiver("Left", panel.GetTransform(), Vector2(-100.0f, 0.0f), Vector2(100.0f),
           KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT));
  Receiver("Right", panel.GetTransform(), Vector2(100.0f, 0.0f), Vector2(100.0f),
           KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT));
  Mouse(At(-100, 0), false, false, false);
  // Panel is the common ancestor of both children and stays entered, so only Left exits and Right
  // enters.
  Mouse(At(100, 0), false, false, false);
  // 300 px above the centre is outside Panel, so the child and then the panel exit, innermost
  // first.
  Mouse(At(0, 300), false, false, false);
  EXPECT_EQ(log, (Log{"Left:ENTER", "Panel:ENTER", "Left:EXIT", "Right:ENTER", "Right:EXIT", "Panel:EXIT"}));
}

TEST_F(PointerEventTest, AHoveredObjectDestroyedKeepsItsAncestorsEntered) {
  Recorder& panel = Receiver("Panel", canvas.GetTransform(), Vector2(0.0f), Vector2(400.0f),
                             KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT));
  Recorder& item = Receiver("Item", panel.GetTransform(), Vector2(0.0f), Vector2(100.0f),
                            KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT));
  Mouse(At(0, 0), false, false, false);
  // The item is destroyed while hovered, so it can receive no EXIT, and its parent has to be found
  // without it.
  world.Destroy(item.GetSceneObject());
  // The pointer now rests on Panel itself, which was entered through its child; a second ENTER
  // here would be wrong.
  Mouse(At(0, 0), false, false, false);
  Mouse(At(500, 0), false, false, false);
  EXPECT_EQ(log, (Log{"Item:ENTER", "Panel:ENTER", "Panel:EXIT"}));
}

TEST_F(PointerEventTest, RaycastOrderIsTopmostFirstOverSiblingsChildrenAndCanvases) {
  // The higher sort order puts this canvas in front of the default one, whatever their order of
  // creation.
  Canvas& top = MakeCanvas("Top", 5);
  Graphic& c = MakeGraphic("C", canvas.GetTransform());
  Graphic& b = MakeGraphic("B", canvas.GetTransform());
  Graphic& bChild = MakeGraphic("BChild", b.GetTransform());
  Graphic& a = MakeGraphic("A", top.GetTransform());
  // Ignored and Off are later siblings than B and C, so they would head this canvas's hits if
  // either were counted.
  Graphic& ignored = MakeGraphic("Ignored", canvas.GetTransform());
  ignored.raycastTarget = false;
  Graphic& off = MakeGraphic("Off", canvas.GetTransform());
  off.SetEnabled(false);
  std::vector<RaycastResult> hits;
  events->RaycastAll(At(10, 10), hits);
  std::vector<std::string> names;
  for (const RaycastResult& h : hits) names.push_back(h.object->Name());
  // Topmost first is the reverse of drawing order: the front canvas, then B's child over B, and C,
  // the earliest sibling, last.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "BChild", "B", "C"}));
  EXPECT_EQ(hits[0].index, 0);
  EXPECT_EQ(hits[3].graphic.Get(), &c);
  EXPECT_EQ(hits[1].graphic.Get(), &bChild);
  EXPECT_EQ(hits[0].graphic.Get(), &a);
  // Moving C last among its siblings puts it above B.
  c.GetTransform().SetAsLastSibling();
  // The same vector is passed again, so the result must replace the old hits; otherwise BChild
  // would still be second.
  events->RaycastAll(At(10, 10), hits);
  EXPECT_EQ(hits[1].object->Name(), "C");
}

TEST_F(PointerEventTest, WorldCanvasesOfOneSortOrderAreOrderedByDistance) {
  SceneObject& camObject = world.CreateObject("Camera");
  // The world canvases below are given no camera of their own, so the tagged main camera is the
  // one there to cast through.
  camObject.SetTag("MainCamera");
  camObject.AddComponent<Camera>();
  // Two 1000-unit world canvases facing the camera at z = 20 and z = 10; the far one made first.
  auto worldCanvas = [&](const char* name, float z) -> Canvas& {
    Canvas& c = MakeCanvas(name);
    c.renderMode = RenderMode::WORLD_SPACE;
    c.GetRectTransform().SetSizeDelta(Vector2(1000.0f));
    c.GetTransform().SetPosition(Vector3(0.0f, 0.0f, z));
    // 1000 units × 0.01 make each canvas 10 world units wide, with the middle of the view on both.
    c.GetTransform().SetLocalScale(Vector3(0.01f));
    MakeGraphic(std::string(name) + "Panel", c.GetTransform(), Vector2(0.0f), Vector2(1000.0f));
    return c;
  };
  worldCanvas("Far", 20.0f);
  worldCanvas("Near", 10.0f);
  canvas.GetSceneObject().SetActive(false);
  std::vector<RaycastResult> hits;
  events->RaycastAll(At(0, 0), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->Name(), "NearPanel");
  // The camera stays at the origin, so the distance is simply the canvas's z.
  EXPECT_NEAR(hits[0].distance, 10.0f, 1e-3f);
  EXPECT_EQ(hits[1].object->Name(), "FarPanel");
}

TEST_F(PointerEventTest, MasksClipHitsOfTheirDescendantsAndRotatedRectsHitByShape) {
  Graphic& window = MakeGraphic("Window", canvas.GetTransform(), Vector2(0.0f), Vector2(100.0f));
  window.GetSceneObject().AddComponent<Mask>();
  // Wide reaches 200 px to each side, but the window that masks it only 50.
  Graphic& wide = MakeGraphic("Wide", window.GetTransform(), Vector2(0.0f), Vector2(400.0f, 20.0f));
  std::vector<RaycastResult> hits;
  events->RaycastAll(At(150, 0), hits);  // on Wide, outside the mask
  EXPECT_TRUE(hits.empty());
  events->RaycastAll(At(40, 0), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].graphic.Get(), &wide);
  // Turned a quarter, the 400 × 20 bar stands upright (the mask turned with it here).
  window.GetTransform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
  // The mask is enlarged to reach 200 px each way, so the point 150 px up is not clipped and only
  // the bar's shape decides.
  window.GetRectTransform().SetSizeDelta(Vector2(400.0f));
  events->RaycastAll(At(0, 150), hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].graphic.Get(), &wide);
  // Inside the window, but beyond the upright bar's 10 px half width; a test that ignored the
  // rotation would still hit the bar.
  events->RaycastAll(At(150, 0), hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic.Get(), &window);
}

TEST_F(PointerEventTest, ExecuteReachesEveryHandlerOnTheObjectAndExecuteUpTheFirstAncestor) {
  Recorder& parent = Receiver("Parent", canvas.GetTransform(), Vector2(0.0f));
  // A second handler on the same object that takes clicks only; it logs under the same name.
  Recorder& second = parent.GetSceneObject().AddComponent<Recorder>();
  second.log = &log;
  second.kinds = KindBit(PointerEventKind::CLICK);
  Graphic& child = MakeGraphic("Child", parent.GetTransform());
  PointerEvent e;
  // The child has no handler, so the search climbs and returns the object that took the event.
  // Both recorders there are called, which gives two entries.
  EXPECT_EQ(ExecuteUp(&child.GetSceneObject(), e, PointerEventKind::CLICK), &parent.GetSceneObject());
  EXPECT_EQ(log, (Log{"Parent:CLICK", "Parent:CLICK"}));
  // Execute does not climb: it looks only at the object it is given.
  EXPECT_FALSE(Execute(&child.GetSceneObject(), e, PointerEventKind::CLICK));
  // No recorder on the way up handles SCROLL, so the climb ends with null.
  EXPECT_EQ(ExecuteUp(&child.GetSceneObject(), e, PointerEventKind::SCROLL), nullptr);
  EXPECT_FALSE(Execute(nullptr, e, PointerEventKind::CLICK));
}

TEST_F(PointerEventTest, EventTriggerHandlesExactlyTheKindsOfItsTable) {
  Graphic& hotSpot = MakeGraphic("HotSpot", canvas.GetTransform());
  auto& trigger = hotSpot.GetSceneObject().AddComponent<EventTrigger>();
  int begins = 0;
  trigger.AddListener(PointerEventKind::BEGIN_DRAG, [&](PointerEvent& e) {
    ++begins;
    e.position = Vector2(1.0f, 2.0f);  // receivers may rewrite the shared record
    // Growing the table from inside a raise is safe.
    for (int i = 0; i < 8; ++i) trigger.triggers.emplace_back().eventID = PointerEventKind::DROP;
  });
  // Checked before the event is raised, while the table holds only the BEGIN_DRAG row.
  EXPECT_TRUE(CanHandle(hotSpot.GetSceneObject(), PointerEventKind::BEGIN_DRAG));
  EXPECT_FALSE(CanHandle(hotSpot.GetSceneObject(), PointerEventKind::CLICK));
  PointerEvent e;
  Execute(&hotSpot.GetSceneObject(), e, PointerEventKind::BEGIN_DRAG);
  EXPECT_EQ(begins, 1);
  // A kind out of the enumeration, as a broken document may give, handles nothing.
  trigger.triggers.emplace_back().eventID = static_cast<PointerEventKind>(99);
  // The eight DROP rows share one bit, and 99 adds none; a shift by 99 would be undefined for a
  // 32-bit mask.
  EXPECT_EQ(trigger.HandledKinds(), KindBit(PointerEventKind::BEGIN_DRAG) | KindBit(PointerEventKind::DROP));
  // The event is passed by reference, so the listener's change is still there for the caller.
  EXPECT_EQ(e.position, Vector2(1.0f, 2.0f));
}

TEST_F(PointerEventTest, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
  Graphic& g = MakeGraphic("Doomed", canvas.GetTransform());
  Button& button = g.GetSceneObject().AddComponent<Button>();
  // Taken while the object is alive; the listener needs it to destroy the button's own object from
  // inside the click.
  SceneObject* object = &g.GetSceneObject();
  button.onClick.AddListener([&] { world.Destroy(*object); });  // handles read null at once
  Mouse(At(0, 0), true, false, true);
  Mouse(At(0, 0), false, true, false);
  // One more frame after the destruction, so that the hover is worked out again without the
  // destroyed object.
  Mouse(At(0, 0), false, false, false);
  EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(UiFixture, ScriptedClickOnAPathRaisesTheButtonsClickExactlyOnce) {
  auto script = std::make_unique<ScriptedInput>();
  script->SetElementLocator(LocateElement);
  // The second entry names an element that does not exist; it must be reported and must not stop
  // the run.
  script->Parse("0.05 click Canvas/Menu/Play\n0.5 click Canvas/Menu/Missing\n");
  // The input takes ownership of the script, so the locator and the entries are set before this
  // line.
  input->SetBackend(std::move(script));
  Canvas& canvas = MakeCanvas();
  RectTransform& menu = MakeRect("Menu", canvas.GetTransform(), Vector2(0.0f), Vector2(600.0f, 400.0f));
  Graphic& play = MakeGraphic("Play", menu.GetTransform(), Vector2(-150.0f, 100.0f), Vector2(120.0f, 40.0f));
  Button& button = play.GetSceneObject().AddComponent<Button>();
  // Other is on the same menu but 300 px to the right, so a click at a wrong place would show up
  // in its own counter.
  Graphic& other = MakeGraphic("Other", menu.GetTransform(), Vector2(150.0f, 100.0f));
  int clicks = 0;
  int otherClicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  other.GetSceneObject().AddComponent<Button>().onClick.AddListener([&] { ++otherClicks; });
  // Starts before the frames run, so the message about the missing path is caught.
  LogCapture captured;
  world.StepFrames(60);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_TRUE(captured.Contains("no UI element at 'Canvas/Menu/Missing'"));
}

TEST_F(UiFixture, ScriptedTouchesTapAButtonThroughTheFrame) {
  auto script = std::make_unique<ScriptedInput>();
  // Began and ended at one time: the end waits a frame so the press is seen.
  script->Parse("0 touch 4 began 640 360\n0 touch 4 ended 640 360\n0.5 touch 5 began 10 10\n0.6 touch 5 ended 10 10\n");
  input->SetBackend(std::move(script));
  Canvas& canvas = MakeCanvas();
  Graphic& g = MakeGraphic("Play", canvas.GetTransform());
  int clicks = 0;
  g.GetSceneObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  // The first frame sees only the beginning of touch 4; the click comes with the second.
  world.Step();
  EXPECT_TRUE(events->IsPointerOverUI(4));
  world.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events->IsPointerOverUI(4));  // exit after the release
  // Touch 5 is at (10, 10), near the screen corner, while the button lies around (640, 360).
  world.StepFrames(60);
  EXPECT_EQ(clicks, 1);  // the second touch missed
}

TEST_F(UiFixture, OnATouchPlatformTheMouseIsNoPointer) {
  // Set before the first step, so no frame runs with the mouse as a pointer.
  input->State().SetMobilePlatform(true);
  auto script = std::make_unique<ScriptedInput>();
  // The tap is aimed at the middle of the button, so zero clicks cannot be put down to a miss.
  script->Parse("0 tap 640 360\n");
  input->SetBackend(std::move(script));
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  MakeGraphic("Play", canvas.GetTransform()).GetSceneObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  world.StepFrames(3);
  EXPECT_EQ(clicks, 0);
  // No record is created for the mouse at all, which is stronger than a record that hits nothing.
  EXPECT_EQ(events->GetPointer(kMousePointerId), nullptr);
}

}  // namespace
}  // namespace engine::ui
