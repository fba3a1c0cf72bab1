/*
 * Turns a camera's view into a pixel texture, encodes textures as PNG and writes bytes to disk.
 * CaptureCamera sizes the texture from the camera's pixel rectangle and lets the installed frame
 * source fill it, falling back to the clear colour. The steps are separate calls, so a caller
 * chains capture, encoding and writing and checks each result.
 */
#include "engine/render/ScreenCapture.h"

#include <new>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"

namespace engine {

ScreenCapture& ScreenCapture::Of(World& world) {
  if (ScreenCapture* s = world.GetSystem<ScreenCapture>()) return *s;
  return world.AddSystem<ScreenCapture>();
}

std::unique_ptr<PixelTexture> ScreenCapture::CaptureCamera(const Camera& camera) const {
  const Rect r = camera.PixelRect();
  // The fraction is cut off, so a viewport 0.9 pixels wide counts as 0 and is refused below.
  const int w = static_cast<int>(r.width);
  const int h = static_cast<int>(r.height);
  if (w <= 0 || h <= 0) {
    Log::Error("camera '" + camera.Name() + "' has a viewport of no pixels to capture", &camera.GetSceneObject());
    return nullptr;
  }
  // The pixel rectangle follows the screen, which never exceeds the largest frame; memory may
  // still run short, and a capture must not end the frame.
  std::unique_ptr<PixelTexture> texture;
  try {
    texture = std::make_unique<PixelTexture>(w, h);
  } catch (const std::bad_alloc&) {
    Log::Error("camera '" + camera.Name() + "': no memory to capture " + std::to_string(w) + "x" + std::to_string(h) +
                   " pixels",
               &camera.GetSceneObject());
    return nullptr;
  }
  // A missing source and one that fails end the same way: the fill covers the whole texture,
  // including anything a failed source had already written.
  if (!source_ || !source_(r, *texture)) {
    Color clear = camera.clearColor;
    clear.a = 1.0f;  // a picture on screen is opaque
    texture->Fill(clear);
  }
  texture->Apply();
  return texture;
}

std::vector<std::uint8_t> ScreenCapture::EncodeToPng(const PixelTexture& texture) { return EncodePng(texture); }

bool ScreenCapture::WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  // The view carries an explicit length, so zero bytes inside the PNG data do not end it early.
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!ReplaceFileAtomically(path, view, &error)) {
    Log::Error("cannot write '" + path.string() + "': " + error);
    return false;
  }
  return true;
}

}  // namespace engine
