#pragma once
// The display of the current world: screen size in pixels and the quality settings. A world
// system holds them so that each world (and each test) has its own; without one the defaults
// apply (1280 x 720, no anti-aliasing).
#include <cstdint>

#include "engine/core/WorldSystem.h"

namespace engine {

class DisplaySystem final : public WorldSystem {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  // The largest side of a frame: what graphics drivers allow for a frame buffer. A frame of
  // 16384 x 16384 pixels already takes 768 MiB as RGB.
  static constexpr int kMaxSide = 16384;

  DisplaySystem() = default;
  DisplaySystem(int width, int height) { SetResolution(width, height); }

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sizes below one pixel are raised to one, sizes above kMaxSide lowered to it.
  void SetResolution(int width, int height);
  int AntiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(int samples) { antiAliasing_ = samples < 0 ? 0 : samples; }

  // The current world's display, added on first use.
  static DisplaySystem& Current();

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  int antiAliasing_ = 0;
};

// The screen of the current world, in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetResolution(int width, int height);
};

// "Anti-aliasing samples": 0 means off.
class QualitySettings {
 public:
  static int AntiAliasing();
  static void SetAntiAliasing(int samples);
};

}  // namespace engine
