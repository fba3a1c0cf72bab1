#include "framework/foundation/deviceinput/FingerTouch.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Daruvex::DeviceInput {

void FingerTouch::OnFrame() {
  const engine::InputSystem* input = GetWorld().GetSystem<engine::InputSystem>();
  if (input == nullptr) {
    _deltaX = _deltaY = _zoom = 0.0f;
    return;
  }
  Sample(input->State());
}

void FingerTouch::Sample(const engine::InputState& input) {
  const int count = input.TouchCount();

  // Drag: only a single finger turns the axes.
  if (count == 1) {
    const engine::Vector2& delta = input.GetTouch(0).deltaPosition;
    _deltaX = std::clamp(delta.x / kPixelsPerAxisUnit, -1.0f, 1.0f);
    _deltaY = std::clamp(delta.y / kPixelsPerAxisUnit, -1.0f, 1.0f);
  } else {
    _deltaX = _deltaY = 0.0f;
  }

  // Pinch: the change of the first two fingers' distance relative to the last sample's.
  if (count < 2) {
    _zoom = 0.0f;  // the stored distance stays
    return;
  }
  const engine::Touch& second = input.GetTouch(1);
  const float distance = glm::distance(input.GetTouch(0).position, second.position);
  if (second.phase == engine::TouchPhase::BEGAN) {
    _zoom = 0.0f;
  } else {
    const float previous = _distanceOfTwoTouches;
    _zoom = previous != 0.0f ? std::clamp((distance - previous) / previous, -1.0f, 1.0f) : 0.0f;
  }
  _distanceOfTwoTouches = distance;
}

}  // namespace Daruvex::DeviceInput
