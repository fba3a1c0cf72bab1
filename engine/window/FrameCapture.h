#pragma once
// Frames as pictures: RGB pixels read back from the GL framebuffer, or a plain clear-colour
// frame when there is no window, written as PNG files.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct CapturedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows top first
};

class FrameCapture {
 public:
  // The current GL context's back buffer (before the swap), `width` x `height`.
  static CapturedFrame ReadFramebuffer(int width, int height);
  // What a headless run shows: every pixel the clear colour.
  static CapturedFrame ClearFrame(int width, int height, const Color& clear);
  // False (and a logged error naming the file) when it cannot be written.
  static bool WritePng(const std::string& file, const CapturedFrame& frame);
};

}  // namespace engine
