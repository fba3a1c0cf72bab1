#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/math/Quaternion.h"

namespace engine::ui {
namespace {

void ExpectVec(const Vector2& actual, const Vector2& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class RectTransformTest : public UiFixture {
 protected:
  // A parent of 400 x 200 with its pivot at the bottom left, so P = (0, 0, 400, 200).
  RectTransformTest() {
    SceneObject& p = world.CreateObject("Parent");
    parent = &p.AddComponent<RectTransform>();
    parent->SetPivot(Vector2(0.0f));
    parent->SetSizeDelta(Vector2(400.0f, 200.0f));
  }
  RectTransform& Child() {
    SceneObject& c = world.CreateObject("Child", parent->GetTransform());
    return c.AddComponent<RectTransform>();
  }
  RectTransform* parent = nullptr;
};

struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Expected, worked by hand from P = (0, 0, 400, 200).
  Vector2 size, localPosition, offsetMin, offsetMax, rectMin;
};

TEST_F(RectTransformTest, FormulasForAnchorsPivotsAndOffsets) {
  const RectCase cases[] = {
      // Centred anchor point: R = (200, 100).
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, -20.0f}, {100.0f, 50.0f},
       {100.0f, 50.0f}, {210.0f, 80.0f}, {-40.0f, -45.0f}, {60.0f, 5.0f}, {-50.0f, -25.0f}},
      // Bottom-left point, pivot at the top right: R = (0, 0).
      {"corner point", {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 40.0f}, {20.0f, 10.0f},
       {20.0f, 10.0f}, {30.0f, 40.0f}, {10.0f, 30.0f}, {30.0f, 40.0f}, {-20.0f, -10.0f}},
      // Stretched over the parent with a margin of 10: size = 400 − 20, 200 − 20; R = (200, 100).
      {"stretched", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -20.0f},
       {380.0f, 180.0f}, {200.0f, 100.0f}, {10.0f, 10.0f}, {-10.0f, -10.0f}, {-190.0f, -90.0f}},
      // Stretched across x only, pivot (0.25, 0): size x = 400 × 0.5 + 0; R = (0 + 400 × (0.25 + 0.5 × 0.25), 0).
      {"stretched x", {0.25f, 0.0f}, {0.75f, 0.0f}, {0.25f, 0.0f}, {5.0f, 6.0f}, {0.0f, 30.0f},
       {200.0f, 30.0f}, {155.0f, 6.0f}, {5.0f, 6.0f}, {5.0f, 36.0f}, {-50.0f, 0.0f}},
  };
  for (const RectCase& c : cases) {
    RectTransform& r = Child();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    ExpectVec(r.Size(), c.size, c.name);
    const Vector3 lp = r.GetTransform().LocalPosition();
    ExpectVec(Vector2(lp.x, lp.y), c.localPosition, c.name);
    ExpectVec(r.OffsetMin(), c.offsetMin, c.name);
    ExpectVec(r.OffsetMax(), c.offsetMax, c.name);
    ExpectVec(r.GetRect().Min(), c.rectMin, c.name);
    ExpectVec(r.AnchoredPosition(), c.anchoredPosition, c.name);
  }
}

TEST_F(RectTransformTest, OffsetSettersSolveForPositionAndSize) {
  RectTransform& r = Child();
  r.SetAnchors(Vector2(0.0f), Vector2(1.0f));
  r.SetOffsetMin(Vector2(10.0f, 20.0f));
  r.SetOffsetMax(Vector2(-30.0f, -40.0f));
  ExpectVec(r.Size(), Vector2(360.0f, 140.0f), "size");
  ExpectVec(r.OffsetMin(), Vector2(10.0f, 20.0f), "offsetMin");
  ExpectVec(r.OffsetMax(), Vector2(-30.0f, -40.0f), "offsetMax");
  // The rectangle spans 10..370 and 20..160 of the parent.
  Vector3 corners[4];
  r.GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 10.0f, 1e-4f);
  EXPECT_NEAR(corners[0].y, 20.0f, 1e-4f);
  EXPECT_NEAR(corners[2].x, 370.0f, 1e-4f);
  EXPECT_NEAR(corners[2].y, 160.0f, 1e-4f);
}

TEST_F(RectTransformTest, PivotChangeKeepsAnchoredPositionAndMovesTheRectangle) {
  RectTransform& r = Child();
  r.SetSizeDelta(Vector2(100.0f, 50.0f));
  r.SetAnchoredPosition(Vector2(0.0f));
  r.SetPivot(Vector2(0.0f, 0.0f));
  ExpectVec(r.AnchoredPosition(), Vector2(0.0f), "anchored position");
  ExpectVec(r.SizeDelta(), Vector2(100.0f, 50.0f), "size delta");
  // R moved from the centre to (200 − 50, 100 − 25): the rectangle's corner now sits there.
  Vector3 corners[4];
  r.GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 200.0f, 1e-4f);
  EXPECT_NEAR(corners[0].y, 100.0f, 1e-4f);
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndReportsSizeChanges) {
  struct Counter : CopyableComponent<Counter>, RectDimensionsListener {
    int calls = 0;
    void OnRectDimensionsChanged() override { ++calls; }
  };
  RectTransform& stretched = Child();
  stretched.SetAnchors(Vector2(0.0f), Vector2(1.0f));
  stretched.SetSizeDelta(Vector2(0.0f));
  auto& stretchedCounter = stretched.GetSceneObject().AddComponent<Counter>();
  RectTransform& fixed = Child();
  fixed.SetAnchors(Vector2(1.0f), Vector2(1.0f));  // top-right corner
  fixed.SetAnchoredPosition(Vector2(-10.0f, -10.0f));
  auto& fixedCounter = fixed.GetSceneObject().AddComponent<Counter>();

  parent->SetSizeDelta(Vector2(600.0f, 300.0f));
  EXPECT_EQ(stretchedCounter.calls, 1);  // reported at once
  EXPECT_EQ(fixedCounter.calls, 0);      // its size did not change
  ExpectVec(stretched.Size(), Vector2(600.0f, 300.0f), "stretched size");
  ExpectVec(fixed.AnchoredPosition(), Vector2(-10.0f, -10.0f), "kept anchored position");
  const Vector3 lp = fixed.GetTransform().LocalPosition();
  ExpectVec(Vector2(lp.x, lp.y), Vector2(590.0f, 290.0f), "followed the corner");

  // Moving the transform directly moves the anchored position with it.
  fixed.GetTransform().SetLocalPosition(Vector3(500.0f, 250.0f, 3.0f));
  ExpectVec(fixed.AnchoredPosition(), Vector2(-100.0f, -50.0f), "from a direct move");
  EXPECT_FLOAT_EQ(fixed.GetTransform().LocalPosition().z, 3.0f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointThroughARotatedRect) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = MakeRect("Rotated", canvas.GetTransform(), Vector2(100.0f, 0.0f), Vector2(200.0f, 100.0f));
  r.GetTransform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
  // Centre at screen (740, 360); turned a quarter, local +x points up the screen.
  const auto local = r.ScreenPointToLocalPoint(Vector2(740.0f, 410.0f), nullptr);
  ASSERT_TRUE(local.has_value());
  ExpectVec(*local, Vector2(50.0f, 0.0f), "50 px above the centre");
  EXPECT_TRUE(r.ContainsScreenPoint(Vector2(740.0f, 450.0f), nullptr));   // 90 along local x: inside 100
  EXPECT_FALSE(r.ContainsScreenPoint(Vector2(840.0f, 360.0f), nullptr));  // 100 along local −y: outside 50

  // A rect standing edge-on to the overlay ray has no answer.
  r.GetTransform().SetLocalRotation(Euler(0.0f, 90.0f, 0.0f));
  EXPECT_FALSE(r.ScreenPointToLocalPoint(Vector2(740.0f, 360.0f), nullptr).has_value());
}

TEST_F(UiFixture, OverlayCanvasMapsWorldUnitsToPixels) {
  Canvas& canvas = MakeCanvas();
  canvas.scaleFactor = 2.0f;
  canvas.UpdatePlacement();
  EXPECT_EQ(canvas.GetRectTransform().Size(), Vector2(640.0f, 360.0f));
  EXPECT_EQ(canvas.GetTransform().Position(), Vector3(640.0f, 360.0f, 0.0f));
  RectTransform& corner = MakeRect("Corner", canvas.GetTransform());
  corner.SetAnchors(Vector2(1.0f), Vector2(1.0f));
  corner.SetAnchoredPosition(Vector2(-50.0f, -50.0f));
  // 50 canvas units in from the top-right corner are 100 pixels at scale 2.
  const Vector3 p = corner.GetTransform().Position();
  EXPECT_NEAR(p.x, 1180.0f, 1e-3f);
  EXPECT_NEAR(p.y, 620.0f, 1e-3f);

  Screen::SetResolution(800, 600);
  world.Step();  // the layout stage follows the screen
  EXPECT_EQ(canvas.GetRectTransform().Size(), Vector2(400.0f, 300.0f));
  EXPECT_NEAR(corner.GetTransform().Position().x, 700.0f, 1e-3f);
}

TEST_F(UiFixture, CameraCanvasSitsOnThePlaneBeforeItsCamera) {
  SceneObject& camObject = world.CreateObject("Camera");
  Camera& camera = camObject.AddComponent<Camera>();
  camObject.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
  Canvas& canvas = MakeCanvas();
  canvas.renderMode = RenderMode::SCREEN_SPACE_CAMERA;
  canvas.worldCamera = &camera;
  canvas.planeDistance = 5.0f;
  canvas.UpdatePlacement();
  EXPECT_NEAR(canvas.GetTransform().Position().z, -5.0f, 1e-4f);
  RectTransform& button = MakeRect("Button", canvas.GetTransform(), Vector2(200.0f, 100.0f));
  // Element positions come back to their pixels through the camera.
  const auto screen = ScreenPointOf(button.GetSceneObject());
  ASSERT_TRUE(screen.has_value());
  EXPECT_NEAR(screen->x, 840.0f, 1e-2f);
  EXPECT_NEAR(screen->y, 460.0f, 1e-2f);
  EXPECT_TRUE(button.ContainsScreenPoint(Vector2(840.0f, 460.0f), &camera));
}

}  // namespace
}  // namespace engine::ui
