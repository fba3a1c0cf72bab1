#pragma once
// Draws the canvases' draw list (CanvasSystem::CaptureDrawList) with OpenGL: canvases by sort
// order, graphics depth first with their final meshes, sprite and raw-image textures, text
// from the font atlases (bold text from the bold one), and masks through the stencil buffer.
// Needs a current GL context.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/CanvasSystem.h"

namespace engine {

class AtlasFont;
class GlProgram;
class GlVertexArray;
class GlTextureCache;
class World;
class Texture;

class CanvasRenderer {
 public:
  // `font` may be null (texts keep the fixed metrics and draw as blocks); bold texts use
  // `boldFont`, or `font` without one.
  CanvasRenderer(const AtlasFont* font, GlTextureCache& textures, const AtlasFont* boldFont = nullptr);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Gives texts without a font the atlas font of their style (so their layout uses its
  // metrics), then draws.
  void Draw(World& world, int width, int height);

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
  };
  // A font's atlas in GL, uploaded again when glyphs were added.
  struct Atlas {
    const AtlasFont* font = nullptr;
    unsigned texture = 0;
    std::uint32_t version = 0;
  };
  bool AssignFonts();
  // The atlas of a text's font; null for graphics that are no text or fonts of another kind.
  const Atlas* AtlasOf(const ui::Graphic* g) const;
  void RefreshAtlases();
  void BuildVertices(const ui::DrawItem& item, int width, int height);
  void Submit(const ui::DrawItem& item);

  Atlas regular_;
  Atlas bold_;
  GlTextureCache& textures_;
  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<GlVertexArray> mesh_;
  int uScreen_ = -1;
  int uTexture_ = -1;
  int uAlphaOnly_ = -1;
  std::vector<ui::DrawItem> items_;
  std::vector<Vertex> vertices_;
  std::vector<unsigned> indices_;
  std::vector<const ui::DrawItem*> masks_;
};

}  // namespace engine
