/*
 * Keeps an orbit as yaw, pitch and distance, which zooming and rotating change and Follow turns
 * into a camera pose late in each frame. Zooming and rotating leave the camera itself alone, so
 * several calls in one frame add up to a single move. The first frame records the ranges and the
 * look-at point's local position, which Reset puts back.
 */
#include "framework/motion/CameraFollowThirdPerson.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "framework/foundation/utilities/MathTools.h"

namespace Daruvex::Camera {

using Utilities::MathTools;

void CameraFollowThirdPerson::OnFirstFrame() {
  // The base goes first: it may find the camera that FaceLookAt needs.
  CameraFollow::OnFirstFrame();
  if (!lookAt) lookAt = target;
  if (const engine::Transform* look = lookAt.Get()) _initLookAtPos = look->LocalPosition();
  _initMinVerticalRotAngle = minVerticalRotAngle;
  _initMaxVerticalRotAngle = maxVerticalRotAngle;
  _initMinDistance = minDistance;
  _initMaxDistance = maxDistance;
  // Replaces whatever distance was set before: a range of 2 to 8 gives 5.
  distance = MiddleDistance();
  FaceLookAt();
}

void CameraFollowThirdPerson::FaceLookAt() {
  const engine::Transform* look = lookAt.Get();
  if (look != nullptr && cam) cam->GetTransform().SetForward(look->Forward());
}

void CameraFollowThirdPerson::Zoom(float val) {
  if (val == 0.0f || !lookAt) return;
  // At distance 5 in a range of 2 to 8, a zoom of 4 asks for 1 and stops at 2.
  distance = engine::Clamp(distance - val, minDistance, maxDistance);
}

void CameraFollowThirdPerson::RotateH(float val) {
  if (val == 0.0f || !lookAt) return;
  _eulerAnglesY = MathTools::NormalizeAngle(_eulerAnglesY + val);
}

void CameraFollowThirdPerson::RotateV(float val) {
  if (val == 0.0f || !lookAt) return;
  // Subtracted, so a positive value lowers the pitch: from 0, a value of 10 gives -10.
  _eulerAnglesX = MathTools::ClampAngle(_eulerAnglesX - val, minVerticalRotAngle, maxVerticalRotAngle);
}

void CameraFollowThirdPerson::Reset() {
  if (engine::Transform* look = lookAt.Get()) look->SetLocalPosition(_initLookAtPos);
  minVerticalRotAngle = _initMinVerticalRotAngle;
  maxVerticalRotAngle = _initMaxVerticalRotAngle;
  minDistance = _initMinDistance;
  maxDistance = _initMaxDistance;
  distance = MiddleDistance();
  FaceLookAt();
}

void CameraFollowThirdPerson::Follow() {
  const engine::Transform* look = lookAt.Get();
  if (look == nullptr) return;
  engine::Transform& camera = cam->GetTransform();
  const engine::Quaternion rotation = engine::Euler(_eulerAnglesX, _eulerAnglesY, 0.0f);
  // The rotation is applied whole; only the position below is smoothed.
  camera.SetRotation(rotation);
  const engine::Vector3 from = look->Position();
  engine::Vector3 desired = from + rotation * engine::Vec3::back * distance;
  engine::PhysicsWorld* physics = GetWorld().GetSystem<engine::PhysicsWorld>();
  if (physics != nullptr && collisionLayerMask != 0) {
    // The hit becomes the goal of the smoothing below, in place of a point behind the wall. A mask
    // of 0 skips the cast.
    if (const auto hit = physics->LineCast(from, desired, collisionLayerMask)) desired = hit->point;
  }
  camera.SetPosition(engine::Lerp(camera.Position(), desired, GetWorld().GetClock().DeltaTime() * cameraSpeed));
}

void CameraFollowThirdPerson::VisitFields(engine::FieldVisitor& v) {
  CameraFollow::VisitFields(v);
  engine::VisitField(v, "lookAt", lookAt);
  engine::VisitField(v, "distance", distance);
  engine::VisitField(v, "minVerticalRotAngle", minVerticalRotAngle);
  engine::VisitField(v, "maxVerticalRotAngle", maxVerticalRotAngle);
  engine::VisitField(v, "minDistance", minDistance);
  engine::VisitField(v, "maxDistance", maxDistance);
  engine::VisitField(v, "cameraSpeed", cameraSpeed);
  v.VisitLayerMask("collisionLayerMask", collisionLayerMask);
  engine::VisitField(v, "_eulerAnglesX", _eulerAnglesX);
  engine::VisitField(v, "_eulerAnglesY", _eulerAnglesY);
}

}  // namespace Daruvex::Camera
