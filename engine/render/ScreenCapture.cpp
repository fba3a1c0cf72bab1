#include "engine/render/ScreenCapture.h"

#include <stb_image_write.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Camera.h"

namespace engine {

ScreenCapture& ScreenCapture::Of(World& world) {
  if (ScreenCapture* s = world.GetSystem<ScreenCapture>()) return *s;
  return world.AddSystem<ScreenCapture>();
}

std::unique_ptr<PixelTexture> ScreenCapture::CaptureCamera(const Camera& camera) const {
  const Rect r = camera.PixelRect();
  const int w = static_cast<int>(r.width);
  const int h = static_cast<int>(r.height);
  if (w <= 0 || h <= 0) {
    Log::Error("camera '" + camera.Name() + "' has a viewport of no pixels to capture", &camera.GetSceneObject());
    return nullptr;
  }
  auto texture = std::make_unique<PixelTexture>(w, h);
  if (!source_ || !source_(r, *texture)) {
    Color clear = camera.clearColor;
    clear.a = 1.0f;  // a picture on screen is opaque
    texture->Fill(clear);
  }
  texture->Apply();
  return texture;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> ScreenCapture::EncodeToPng(const PixelTexture& texture) {
  std::vector<std::uint8_t> png;
  const int w = texture.Width();
  const int h = texture.Height();
  if (w <= 0 || h <= 0) {
    Log::Error("a texture of no pixels cannot be encoded as PNG");
    return png;
  }
  // Rows from the top, as the PNG format orders them.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  const std::vector<Color32>& px = texture.GetPixels32();
  for (int y = 0; y < h; ++y) {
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
    png.clear();
  }
  return png;
}

bool ScreenCapture::WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!ReplaceFileAtomically(path, view, &error)) {
    Log::Error("cannot write '" + path.string() + "': " + error);
    return false;
  }
  return true;
}

}  // namespace engine
