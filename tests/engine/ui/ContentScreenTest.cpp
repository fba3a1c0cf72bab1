/*
 * Tests that a screen described in JSON can be loaded under a canvas and then used like one built
 * in code. The fixture writes the template to a scratch directory, registers the component types
 * and adds a content library to the world. One test checks the loaded fields element by element;
 * the other corrects the root's transform as the screen framework does and lets scripted input
 * click the buttons by path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "tests/ScratchDirectory.h"

namespace engine::ui {
namespace {

// A screen template as the game's screens are authored: a root stretched over the canvas, its
// elements found by path.
constexpr const char* kMainMenu = R"({"root": {
  "name": "MainMenu",
  "transform": {"position": {"x": 0, "y": 0, "z": 40}, "scale": {"x": 3, "y": 3, "z": 3}},
  "components": [{"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                        "sizeDelta": {"x": 0, "y": 0}}}],
  "children": [
    {"name": "Buttons", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 800, "y": 400}}}],
     "children": [
       {"name": "BtnPlay", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": {"x": -200, "y": 100}, "sizeDelta": {"x": 160, "y": 60}}},
          {"type": "Image", "fields": {"color": {"r": 1, "g": 0.5, "b": 0, "a": 1}}},
          {"type": "Button", "fields": {"targetGraphic": "Buttons/BtnPlay"}}]},
       {"name": "BtnExit", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": {"x": 200, "y": 100}}},
          {"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]}
     ]},
    {"name": "Stage", "children": [
       {"name": "Name", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Text", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 40}}},
          {"type": "Text", "fields": {"text": "<color=#FFCC00>Stage</color> 1", "fontSize": 20, "raycastTarget": false}}]}]},
       {"name": "Picture", "components": [{"type": "RectTransform"},
          {"type": "RawImage", "fields": {"material": {"color": {"r": 1, "g": 1, "b": 1, "a": 0.5}}}}]},
       {"name": "Progress", "components": [{"type": "RectTransform"},
          {"type": "Image", "fields": {"type": 3, "fillAmount": 0.25, "raycastTarget": false}}]}
     ]}
  ]}})";

class ContentScreenTest : public UiFixture {
 protected:
  // The template file and both sets of types are in place before the library is added, so the
  // library meets neither a missing file nor an unknown component type, whether it reads them at
  // once or later. The stream is a temporary, so the file is flushed and closed at the end of its
  // statement.
  ContentScreenTest() {
    std::filesystem::create_directories(root / "templates");
    std::ofstream(root / "templates" / "MainMenu.json") << kMainMenu;
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    library = &world.AddSystem<ContentLibrary>(world, root, types);
  }
  // Must stay above root, which is initialised from it; members are built in the order of their
  // declaration.
  testing_support::ScratchDirectory scratch{"vorlat-ui-"};
  std::filesystem::path root = scratch.Path();
  TypeRegistry types;
  // Points to the system that the world holds; the fixture does not own it.
  ContentLibrary* library = nullptr;
};

TEST_F(ContentScreenTest, AScreenTemplateLoadsUnderTheCanvasAndItsElementsAreFoundByPath) {
  Canvas& canvas = MakeCanvas();
  LogCapture log;
  SceneObject* screen = library->InstantiateTemplate("MainMenu", &canvas.GetTransform());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
  // The stretched root fills the canvas whatever its document transform said.
  auto* rootRect = screen->GetComponent<RectTransform>();
  ASSERT_NE(rootRect, nullptr);
  // Anchors from 0 to 1 with a sizeDelta of 0 give the rect exactly its parent's size. The scale
  // of 3 in the template does not enter into Size().
  EXPECT_EQ(rootRect->Size(), Vector2(1280.0f, 720.0f));

  // Paths start below the object they are searched from, so the name of the root is left out.
  Transform* play = screen->GetTransform().Find("Buttons/BtnPlay");
  ASSERT_NE(play, nullptr);
  auto* button = play->GetSceneObject().GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->Interactable());
  // The template gives this reference as a path from its root, "Buttons/BtnPlay". After loading it
  // must point to the Image of this very copy, which is why the pointers are compared.
  EXPECT_EQ(button->targetGraphic.Get(), play->GetSceneObject().GetComponent<Image>());
  // BtnExit sets interactable to false, while BtnPlay leaves the field out and gets the default,
  // true.
  EXPECT_FALSE(screen->GetTransform().Find("Buttons/BtnExit")->GetSceneObject().GetComponent<Button>()->Interactable());
  auto* rect = play->GetSceneObject().GetComponent<RectTransform>();
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(-200.0f, 100.0f));
  EXPECT_EQ(rect->Size(), Vector2(160.0f, 60.0f));

  auto* text = screen->GetTransform().Find("Stage/Name/Text")->GetSceneObject().GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  // The laid-out characters leave the colour tag out, so just the seven visible ones remain.
  EXPECT_EQ(text->CachedLayout().characters, U"Stage 1");
  auto* picture = screen->GetTransform().Find("Stage/Picture")->GetSceneObject().GetComponent<RawImage>();
  ASSERT_NE(picture, nullptr);
  // The alpha sits two levels down in the document, in color inside material, so this covers
  // nested fields.
  EXPECT_FLOAT_EQ(picture->material.color.a, 0.5f);
  auto* progress = screen->GetTransform().Find("Stage/Progress")->GetSceneObject().GetComponent<Image>();
  ASSERT_NE(progress, nullptr);
  // The template stores the image type as the number 3, which has to arrive as FILLED.
  EXPECT_EQ(progress->Type(), ImageType::FILLED);
  EXPECT_FLOAT_EQ(progress->FillAmount(), 0.25f);
}

TEST_F(ContentScreenTest, AScriptedClickOnTheLoadedButtonRaisesItsClickExactlyOnce) {
  Canvas& canvas = MakeCanvas();
  SceneObject* screen = library->InstantiateTemplate("MainMenu", &canvas.GetTransform());
  ASSERT_NE(screen, nullptr);
  // As the screen framework does: the copy keeps its x and y, drops z and its scale.
  const Vector3 lp = screen->GetTransform().LocalPosition();
  screen->GetTransform().SetLocalPosition(Vector3(lp.x, lp.y, 0.0f));
  // The template's scale of 3 still applies here, so the button's offset of (-200, 100) counts as
  // (-600, 300) from the canvas centre at (640, 360), which puts it at (40, 660).
  EXPECT_EQ(*LocateElement("Canvas/MainMenu(Clone)/Buttons/BtnPlay"), Vector2(640.0f - 600.0f, 360.0f + 300.0f));
  // From here on the offset counts once, and the same button is found at (440, 460). The copy is
  // listed under its template's name with (Clone) added, so paths from the canvas have to include
  // that.
  screen->GetTransform().SetLocalScale(Vector3(1.0f));
  int clicks = 0;
  int exits = 0;
  // The listeners go on before any input runs, so no click can be missed.
  screen->GetTransform().Find("Buttons/BtnPlay")->GetSceneObject().GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  screen->GetTransform().Find("Buttons/BtnExit")->GetSceneObject().GetComponent<Button>()->onClick.AddListener([&] { ++exits; });
  const auto at = LocateElement("Canvas/MainMenu(Clone)/Buttons/BtnPlay");
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(*at, Vector2(640.0f - 200.0f, 360.0f + 100.0f));

  auto script = std::make_unique<ScriptedInput>();
  // The script names its targets by path, and this function turns a path into a screen position.
  script->SetElementLocator(LocateElement);
  script->Parse(
      "0.1 click Canvas/MainMenu(Clone)/Buttons/BtnPlay\n"
      "0.3 click Canvas/MainMenu(Clone)/Buttons/BtnExit  # not interactable\n");
  // Ownership passes to the input here and script is empty afterwards, so the locator and the
  // parsing have to come first.
  input->SetBackend(std::move(script));
  // The frames have to reach past 0.3 s, or the count of 0 for the exit button would prove
  // nothing.
  world.StepFrames(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace engine::ui
