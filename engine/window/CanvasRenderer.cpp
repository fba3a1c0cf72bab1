/*
 * Turns the captured list of canvas items into one GL draw call each, in list order. Draw captures
 * the list, gives texts their fonts and captures again if a font changed, then brings the atlas
 * textures up to date. For each item BuildVertices fills the shared vertex and index vectors, and
 * Submit uploads and draws whatever they hold, so the two calls belong together. The stencil
 * buffer holds the number of open masks over each pixel, and masks_ is the stack of those masks.
 */
#include "engine/window/CanvasRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/window/AtlasFont.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlVertexArray.h"
#include "engine/window/GlTextureCache.h"

namespace engine {
namespace {

// Positions arrive in pixels with y upwards and become clip coordinates: on a screen 1280 wide, x
// = 320 gives 320 / 1280 * 2 - 1 = -0.5.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// An atlas has one channel, so its red value scales only the alpha: a text alpha of 0.5 at
// coverage 0.5 gives 0.25, and the colour stays the vertex's.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace

CanvasRenderer::CanvasRenderer(const AtlasFont* font, GlTextureCache& textures, const AtlasFont* boldFont)
    : textures_(textures) {
  regular_.font = font;
  bold_.font = boldFont != nullptr ? boldFont : font;
  program_ = std::make_unique<GlProgram>(kVertex, kFragment, "canvas");
  uScreen_ = program_->Uniform("uScreen");
  uTexture_ = program_->Uniform("uTexture");
  uAlphaOnly_ = program_->Uniform("uAlphaOnly");
  // The attributes are listed in the order of the vertex shader's locations 0, 1 and 2.
  mesh_ = std::make_unique<GlVertexArray>(sizeof(Vertex), std::initializer_list<GlAttribute>{
      {2, GL_FLOAT, false, offsetof(Vertex, x)},
      {2, GL_FLOAT, false, offsetof(Vertex, u)},
      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, rgba)}});
  RefreshAtlases();
  items_.reserve(256);
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

CanvasRenderer::~CanvasRenderer() {
  if (regular_.texture != 0) glDeleteTextures(1, &regular_.texture);
  // Both atlases hold the same texture name when they share a font, and it must be deleted only
  // once.
  if (bold_.texture != 0 && bold_.texture != regular_.texture) glDeleteTextures(1, &bold_.texture);
}

// The regular atlas comes first, because a bold atlas with the same font copies its finished state
// instead of uploading the pixels again.
void CanvasRenderer::RefreshAtlases() {
  for (Atlas* a : {&regular_, &bold_}) {
    if (a->font == nullptr) continue;
    if (a != &regular_ && a->font == regular_.font) {
      *a = regular_;
      continue;
    }
    // A zero texture forces the first upload; later ones happen only when the font's version has
    // moved on, and they reuse the texture name.
    if (a->texture != 0 && a->version == a->font->Version()) continue;
    a->texture = GlTextureCache::UploadAlpha(AtlasFont::kAtlasSize, AtlasFont::kAtlasSize, a->font->Pixels().data(),
                                             a->texture);
    a->version = a->font->Version();
  }
}

const CanvasRenderer::Atlas* CanvasRenderer::AtlasOf(const ui::Graphic* g) const {
  const auto* text = dynamic_cast<const ui::Text*>(g);
  if (text == nullptr || regular_.font == nullptr) return nullptr;
  if (text->GetFont() == bold_.font) return &bold_;
  if (text->GetFont() == regular_.font) return &regular_;
  return nullptr;
}

// Returns true when any text got another font. The captured meshes then come from the old layout,
// so the caller has to update the canvases and capture again.
bool CanvasRenderer::AssignFonts() {
  if (regular_.font == nullptr) return false;
  bool changed = false;
  for (const ui::DrawItem& item : items_) {
    auto* text = dynamic_cast<ui::Text*>(item.graphic.Get());
    if (text == nullptr) continue;
    const AtlasFont* wanted = text->GetFontStyle() == ui::FontStyle::BOLD ? bold_.font : regular_.font;
    // A font set in content stays; ours follow the style.
    const bool ours = text->GetFont() == nullptr || text->GetFont() == regular_.font || text->GetFont() == bold_.font;
    if (ours && text->GetFont() != wanted) {
      text->SetFont(const_cast<AtlasFont*>(wanted));
      changed = true;
    }
  }
  return changed;
}

// Replaces the contents of vertices_ and indices_; an item whose graphic is gone leaves both
// empty, which makes Submit do nothing.
void CanvasRenderer::BuildVertices(const ui::DrawItem& item, int width, int height) {
  vertices_.clear();
  indices_.clear();
  const ui::Graphic* g = item.graphic.Get();
  if (g == nullptr) return;
  const auto& mesh = g->Mesh().Vertices();
  auto* text = dynamic_cast<ui::Text*>(const_cast<ui::Graphic*>(g));
  const Atlas* atlas = AtlasOf(g);
  const ui::TextLayout* layout = atlas != nullptr ? &text->CachedLayout() : nullptr;
  ui::Canvas* canvas = const_cast<ui::Graphic*>(g)->GetCanvas();
  // Without an event camera on the root canvas the item's positions are used as pixels unchanged.
  const Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
  for (std::size_t i = 0; i < item.worldVertices.size(); ++i) {
    Vertex v{};
    Vector3 p = item.worldVertices[i];
    if (camera != nullptr) p = camera->WorldToScreenPoint(p);
    v.x = p.x;
    v.y = p.y;
    Vector2 uv = i < mesh.size() ? mesh[i].uv : Vector2(0.0f, 0.0f);
    // An empty layout is skipped, as the modulo below would divide by zero. With 5 characters,
    // vertex 22 is in quad 5, and 5 % 5 leads back to character 0.
    if (layout != nullptr && layout->CharacterCount() > 0) {
      // Quad k is character k (effects repeat the quads of the whole text).
      const char32_t c = layout->characters[(i / 4) % static_cast<std::size_t>(layout->CharacterCount())];
      const AtlasFont::GlyphCell& cell = atlas->font->Cell(c);
      // The quad's uv picks a point inside the glyph's cell. With u0 = 0.25 and u1 = 0.5, uv.x =
      // 0.5 gives 0.375; y is flipped, so uv.y = 1 lands on v0.
      uv = Vector2(cell.u0 + uv.x * (cell.u1 - cell.u0), cell.v0 + (1.0f - uv.y) * (cell.v1 - cell.v0));
    }
    v.u = uv.x;
    v.v = uv.y;
    // A vertex without a colour of its own is opaque white, which leaves the texture's colour
    // unchanged.
    const Color32 c = i < item.colors.size() ? item.colors[i] : Color32(255, 255, 255, 255);
    v.rgba[0] = c.r;
    v.rgba[1] = c.g;
    v.rgba[2] = c.b;
    v.rgba[3] = c.a;
    vertices_.push_back(v);
  }
  for (int idx : item.indices) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < vertices_.size()) indices_.push_back(static_cast<unsigned>(idx));
  }
  (void)width;
  (void)height;
}

// Relies on the program, vertex array and texture unit that Draw has set up.
void CanvasRenderer::Submit(const ui::DrawItem& item) {
  if (indices_.empty()) return;
  const ui::Graphic* g = item.graphic.Get();
  const Atlas* atlas = AtlasOf(g);
  glBindTexture(GL_TEXTURE_2D,
                atlas != nullptr ? atlas->texture : textures_.TextureOf(g != nullptr ? g->MainTexture() : nullptr));
  glUniform1i(uAlphaOnly_, atlas != nullptr ? 1 : 0);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

void CanvasRenderer::Draw(World& world, int width, int height) {
  auto* canvases = world.GetSystem<ui::CanvasSystem>();
  // A zero size must not get through, as the vertex shader divides by it.
  if (canvases == nullptr || program_->Id() == 0 || width <= 0 || height <= 0) return;
  canvases->CaptureDrawList(world, items_);
  if (AssignFonts()) {
    canvases->UpdateCanvases(world);
    canvases->CaptureDrawList(world, items_);
  }
  // Glyphs new to the atlas joined it while the texts were laid out.
  RefreshAtlases();
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that blending over an opaque pixel keeps it opaque: 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  glUseProgram(program_->Id());
  glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  mesh_->Bind();
  // Masks still open at the end of the last list stay on the stack, and their pointers refer to
  // items captured before this frame.
  masks_.clear();
  auto popMask = [&] {
    // Undo the mask's stencil mark where it drew, without colour.
    const ui::DrawItem* m = masks_.back();
    masks_.pop_back();
    BuildVertices(*m, width, height);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The stack has already shrunk, so its size is the depth the mask was drawn at and its mark is
    // one higher. For a mask at depth 1 this matches 2 and lowers it to 1.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks_.size() + 1), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    Submit(*m);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  };
  for (const ui::DrawItem& item : items_) {
    while (masks_.size() > static_cast<std::size_t>(item.stencilDepth) && !masks_.empty()) popMask();
    // Has to follow the pops, since popMask fills the same vectors with the mask's own mesh.
    BuildVertices(item, width, height);
    glStencilFunc(GL_EQUAL, item.stencilDepth, 0xFF);
    if (item.isMaskGraphic) {
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      // A hidden mask still has to mark the stencil, or the items inside it would fail their depth
      // test; only its colour is held back.
      if (!item.visible) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      Submit(item);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      // The pointer stays good because items_ does not change during this loop.
      masks_.push_back(&item);
    } else {
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      if (item.visible) Submit(item);
    }
  }
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine
