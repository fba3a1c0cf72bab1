// What the scene renderer draws, read back from a real framebuffer: see-through materials over
// what lies behind them, far to near; texture alpha; two-sided materials from behind; skinned
// meshes in their pose; camera-facing quads from two camera positions; a trail behind a moving
// object; and the sense highlight. Runs under xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <memory>

#include "TestWindow.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FacingQuadRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

constexpr int kW = 320;
constexpr int kH = 240;

class SceneDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!drawing.Open(kW, kH, error)) GTEST_SKIP() << "no display: " << error;
    camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->clearColor = Color::Black();
  }
  // A material of one colour and look.
  static std::shared_ptr<engine::Material> Paint(const Color& c, const char* shader = "Unlit", bool twoSided = false) {
    auto m = std::make_shared<engine::Material>();
    m->color = c;
    m->shader = shader;
    m->twoSided = twoSided;
    return m;
  }
  engine::MeshRenderer& Shape(const char* name, engine::PrimitiveType type, const Vector3& at, float scale,
                              std::shared_ptr<engine::Material> material) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(Vector3(scale));
    o.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::CreatePrimitiveMesh(type));
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
  }
  engine::CapturedFrame Frame() { return drawing.Frame(world); }
  // The pixel at (x, y) from the top-left corner.
  static Color32 At(const engine::CapturedFrame& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
    return Color32(f.rgb[i], f.rgb[i + 1], f.rgb[i + 2], 255);
  }
  static bool Dark(const Color32& c) { return c.r < 8 && c.g < 8 && c.b < 8; }
  // Pixels of row y that are not black.
  static int LitInRow(const engine::CapturedFrame& f, int y) {
    int n = 0;
    for (int x = 0; x < kW; ++x) n += Dark(At(f, x, y)) ? 0 : 1;
    return n;
  }

  engine::World world;
  engine::SceneTestWindow drawing;
  engine::Camera* camera = nullptr;
};

void ExpectNear(const Color32& c, int r, int g, int b) {
  EXPECT_NEAR(c.r, r, 3);
  EXPECT_NEAR(c.g, g, 3);
  EXPECT_NEAR(c.b, b, 3);
}

TEST_F(SceneDrawingTest, SeeThroughMaterialsShowWhatIsBehindThemFarToNear) {
  // Collected nearest first, so the blend is right only when they are sorted.
  Shape("Green", engine::PrimitiveType::QUAD, {0, 0, 2}, 0.6f, Paint(Color(0, 1, 0, 0.5f)));
  Shape("Blue", engine::PrimitiveType::QUAD, {0, 0, 3}, 1.5f, Paint(Color(0, 0, 1, 0.5f)));
  Shape("Wall", engine::PrimitiveType::QUAD, {0, 0, 8}, 20.0f, Paint(Color(1, 0, 0, 1)));
  const engine::CapturedFrame f = Frame();
  ExpectNear(At(f, kW / 2, kH / 2), 64, 128, 64);  // green over (blue over red)
  ExpectNear(At(f, kW / 2 + 40, kH / 2), 128, 0, 128);  // blue over red
  ExpectNear(At(f, 5, 5), 255, 0, 0);
}

TEST_F(SceneDrawingTest, TransparentTexturePixelsLetTheBackgroundThrough) {
  // Left half clear, right half white; the material itself is opaque.
  engine::PixelTexture picture(2, 1);
  picture.SetPixel(0, 0, Color(1, 1, 1, 0));
  picture.SetPixel(1, 0, Color(1, 1, 1, 1));
  picture.Apply();
  auto material = Paint(Color::White());
  material->mainTexture = &picture;
  Shape("Sprite", engine::PrimitiveType::QUAD, {0, 0, 3}, 2.0f, material);
  Shape("Wall", engine::PrimitiveType::QUAD, {0, 0, 8}, 20.0f, Paint(Color(1, 0, 0, 1)));
  const engine::CapturedFrame f = Frame();
  // Texels are filtered between the two centres: far from the middle each side is pure.
  ExpectNear(At(f, kW / 2 - 40, kH / 2), 255, 0, 0);
  ExpectNear(At(f, kW / 2 + 40, kH / 2), 255, 255, 255);
}

TEST_F(SceneDrawingTest, TwoSidedMaterialsShowTheirBacks) {
  // The quad faces the camera at -z; this camera stands behind it.
  camera->GetTransform().SetPosition(Vector3(0, 0, 6));
  camera->GetTransform().LookAt(Vector3(0, 0, 0));
  for (const bool twoSided : {false, true}) {
    engine::MeshRenderer& q = Shape("Sheet", engine::PrimitiveType::QUAD, {0, 0, 0}, 2.0f,
                                    Paint(Color(1, 1, 0, 1), "Standard", twoSided));
    const engine::CapturedFrame f = Frame();
    EXPECT_EQ(Dark(At(f, kW / 2, kH / 2)), !twoSided) << "two-sided " << twoSided;
    world.DestroyImmediate(q.GetSceneObject());
  }
}

TEST_F(SceneDrawingTest, SkinnedMeshesAreDrawnInTheirPose) {
  // A quad bound to one bone at the origin, moved with the bone to the right of the picture.
  engine::SceneObject& body = world.CreateObject("Body");
  body.GetTransform().SetPosition(Vector3(0, 0, 5));
  engine::SceneObject& bone = world.CreateObject("Bone", body.GetTransform());
  auto mesh = engine::CreatePrimitiveMesh(engine::PrimitiveType::QUAD);
  std::vector<engine::BoneWeight> weights(static_cast<std::size_t>(mesh->VertexCount()));
  for (engine::BoneWeight& w : weights) w.weight = {1, 0, 0, 0};
  mesh->SetBoneWeights(weights);
  // Mesh space to the bone's space at bind time.
  const engine::Matrix4x4 bind =
      glm::inverse(bone.GetTransform().LocalToWorldMatrix()) * body.GetTransform().LocalToWorldMatrix();
  mesh->SetBindposes(std::span<const engine::Matrix4x4>(&bind, 1));
  auto& skin = body.AddComponent<engine::SkinnedMeshRenderer>();
  skin.SetSharedMesh(mesh);
  skin.bones = {engine::Ref<engine::Transform>(bone.GetTransform())};
  skin.SetSharedMaterial(Paint(Color(0, 1, 1, 1)));
  engine::CapturedFrame f = Frame();
  ExpectNear(At(f, kW / 2, kH / 2), 0, 255, 255);
  bone.GetTransform().SetLocalPosition(Vector3(1.5f, 0, 0));
  f = Frame();
  EXPECT_TRUE(Dark(At(f, kW / 2, kH / 2)));
  ExpectNear(At(f, kW / 2 + 62, kH / 2), 0, 255, 255);
}

TEST_F(SceneDrawingTest, FacingQuadsFaceTwoCameraPositions) {
  engine::SceneObject& marker = world.CreateObject("Marker");
  auto& quad = marker.AddComponent<engine::FacingQuadRenderer>();
  quad.SetSharedMaterial(Paint(Color(0, 1, 0, 1)));
  // A flat quad mesh beside it, seen edge-on from the second camera position.
  Shape("Flat", engine::PrimitiveType::QUAD, {0, 2, 0}, 1.0f, Paint(Color(1, 0, 1, 1), "Unlit", true));
  int widths[2] = {0, 0};
  const Vector3 eyes[2] = {Vector3(0, 1, -5), Vector3(5, 1, 0)};
  for (int k = 0; k < 2; ++k) {
    camera->GetTransform().SetPosition(eyes[k]);
    camera->GetTransform().LookAt(Vector3(0, 1, 0));
    const engine::CapturedFrame f = Frame();
    // The marker's row: a third of the way down from the view's centre.
    const int row = kH / 2 + 25;
    ExpectNear(At(f, kW / 2, row), 0, 255, 0);
    widths[k] = LitInRow(f, row);
    if (k == 1) {
      EXPECT_LT(LitInRow(f, kH / 2 - 25), 4) << "the flat quad is seen edge-on";
    }
  }
  EXPECT_GT(widths[0], 20);
  EXPECT_NEAR(widths[0], widths[1], 2);  // the same square from both sides
}

TEST_F(SceneDrawingTest, ATrailFollowsAMovingObject) {
  world.SetFrameDelta(0.1f);
  engine::SceneObject& bullet = world.CreateObject("Bullet");
  auto& trail = bullet.AddComponent<engine::TrailRenderer>();
  trail.time = 10.0f;
  trail.startWidth = trail.endWidth = 0.3f;
  trail.endColor = Color::White();
  // From the left edge to just right of the centre, at 5 units.
  for (int i = 0; i <= 12; ++i) {
    bullet.GetTransform().SetPosition(Vector3(-3.0f + 0.3f * static_cast<float>(i), 0, 5));
    world.Step();
  }
  engine::ClearTestFrame(kW, kH);
  drawing.scene->Draw(world, kW, kH);
  const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
  // Lit along the path, head included; dark above and below it and ahead of the object.
  for (int x : {40, 100, kW / 2, kW / 2 + 20}) ExpectNear(At(f, x, kH / 2), 255, 255, 255);
  EXPECT_TRUE(Dark(At(f, kW / 2, kH / 2 - 30)));
  EXPECT_TRUE(Dark(At(f, kW / 2, kH / 2 + 30)));
  EXPECT_TRUE(Dark(At(f, kW / 2 + 80, kH / 2)));
}

TEST_F(SceneDrawingTest, TheSenseShaderHighlightsWhatTheLitOneShowsGrey) {
  engine::MeshRenderer& ball = Shape("Npc", engine::PrimitiveType::SPHERE, {0, 0, 4}, 2.0f,
                                     Paint(Color(0.5f, 0.5f, 0.5f, 1), "Standard"));
  const Color32 lit = At(Frame(), kW / 2, kH / 2);
  EXPECT_EQ(lit.r, lit.g);  // grey, under the bluish ambient light
  ball.GetMaterial()->shader = "Sense";
  const engine::CapturedFrame f = Frame();
  const Color32 sensed = At(f, kW / 2, kH / 2);
  EXPECT_GT(sensed.r, lit.r + 20);
  EXPECT_LT(sensed.b, sensed.r - 60);
  // Brightest at the rim, where the surface turns away from the camera.
  int edge = kW / 2;
  while (edge < kW - 1 && !Dark(At(f, edge + 1, kH / 2))) ++edge;
  EXPECT_GT(At(f, edge - 2, kH / 2).r, sensed.r);
}

}  // namespace
