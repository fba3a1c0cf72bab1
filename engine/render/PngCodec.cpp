/*
 * Converts between PixelTexture and PNG bytes through the stb image libraries. PNG stores the top
 * row first and PixelTexture the bottom row first, so both directions flip the rows. Failures are
 * logged and give an empty vector when encoding, or a null pointer when decoding.
 */
#include "engine/render/PngCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The writer passes its output here; context is the vector given to stbi_write_png_to_func.
// Appending keeps the result whole however many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelTexture& texture) {
  std::vector<std::uint8_t> png;
  const int w = texture.Width();
  const int h = texture.Height();
  if (w <= 0 || h <= 0) {
    Log::Error("a texture of no pixels cannot be encoded as PNG");
    return png;
  }
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  const std::vector<Color32>& px = texture.GetPixels32();
  for (int y = 0; y < h; ++y) {
    // For a height of 3, output row 0 reads texture row 2 and output row 2 reads row 0.
    const std::size_t src = static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w);
    std::uint8_t* dst = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4u;
    for (int x = 0; x < w; ++x) {
      const Color32& c = px[src + static_cast<std::size_t>(x)];
      dst[x * 4 + 0] = c.r;
      dst[x * 4 + 1] = c.g;
      dst[x * 4 + 2] = c.b;
      dst[x * 4 + 3] = c.a;
    }
  }
  if (stbi_write_png_to_func(&AppendBytes, &png, w, h, 4, rows.data(), w * 4) == 0) {
    Log::Error("PNG encoding of a " + std::to_string(w) + "x" + std::to_string(h) + " texture failed");
    // Drops whatever was appended before the failure, so callers can take an empty result as the
    // sign of it.
    png.clear();
  }
  return png;
}

std::unique_ptr<PixelTexture> DecodePng(std::span<const std::uint8_t> bytes, std::string_view what) {
  int w = 0;
  int h = 0;
  int channels = 0;
  // The library takes the length as an int, so a larger span is treated as a failure before the
  // cast could wrap. The final 4 asks for RGBA whatever channels the image has.
  stbi_uc* data = bytes.size() > static_cast<std::size_t>(INT32_MAX)
                      ? nullptr
                      : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (data == nullptr) {
    Log::Error(std::string(what) + " cannot be decoded: " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return nullptr;
  }
  auto texture = std::make_unique<PixelTexture>(w, h);
  std::vector<Color32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4u;
    for (int x = 0; x < w; ++x) {
      px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
  }
  // The decoded buffer belongs to the library and is released once its pixels have been copied
  // into px.
  stbi_image_free(data);
  // Both sides hold w * h pixels, so the length check in SetPixels32 passes.
  texture->SetPixels32(px);
  texture->Apply();
  return texture;
}

}  // namespace engine
