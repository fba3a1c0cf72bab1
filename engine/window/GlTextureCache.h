#pragma once
// GL textures of the engine's textures: pixel textures are uploaded on first use and again after
// each Apply(); textures without pixels draw plain white. Needs a current GL context.
#include <cstdint>
#include <unordered_map>

namespace engine {

class Texture;

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  unsigned TextureOf(const Texture* texture);
  unsigned White() const { return white_; }
  // A texture of one byte of coverage per pixel, read as red.
  static unsigned UploadAlpha(int width, int height, const std::uint8_t* data);

 private:
  struct Entry {
    unsigned id = 0;
    std::uint32_t version = 0;
  };
  unsigned white_ = 0;
  std::unordered_map<int, Entry> textures_;  // by texture instance id
};

}  // namespace engine
