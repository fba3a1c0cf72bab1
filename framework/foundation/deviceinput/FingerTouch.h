#pragma once
// Touch drag and pinch axes, sampled every frame, each in -1..1: a single finger's movement
// since the last frame gives the drag axes (pixels / 100), and the change in distance of the
// first two fingers, relative to their last distance, gives the zoom axis. Reached through
// Instance(); the player's input reads it on touch devices.
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class InputState;
}

namespace Daruvex::DeviceInput {

class FingerTouch : public Pattern::StandAloneSingleton<FingerTouch> {
 public:
  // A drag of this many pixels in one frame is a full axis.
  static constexpr float kPixelsPerAxisUnit = 100.0f;

  FingerTouch() = default;

  float GetAxisX() const { return _deltaX; }
  float GetAxisY() const { return _deltaY; }
  float GetAxisZoom() const { return _zoom; }

  void OnFrame() override;

 private:
  void Sample(const engine::InputState& input);

  float _deltaX = 0.0f;
  float _deltaY = 0.0f;
  float _zoom = 0.0f;
  float _distanceOfTwoTouches = 0.0f;  // at the last two-finger sample
};

}  // namespace Daruvex::DeviceInput
