/*
 * Builds screens from templates through a UIFacade in a live world, and checks where the copies
 * are placed, in what order they are set up and how messages reach them. A message is either
 * handled at once or queued until OnUpdate, which drains the queue before it steps models and open
 * screens. The fixture tests call the facade directly, while the last test loads its templates
 * from JSON files and lets a component drive the facade on each world step. Views are looked up by
 * id through a static call, so each screen here has an id of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestScreens.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/foundation/message/MessageHandler.h"
#include "framework/ui/UIFacade.h"
#include "tests/ScratchDirectory.h"

namespace {

using Daruvex::Message::Message;
using Daruvex::Message::MessageHandler;
using Daruvex::UI::UIFacade;
using Daruvex::UI::View;
using engine::Vector2;
using engine::Vector3;
using uitest::Journal;
using uitest::Screen;
using uitest::ScreenModel;

// Release counts and notes the call instead of freeing the message, so a test can send a message
// from its stack and still read it afterwards.
class NoteMsg : public Message {
 public:
  NoteMsg(int id, Journal& journal) : Message(id), journal_(journal) {}
  int releases = 0;
  void Release() override {
    ++releases;
    journal_.Note("release:" + std::to_string(msgID));
  }

 private:
  Journal& journal_;
};

// Turns a lambda into a handler. The facade takes ownership of the handler, but the lambdas
// capture the test's locals by reference, so no message may be dispatched once those are gone.
class FnHandler : public MessageHandler {
 public:
  explicit FnHandler(std::function<void(Message&)> fn) : fn_(std::move(fn)) {}
  void OnMessage(Message& msg) override { fn_(msg); }

 private:
  std::function<void(Message&)> fn_;
};

class Facade : public ::testing::Test {
 protected:
  Facade() {
    canvasObject = &world.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
    facade = std::make_unique<UIFacade>(*canvas);
  }
  // A live template: a UI rectangle at (5, 7, 9), scaled 2, outside the canvas.
  engine::SceneObject& MakeTemplate(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    engine::SceneObject& t = world.CreateObject(name);
    engine::ui::RectTransform& rect = engine::ui::RequireRect(t);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    // The placement and scale differ from the defaults so that a test can see what a copy keeps
    // and what is reset: x and y stay, z becomes 0 and the scale 1.
    t.GetTransform().SetPosition(Vector3(5.0f, 7.0f, 9.0f));
    t.GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    return t;
  }

  // Members are destroyed in reverse order: the facade goes first, then the world with the canvas
  // the facade refers to, and the journal last.
  Journal j;
  engine::World world;
  engine::SceneObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  std::unique_ptr<UIFacade> facade;
};

TEST_F(Facade, RegisterViewUIBuildsAHiddenRootUnderTheCanvas) {
  struct Case {
    Vector2 anchorMin, anchorMax;
    Vector2 expectedSize;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}},          // stretched: fills the canvas
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 100.0f}},      // size kept
      {{0.0f, 0.0f}, {1.0f, 0.0f}, {200.0f, 100.0f}},      // stretched along x only: kept
  };
  int id = 100;
  for (const auto& c : cases) {
    engine::SceneObject& tmpl = MakeTemplate("T" + std::to_string(id), c.anchorMin, c.anchorMax, {200.0f, 100.0f});
    // Each case has its own view and id. The view ends with the pass, and the id names the case if
    // the size check fails.
    Screen view(id, j);
    facade->RegisterViewUI(&tmpl, nullptr, view);
    engine::SceneObject* root = view.UIRoot();
    ASSERT_NE(root, nullptr);
    // The root is a copy, and the template stays where it was.
    EXPECT_NE(root, &tmpl);
    EXPECT_EQ(root->GetTransform().Parent(), &canvasObject->GetTransform());
    const Vector3 local = root->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.z, 0.0f);
    EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
    const auto* rect = root->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), c.expectedSize) << "case " << id;
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(view.inits, 1);
    // Init sees an active root although the root is hidden once registration returns. So the copy
    // is hidden after Init, and Init may rely on active objects.
    EXPECT_TRUE(view.rootActiveAtInit);
    EXPECT_EQ(view.canvasAtInit, canvas);
    EXPECT_FALSE(view.Active());
    ++id;
  }
}

TEST_F(Facade, StretchedTemplateStoredAtTheOriginFillsTheCanvasExactly) {
  // As a content library keeps its templates: at the origin, under an inactive holder.
  engine::SceneObject& holder = world.CreateObject("Held");
  // Switching the holder off makes the template inactive in the hierarchy while its own flag stays
  // on. The copy, placed under the canvas, is free of the holder.
  holder.SetActive(false);
  engine::SceneObject& tmpl = world.CreateObject("Screen", holder.GetTransform());
  engine::ui::RectTransform& rect = engine::ui::RequireRect(tmpl);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The leftover size shows whether it is dropped: on stretched anchors a size delta of 40 would
  // make the screen 40 units wider and higher than the canvas.
  rect.SetSizeDelta({40.0f, 40.0f});
  Screen view(115, j);
  facade->RegisterViewUI(&tmpl, nullptr, view);
  ASSERT_NE(view.UIRoot(), nullptr);
  EXPECT_TRUE(view.rootActiveAtInit);  // the copy is active though its original's holder is not
  Vector3 corners[4];
  // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole rectangle.
  view.UIRoot()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
  // An overlay canvas maps world units to pixels: the screen covers the whole display.
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 1280.0f, 1e-3f);
  EXPECT_NEAR(corners[2].y, 720.0f, 1e-3f);
}

TEST_F(Facade, CopyTakesTheTemplatesLocalPlacementUnderTheCanvas) {
  engine::SceneObject& tmpl = MakeTemplate("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f});
  Screen view(110, j);
  facade->RegisterViewUI(&tmpl, nullptr, view);
  EXPECT_EQ(view.UIRoot()->GetTransform().LocalPosition(), Vector3(5.0f, 7.0f, 0.0f));
}

TEST_F(Facade, NullTemplateBuildsNothingAndSaysNothing) {
  engine::LogCapture log;
  Screen view(120, j);
  ScreenModel model(120, j);
  // The cast selects the overload that takes an object, and the line after it goes through the one
  // that takes a template name.
  facade->RegisterViewUI(static_cast<const engine::SceneObject*>(nullptr), &model, view);
  facade->RegisterViewUI(std::string(), &model, view);
  EXPECT_EQ(view.UIRoot(), nullptr);
  EXPECT_EQ(view.inits, 0);
  // An empty journal also shows that the model's Init was skipped, since it would have left a
  // line.
  EXPECT_TRUE(j.lines.empty());
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(View::Get(120), &view);  // still registered
}

TEST_F(Facade, ModelInitRunsAfterTheViews) {
  engine::SceneObject& tmpl = MakeTemplate("T", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  Screen view(130, j);
  ScreenModel model(130, j);
  facade->RegisterViewUI(&tmpl, &model, view);
  // The view is initialised with its root in place before the model, so a model's Init can already
  // use the view.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"init:130", "model-init:130"}));
}

TEST_F(Facade, OpenAsLastSiblingDrawsOverTheOthers) {
  engine::SceneObject& tmpl = MakeTemplate("T", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  Screen a(140, j), b(141, j);
  facade->RegisterViewUI(&tmpl, nullptr, a);
  // The same template serves twice, and each registration makes its own copy. The later copy
  // becomes the later sibling, so b starts out in front of a.
  facade->RegisterViewUI(&tmpl, nullptr, b);
  engine::Transform& ta = a.UIRoot()->GetTransform();
  engine::Transform& tb = b.UIRoot()->GetTransform();
  ASSERT_LT(ta.GetSiblingIndex(), tb.GetSiblingIndex());
  // Opening with false shows the screen but leaves the sibling order alone. Opening with true
  // moves it to the last index, where it is drawn over its siblings.
  a.Open(false);
  EXPECT_LT(ta.GetSiblingIndex(), tb.GetSiblingIndex());
  a.Open(true);
  EXPECT_EQ(ta.GetSiblingIndex(), canvasObject->GetTransform().ChildCount() - 1);
  EXPECT_LT(tb.GetSiblingIndex(), ta.GetSiblingIndex());
}

TEST_F(Facade, SendMsgDispatchesAtOnceThenReleasesOnce) {
  NoteMsg known(1, j), unknown(2, j);
  facade->RegisterMessage(1, std::make_unique<FnHandler>([&](Message& m) { j.Note("handle:" + std::to_string(m.msgID)); }));
  // A second handler for the same id is refused with an exception. The first stays in use, as
  // "handle:1" in the journal below shows.
  EXPECT_THROW(facade->RegisterMessage(1, std::make_unique<FnHandler>([](Message&) {})), std::logic_error);
  facade->SendMsg(&known);
  facade->SendMsg(&unknown);
  // The handler runs before the release, so it can still read the message. Message 2 has no
  // handler but is released all the same, so a sender need not know whether anyone listens.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"handle:1", "release:1", "release:2"}));
  EXPECT_EQ(known.releases, 1);
  EXPECT_EQ(unknown.releases, 1);
}

TEST_F(Facade, OnUpdateDrainsTheQueueBeforeModelsAndScreens) {
  // Neither the screen nor the model goes through RegisterViewUI here. Constructing them is enough
  // for the facade to step them, and the screen has no root.
  Screen s(150, j);
  ScreenModel m(150, j);
  NoteMsg open(3, j);
  facade->RegisterMessage(3, std::make_unique<FnHandler>([&](Message&) { s.Open(false); }));
  // The queue holds the pointer, so the message must stay alive until OnUpdate has handled and
  // released it.
  facade->MsgMgr().SendMsg(&open, true);
  EXPECT_TRUE(j.lines.empty());
  facade->OnUpdate();
  // Opened by the queued message, the screen and its model step in the same frame.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"release:3", "model:150", "view:150"}));
}

TEST_F(Facade, OpenScreenWithAHiddenRootKeepsStepping) {
  engine::SceneObject& tmpl = MakeTemplate("T", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  Screen s(170, j);
  facade->RegisterViewUI(&tmpl, nullptr, s);
  s.Open(false);
  // This hides the root without closing the view. Stepping follows the view's own open state, not
  // whether its root is active.
  s.UIRoot()->SetActive(false);
  facade->OnUpdate();
  EXPECT_EQ(j.Count("view:170"), 1);
}

TEST_F(Facade, StartUpOpensTheScreenWithoutRestacking) {
  engine::SceneObject& tmpl = MakeTemplate("T", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  Screen a(160, j), b(161, j);
  facade->RegisterViewUI(&tmpl, nullptr, a);
  facade->RegisterViewUI(&tmpl, nullptr, b);
  // With two screens under the canvas, a is the earlier one. Moving it to the front would change
  // this index, so the comparison at the end would notice it.
  const int index = a.UIRoot()->GetTransform().GetSiblingIndex();
  facade->StartUp(99);  // unknown: nothing
  facade->StartUp(160);
  EXPECT_TRUE(a.Active());
  EXPECT_FALSE(b.Active());
  EXPECT_EQ(a.UIRoot()->GetTransform().GetSiblingIndex(), index);
}

// ---- From content: a canvas and two screens built from templates -------------------------

class TempContent : public testing_support::ScratchDirectory {
 public:
  // The template folder is made here so that the files written below have a place to go.
  TempContent() : ScratchDirectory("vorlat-ui-") { std::filesystem::create_directories(Path() / "templates"); }
  const std::filesystem::path& Root() const { return Path(); }
};

// Drives the facade once per frame, as the game's UI flow controller does.
class FacadeDriver : public engine::Component {
 public:
  // The pointer is set after the component has been added, so a frame without a facade is simply
  // skipped. The driver borrows the facade and does not own it.
  UIFacade* facade = nullptr;
  void OnFrame() override {
    if (facade != nullptr) facade->OnUpdate();
  }
};

// Carries a value to the handler and counts its releases, so the test can tell a message still
// waiting in the queue from one that is done.
class Payload : public Message {
 public:
  explicit Payload(int id) : Message(id) {}
  int value = 0;
  int releases = 0;
  void Release() override { ++releases; }
};

TEST(ScreensFromContent, CanvasAndTwoScreensFromTemplatesWithImmediateAndQueuedMessages) {
  TempContent dir;
  // The build lists no scenes, so every screen in this test comes from a template.
  dir.Write("build.json", R"({"scenes": []})");
  dir.Write("templates/UICanvas.json", R"({"root": {"name": "UICanvas", "components": [
      {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 1}}]}})");
  // The menu is stretched and has a leftover size of 50 x 50, which registration must bring to 0
  // for it to fill the canvas exactly.
  dir.Write("templates/MenuScreen.json", R"({"root": {"name": "Menu", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                           "sizeDelta": {"x": 50, "y": 50}}}],
      "children": [{"name": "Title", "components": [{"type": "RectTransform"}]}]}})");
  dir.Write("templates/HintScreen.json", R"({"root": {"name": "Hint", "transform": {"position": {"x": 3, "y": 4, "z": 5}},
      "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 120}}}]}})");

  engine::TypeRegistry types;
  // The templates name their components by type, so the UI types are registered before any
  // template is instantiated.
  engine::ui::RegisterUiTypes(types);
  // The capture starts before the content is loaded, so the checks for errors and warnings at the
  // end cover loading as well as the screens.
  engine::LogCapture log;
  engine::World world;
  auto& content = world.AddSystem<engine::ContentLibrary>(world, dir.Root(), types);

  engine::SceneObject* canvasObject = content.InstantiateTemplate("UICanvas");
  ASSERT_NE(canvasObject, nullptr);
  auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 1);

  // The facade is declared after the world, so it is destroyed before the canvas it refers to.
  UIFacade facade(*canvas);
  Journal j;
  Screen menu(1, j), hint(2, j);
  facade.RegisterViewUI("MenuScreen", nullptr, menu);
  // One by name, one from the library's held original, as data assets keep their templates.
  facade.RegisterViewUI(content.TemplateObject("HintScreen"), nullptr, hint);
  ASSERT_NE(menu.UIRoot(), nullptr);
  ASSERT_NE(hint.UIRoot(), nullptr);
  EXPECT_EQ(menu.UIRoot()->GetTransform().Parent(), &canvasObject->GetTransform());
  // The children of a template are copied along with its root.
  EXPECT_NE(menu.UIRoot()->GetTransform().Find("Title"), nullptr);
  // The stretched menu fills the canvas; the hint keeps its size, its placement, and loses z.
  Vector3 corners[4];
  menu.UIRoot()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 1280.0f, 1e-3f);
  EXPECT_NEAR(corners[2].y, 720.0f, 1e-3f);
  EXPECT_EQ(menu.UIRoot()->GetComponent<engine::ui::RectTransform>()->SizeDelta(), Vector2(0.0f, 0.0f));
  EXPECT_EQ(hint.UIRoot()->GetComponent<engine::ui::RectTransform>()->SizeDelta(), Vector2(300.0f, 120.0f));
  EXPECT_EQ(hint.UIRoot()->GetTransform().LocalPosition(), Vector3(3.0f, 4.0f, 0.0f));
  EXPECT_EQ(menu.canvasAtInit, canvas);
  EXPECT_EQ(hint.canvasAtInit, canvas);
  EXPECT_FALSE(menu.UIRoot()->ActiveSelf());
  EXPECT_FALSE(hint.UIRoot()->ActiveSelf());

  // Message 10 opens the hint over the menu; message 11 closes both.
  std::vector<int> received;
  facade.RegisterMessage(10, std::make_unique<FnHandler>([&](Message& m) {
    // The cast is valid because this test sends ids 10 and 11 as Payload and nothing else.
    received.push_back(static_cast<Payload&>(m).value);
    // The view is looked up when the message is handled, and a missing one is passed over.
    if (auto* v = View::Get(2)) v->Open(true);
  }));
  facade.RegisterMessage(11, std::make_unique<FnHandler>([&](Message& m) {
    received.push_back(static_cast<Payload&>(m).value);
    if (auto* v = View::Get(2)) v->Close();
    if (auto* v = View::Get(1)) v->Close();
  }));

  world.CreateObject("UIFlow").AddComponent<FacadeDriver>().facade = &facade;
  // The menu opens within this call, and its first step comes with the next frame.
  facade.StartUp(1);
  EXPECT_TRUE(menu.Active());
  EXPECT_TRUE(menu.UIRoot()->ActiveSelf());
  world.Step();
  EXPECT_EQ(j.Count("view:1"), 1);

  Payload open(10);
  open.value = 7;
  facade.SendMsg(&open);  // received at once
  // The value is there before any step has run, so the handler ran inside SendMsg.
  EXPECT_EQ(received, (std::vector<int>{7}));
  EXPECT_EQ(open.releases, 1);
  EXPECT_TRUE(hint.Active());
  EXPECT_TRUE(hint.UIRoot()->ActiveSelf());
  // The message opened the hint as the last sibling, which puts it over the menu.
  EXPECT_EQ(hint.UIRoot()->GetTransform().GetSiblingIndex(), canvasObject->GetTransform().ChildCount() - 1);

  Payload close(11);
  close.value = 8;
  facade.MsgMgr().SendMsg(&close, true);  // waits for the next frame's step
  // The list still holds 7 alone and the hint is still open, so queueing has not run the handler.
  // The step below adds the 8 and closes both screens.
  EXPECT_EQ(received, (std::vector<int>{7}));
  EXPECT_TRUE(hint.Active());
  world.Step();
  EXPECT_EQ(received, (std::vector<int>{7, 8}));
  EXPECT_EQ(close.releases, 1);
  EXPECT_FALSE(hint.Active());
  EXPECT_FALSE(hint.UIRoot()->ActiveSelf());
  EXPECT_FALSE(menu.Active());
  EXPECT_FALSE(menu.UIRoot()->ActiveSelf());

  // Closed screens get no further steps.
  j.lines.clear();
  // The journal was cleared first, so a count of 0 speaks for this frame alone.
  world.Step();
  EXPECT_EQ(j.Count("view:1"), 0);
  EXPECT_EQ(j.Count("view:2"), 0);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 0);
}

}  // namespace
