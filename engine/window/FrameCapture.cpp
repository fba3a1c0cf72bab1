#include "engine/window/FrameCapture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// A frame of `width` x `height` with room for its pixels; an empty frame (reported) when the size
// is beyond any frame buffer or there is no memory for it, so that a capture never ends the run.
CapturedFrame SizedFrame(int width, int height) {
  CapturedFrame f;
  if (width > DisplaySystem::kMaxSide || height > DisplaySystem::kMaxSide) {
    Log::Error("a frame of " + std::to_string(width) + "x" + std::to_string(height) + " pixels cannot be captured; " +
               "the largest is " + std::to_string(DisplaySystem::kMaxSide) + " on a side");
    return f;
  }
  try {
    f.rgb.resize(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 3);
  } catch (const std::bad_alloc&) {
    Log::Error("no memory to capture a frame of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    return f;
  }
  f.width = std::max(width, 0);
  f.height = std::max(height, 0);
  return f;
}

}  // namespace

CapturedFrame FrameCapture::ReadFramebuffer(int width, int height) {
  CapturedFrame f = SizedFrame(width, height);
  if (f.rgb.empty()) return f;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, f.width, f.height, GL_RGB, GL_UNSIGNED_BYTE, f.rgb.data());
  // GL rows run bottom first.
  const std::size_t row = static_cast<std::size_t>(f.width) * 3;
  std::vector<std::uint8_t> tmp(row);
  for (int y = 0; y < f.height / 2; ++y) {
    std::uint8_t* a = f.rgb.data() + row * y;
    std::uint8_t* b = f.rgb.data() + row * (f.height - 1 - y);
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return f;
}

CapturedFrame FrameCapture::ClearFrame(int width, int height, const Color& clear) {
  CapturedFrame f = SizedFrame(width, height);
  const Color32 c = ToColor32(clear);
  for (std::size_t i = 0; i < f.rgb.size(); i += 3) {
    f.rgb[i] = c.r;
    f.rgb[i + 1] = c.g;
    f.rgb[i + 2] = c.b;
  }
  return f;
}

bool FrameCapture::WritePng(const std::string& file, const CapturedFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0 ||
      stbi_write_png(file.c_str(), frame.width, frame.height, 3, frame.rgb.data(), frame.width * 3) == 0) {
    Log::Error("screenshot '" + file + "' could not be written");
    return false;
  }
  return true;
}

}  // namespace engine
