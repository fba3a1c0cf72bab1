#pragma once
// Draws the canvases' draw list (CanvasSystem::CaptureDrawList) with OpenGL: canvases by sort
// order, graphics depth first with their final meshes, sprite and raw-image textures, text
// from the font atlas, and masks through the stencil buffer. Needs a current GL context.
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
  // `font` may be null (texts keep the fixed metrics and draw as blocks).
  CanvasRenderer(const AtlasFont* font, GlTextureCache& textures);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Gives texts without a font the atlas font (so their layout uses its metrics), then draws.
  void Draw(World& world, int width, int height);

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
  };
  bool AssignFonts();
  void BuildVertices(const ui::DrawItem& item, int width, int height);
  void Submit(const ui::DrawItem& item);

  const AtlasFont* font_;
  GlTextureCache& textures_;
  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<GlVertexArray> mesh_;
  unsigned atlas_ = 0;
  int uScreen_ = -1;
  int uTexture_ = -1;
  int uAlphaOnly_ = -1;
  std::vector<ui::DrawItem> items_;
  std::vector<Vertex> vertices_;
  std::vector<unsigned> indices_;
  std::vector<const ui::DrawItem*> masks_;
};

}  // namespace engine
