#pragma once
// GL textures of the engine's textures: pixel textures are uploaded on first use and again after
// each Apply(); render textures are framebuffers with a colour texture (and depth and stencil);
// textures without pixels draw plain white. Needs a current GL context.
#include <cstdint>
#include <unordered_map>

namespace engine {

class RenderTexture;
class Texture;

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  unsigned TextureOf(const Texture* texture);
  // True when a pixel texture has a pixel that is not fully opaque (as of its last upload;
  // uploads it when due). Camera pictures and missing textures are opaque.
  bool HasTransparentPixels(const Texture* texture);
  unsigned White() const { return white_; }
  // The framebuffer a camera draws into for `target`, made (or remade at a new size) on use.
  unsigned FramebufferOf(const RenderTexture& target);
  // A texture of one byte of coverage per pixel, read as red; into `texture` when given.
  static unsigned UploadAlpha(int width, int height, const std::uint8_t* data, unsigned texture = 0);

 private:
  struct Entry {
    unsigned id = 0;
    std::uint32_t version = 0;
    unsigned framebuffer = 0;
    unsigned depthStencil = 0;
    int width = 0;
    int height = 0;
    bool transparent = false;
  };
  Entry* PixelEntry(const Texture* texture);
  Entry& Target(const RenderTexture& target);
  unsigned white_ = 0;
  std::unordered_map<int, Entry> textures_;  // by texture instance id
};

}  // namespace engine
