/*
 * Late in each frame, moves the camera part of the way to its place beside the target, then turns
 * it part of the way toward the target point.
 */
#include "framework/motion/CameraFollowFixedView.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"

namespace Daruvex::Camera {

void CameraFollowFixedView::Follow() {
  const engine::Transform* followed = target.Get();
  if (followed == nullptr) return;
  engine::Transform& camera = cam->GetTransform();
  const float delta = GetWorld().GetClock().DeltaTime();
  const engine::Vector3 point = followed->Position() + targetOffset;
  // At a speed of 4, a frame of 0.02 s covers 0.08 of the remaining way.
  camera.SetPosition(engine::Lerp(camera.Position(), point + offset, delta * _speed));
  // Measured from the position just set, so the turn already allows for this frame's move.
  const engine::Vector3 toTarget = engine::Normalized(point - camera.Position());
  // A blend through zero (turning right round) keeps the old direction for that frame.
  camera.SetForward(engine::Lerp(camera.Forward(), toTarget, delta * _rotateSpeed));
}

void CameraFollowFixedView::VisitFields(engine::FieldVisitor& v) {
  CameraFollow::VisitFields(v);
  engine::VisitField(v, "offset", offset);
  engine::VisitField(v, "_speed", _speed);
  engine::VisitField(v, "_rotateSpeed", _rotateSpeed);
}

}  // namespace Daruvex::Camera
