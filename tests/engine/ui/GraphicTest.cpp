/*
 * Checks how UI graphics build their vertex meshes and how those meshes reach the canvas draw
 * list. Vertex buffers and colour conversion are tried alone first; the other cases build a canvas
 * through the fixture, change a graphic, and read the result after a rebuild. The rebuild comes
 * from a direct Rebuild call, a world step or ForceUpdateCanvases. The mesh expectations lean on
 * one corner order, in which vertex 0 is the bottom left and vertex 2 the top right.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"

namespace engine::ui {
namespace {

// Records the order modifiers ran in by shifting every vertex and tagging the first colour.
class Shift : public CopyableComponent<Shift>, public MeshModifier {
 public:
  float dx = 0.0f;
  std::uint8_t tag = 0;
  void ModifyMesh(VertexBuffer& vb) override {
    for (int i = 0; i < vb.VertexCount(); ++i) {
      UIVertex v = vb.GetVertex(i);
      v.position.x += dx;
      // Each tag is appended as a decimal digit, so the blue channel spells the run order. This
      // needs a graphic whose blue starts at 0 and a few one-digit tags, since the value must fit
      // in a byte.
      if (i == 0) v.color.b = static_cast<std::uint8_t>(v.color.b * 10 + tag);
      vb.SetVertex(i, v);
    }
  }
};

TEST(VertexBuffer, QuadsKeepTheirIndicesAndTriangles) {
  VertexBuffer vb;
  // Corners run bottom left, top left, top right, bottom right, so indices 0, 1, 2 and 2, 3, 0
  // share the diagonal from vertex 0 to vertex 2.
  const UIVertex q[4] = {{{0, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}, {{1, 1, 0}, {}, {}}, {{1, 0, 0}, {}, {}}};
  vb.AddQuad(q);
  vb.AddQuad(q);
  EXPECT_EQ(vb.VertexCount(), 8);
  // The second quad repeats the pattern shifted by the four vertices already stored.
  EXPECT_EQ(vb.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
  EXPECT_THROW(vb.GetVertex(8), std::out_of_range);
  vb.Replace(vb.Vertices(), {0, 1, 9});  // a triangle past the vertices is dropped
  EXPECT_EQ(vb.IndexCount(), 0);
}

TEST(VertexBuffer, ColoursRoundFromFloatsAndBlendByTruncation) {
  // 0.5 × 255 = 127.5 rounds up; blends cut toward zero.
  EXPECT_EQ(ToColor32(Color(0.5f, 1.0f, 0.0f, 2.0f)), Color32(128, 255, 0, 255));
  // Red rises and blue falls, and both meet at 127.5, so truncation must give 127 in either
  // direction.
  EXPECT_EQ(BlendColor32(Color32(0, 0, 255, 255), Color32(255, 255, 0, 255), 0.5f), Color32(127, 127, 127, 255));
  // The blend factor is clamped to 1; taken as it stands, 7 would give 10 + 10 × 7 = 80.
  EXPECT_EQ(BlendColor32(Color32(10, 10, 10, 10), Color32(20, 20, 20, 20), 7.0f), Color32(20, 20, 20, 20));
}

TEST_F(UiFixture, DefaultGraphicIsItsRectangleAsOneQuadThenModifiersInComponentOrder) {
  Canvas& canvas = MakeCanvas();
  Graphic& g = MakeGraphic("Box", canvas.GetTransform(), Vector2(0.0f), Vector2(40.0f, 20.0f));
  g.SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
  g.Rebuild();
  ASSERT_EQ(g.Mesh().VertexCount(), 4);
  // The pivot is in the middle, so a 40 × 20 rectangle reaches from -20 to 20 and from -10 to 10.
  EXPECT_EQ(g.Mesh().GetVertex(0).position, Vector3(-20.0f, -10.0f, 0.0f));
  EXPECT_EQ(g.Mesh().GetVertex(2).position, Vector3(20.0f, 10.0f, 0.0f));
  EXPECT_EQ(g.Mesh().GetVertex(0).color, Color32(255, 128, 0, 255));

  auto& first = g.GetSceneObject().AddComponent<Shift>();
  first.dx = 1.0f;
  first.tag = 1;
  auto& second = g.GetSceneObject().AddComponent<Shift>();
  second.dx = 2.0f;
  second.tag = 2;
  auto& off = g.GetSceneObject().AddComponent<Shift>();
  off.dx = 100.0f;
  off.SetEnabled(false);  // inactive modifiers do not run
  // The mesh was already built above, so it has to be marked again for the new modifiers to show
  // in it.
  g.SetVerticesDirty();
  world.Step();  // the layout stage rebuilds dirty graphics
  EXPECT_FALSE(g.IsVerticesDirty());
  // -20 + 1 + 2 = -17; had the disabled modifier run as well, this would be 83.
  EXPECT_EQ(g.Mesh().GetVertex(0).position.x, -17.0f);
  EXPECT_EQ(g.Mesh().GetVertex(0).color.b, 12);  // first ran first: (0 × 10 + 1) × 10 + 2
}

TEST_F(UiFixture, ANewPivotRebuildsTheMeshAboutIt) {
  Canvas& canvas = MakeCanvas();
  Graphic& g = MakeGraphic("Box", canvas.GetTransform(), Vector2(0.0f), Vector2(40.0f, 20.0f));
  world.Step();
  ASSERT_EQ(g.Mesh().GetVertex(0).position, Vector3(-20.0f, -10.0f, 0.0f));
  // The size stays, but the rectangle now lies up and to the right of the pivot.
  g.GetRectTransform().SetPivot(Vector2(0.0f, 0.0f));
  // Nothing marks the vertices dirty by hand here, so the pivot change alone must lead to the
  // rebuild.
  world.Step();
  EXPECT_EQ(g.Mesh().GetVertex(0).position, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(g.Mesh().GetVertex(2).position, Vector3(40.0f, 20.0f, 0.0f));
}

TEST_F(UiFixture, FilledImageCutsRectangleAndUvByFillAmount) {
  Texture texture(200, 100);
  // The sprite covers the right half of the 200-pixel texture, so its u runs from 0.5 to 1.
  Sprite sprite(&texture, Rect(100.0f, 0.0f, 100.0f, 100.0f));
  Canvas& canvas = MakeCanvas();
  Image& image = MakeGraphic<Image>("Bar", canvas.GetTransform(), Vector2(0.0f), Vector2(200.0f, 20.0f));
  image.SetSprite(&sprite);
  image.SetType(ImageType::FILLED);
  image.SetFillAmount(0.25f);
  Canvas::ForceUpdateCanvases();
  const VertexBuffer& m = image.Mesh();
  ASSERT_EQ(m.VertexCount(), 4);
  EXPECT_FLOAT_EQ(m.GetVertex(0).position.x, -100.0f);
  // A quarter of the 200-wide bar is 50, measured from the left edge at -100.
  EXPECT_FLOAT_EQ(m.GetVertex(2).position.x, -50.0f);
  EXPECT_FLOAT_EQ(m.GetVertex(0).uv.x, 0.5f);    // the sprite's half of the texture
  // The u range is cut in the same proportion as the width, 0.5 + 0.25 × 0.5, so the picture is
  // cropped and not squeezed.
  EXPECT_FLOAT_EQ(m.GetVertex(2).uv.x, 0.625f);  // a quarter of it
  EXPECT_EQ(image.MainTexture(), &texture);

  image.SetFillOrigin(1);  // from the right
  // Fill amounts are clamped to 0..1 when set: 1.7 reads back as 1, with no rebuild in between.
  image.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
  image.SetFillAmount(-0.2f);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(image.Mesh().VertexCount(), 0);  // empty fill draws nothing
}

TEST_F(UiFixture, RawImageUvRectAndADestroyedTextureReadsAsNone) {
  Canvas& canvas = MakeCanvas();
  RawImage& raw = MakeGraphic<RawImage>("Picture", canvas.GetTransform());
  auto texture = std::make_unique<RenderTexture>(64, 32, 16);
  ASSERT_TRUE(texture->Create());
  raw.SetTexture(texture.get());
  raw.SetUvRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
  raw.material.color.a = 0.25f;
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(raw.Mesh().GetVertex(0).uv.x, 0.5f);
  // The UV rectangle holds a start and a width, so the right edge is 0.5 + 0.5.
  EXPECT_FLOAT_EQ(raw.Mesh().GetVertex(2).uv.x, 1.0f);
  EXPECT_EQ(raw.GetTexture(), texture.get());
  // The image is not told that its texture goes away; both getters must notice it and give null,
  // not a dangling pointer.
  texture.reset();
  EXPECT_EQ(raw.GetTexture(), nullptr);
  EXPECT_EQ(raw.MainTexture(), nullptr);
}

TEST_F(UiFixture, DrawListFollowsSiblingOrderAndCountsMasks) {
  Canvas& canvas = MakeCanvas();
  Graphic& back = MakeGraphic("Back", canvas.GetTransform(), Vector2(0.0f), Vector2(300.0f));
  // A hidden mask graphic still takes its place in the list, flagged as a mask and not visible,
  // and its child is still counted as masked.
  back.GetSceneObject().AddComponent<Mask>().showMaskGraphic = false;
  Graphic& inside = MakeGraphic("Inside", back.GetTransform(), Vector2(10.0f, 0.0f));
  Graphic& front = MakeGraphic("Front", canvas.GetTransform());
  world.Step();
  std::vector<DrawItem> items;
  world.GetSystem<CanvasSystem>()->CaptureDrawList(world, items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic.Get(), &back);
  EXPECT_TRUE(items[0].isMaskGraphic);
  EXPECT_FALSE(items[0].visible);
  EXPECT_EQ(items[1].graphic.Get(), &inside);
  EXPECT_EQ(items[1].stencilDepth, 1);
  EXPECT_EQ(items[2].graphic.Get(), &front);
  // The mask count covers only the mask's descendants, so it is back to 0 for the next sibling.
  EXPECT_EQ(items[2].stencilDepth, 0);
  // World-space vertices: the inner quad's first corner in pixels.
  EXPECT_EQ(items[1].worldVertices[0], Vector3(640.0f + 10.0f - 50.0f, 360.0f - 50.0f, 0.0f));
  // Depth follows the same walk as the list: a parent, then its children, then the parent's next
  // sibling.
  EXPECT_LT(back.Depth(), inside.Depth());
  EXPECT_LT(inside.Depth(), front.Depth());
}

TEST_F(UiFixture, ReusedDrawListMatchesTheCurrentFrame) {
  Canvas& canvas = MakeCanvas();
  RawImage& picture = MakeGraphic<RawImage>("Picture", canvas.GetTransform());
  auto texture = std::make_unique<RenderTexture>(8, 8, 0);
  ASSERT_TRUE(texture->Create());
  picture.SetTexture(texture.get());
  Graphic& other = MakeGraphic("Other", canvas.GetTransform());
  world.Step();
  // The list is kept for both captures on purpose, so that values left over from the first would
  // show in the second.
  std::vector<DrawItem> items;
  world.GetSystem<CanvasSystem>()->CaptureDrawList(world, items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].textureId, 0);

  // The same list, next frame: the picture is gone, so the plain graphic takes its slot.
  picture.GetSceneObject().SetActive(false);
  world.Step();
  world.GetSystem<CanvasSystem>()->CaptureDrawList(world, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].graphic.Get(), &other);
  // The slot held the picture's texture id a frame ago; it must be reset for a graphic without a
  // texture.
  EXPECT_EQ(items[0].textureId, 0);
  // Four vertices, not eight: the slot's old vertices are replaced and not added to.
  EXPECT_EQ(items[0].worldVertices.size(), 4u);
}

}  // namespace
}  // namespace engine::ui
