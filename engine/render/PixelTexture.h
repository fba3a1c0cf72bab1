#pragma once
// A texture whose pixels live in memory: 8-bit RGBA, no mip levels. Row 0 is the bottom row.
// Pixel changes reach drawing after Apply().
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat : int { RGBA32 = 4 };

class PixelTexture final : public Texture {
 public:
  // Sizes below zero count as zero; every pixel starts clear black.
  PixelTexture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  TextureFormat Format() const { return format_; }
  int MipmapCount() const { return 1; }

  // Pixels outside the texture are ignored on writes and read as clear black.
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Every pixel, row by row from the bottom; a span of the wrong length is refused with an error.
  bool SetPixels32(std::span<const Color32> pixels);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // Fills the whole texture.
  void Fill(const Color& color);
  // Changes the size; the pixels start clear again.
  void Reinitialize(int width, int height);

  // Copies `source` (pixels of the current frame) to (destX, destY); the part outside either side
  // is left out.
  void ReadPixels(const Rect& source, int destX, int destY, const PixelTexture& frame);

  // Marks the pixels as changed for the window's upload.
  void Apply() { ++version_; }
  uint32_t Version() const { return version_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  TextureFormat format_ = TextureFormat::RGBA32;
  std::vector<Color32> pixels_;
  uint32_t version_ = 0;
};

}  // namespace engine
