/*
 * Keeps a texture's pixels in one row-major array and reads, writes and copies them with bounds
 * checks. Writes leave version_ alone until Apply, so many edits can be made before one upload;
 * Reinitialize moves it on by itself.
 */
#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The unnamed last argument has no effect: there is a single level whatever is passed.
PixelTexture::PixelTexture(int width, int height, TextureFormat format, bool)
    : Texture(std::max(width, 0), std::max(height, 0)), format_(format) {
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
}

void PixelTexture::SetPixel(int x, int y, const Color& color) {
  // Must come before the index is computed, since a negative coordinate would become huge in the
  // unsigned cast. In a texture 4 wide, (1, 2) lands at index 9.
  if (!Inside(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = ToColor32(color);
}

Color32 PixelTexture::GetPixel32(int x, int y) const {
  if (!Inside(x, y)) return Color32();
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color PixelTexture::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

bool PixelTexture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("texture of " + std::to_string(width_) + "x" + std::to_string(height_) + " pixels cannot take " +
               std::to_string(pixels.size()) + " pixels");
    return false;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

void PixelTexture::Fill(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), ToColor32(color)); }

void PixelTexture::Reinitialize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
  ++version_;
}

void PixelTexture::ReadPixels(const Rect& source, int destX, int destY, const PixelTexture& frame) {
  // The corner is floored while the size is cut towards zero: x = -0.5 starts at column -1, and a
  // width of 3.9 copies 3 columns.
  const int sx = static_cast<int>(std::floor(source.x));
  const int sy = static_cast<int>(std::floor(source.y));
  const int w = static_cast<int>(source.width);
  const int h = static_cast<int>(source.height);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int fx = sx + x;
      const int fy = sy + y;
      const int tx = destX + x;
      const int ty = destY + y;
      // Testing both sides for each pixel clips the copy without shifting it; target pixels with
      // no source keep their old colour.
      if (!frame.Inside(fx, fy) || !Inside(tx, ty)) continue;
      pixels_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)] =
          frame.pixels_[static_cast<std::size_t>(fy) * static_cast<std::size_t>(frame.width_) + static_cast<std::size_t>(fx)];
    }
  }
}

}  // namespace engine
