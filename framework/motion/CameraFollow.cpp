/*
 * Takes the main camera at creation, looks again on the first frame if there was none, and runs
 * the rig's Follow late in each frame while the camera exists.
 */
#include "framework/motion/CameraFollow.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Daruvex::Camera {

void CameraFollow::OnCreate() { cam = engine::Camera::Main(); }

void CameraFollow::OnFirstFrame() {
  if (!cam) cam = engine::Camera::Main();
}

void CameraFollow::OnLateFrame() {
  if (cam) Follow();
}

void CameraFollow::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "cam", cam);
  engine::VisitField(v, "target", target);
  engine::VisitField(v, "targetOffset", targetOffset);
}

}  // namespace Daruvex::Camera
