#pragma once
// A camera that keeps a fixed offset from its target and turns toward it, both smoothed: the
// camera glides after a moving target instead of jumping with it. Without a target it holds
// still.
#include "engine/math/Vector.h"
#include "framework/motion/CameraFollow.h"

namespace Daruvex::Camera {

class CameraFollowFixedView : public engine::CopyableComponent<CameraFollowFixedView, CameraFollow> {
 public:
  engine::Vector3 offset{0.0f, 8.0f, -6.4f};  // camera position relative to the target point
  float _speed = 4.0f;                        // position smoothing per second
  float _rotateSpeed = 4.0f;                  // direction smoothing per second

  void Follow() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::Camera
