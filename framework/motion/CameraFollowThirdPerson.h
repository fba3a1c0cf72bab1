#pragma once
// A camera that orbits a look-at point: yaw and pitch (clamped) turn it round the point, zoom
// moves it nearer or farther (clamped), and a wall between the point and the camera pulls it in
// to the wall. The camera glides to where it should be at `cameraSpeed` per second.
//
//   rig.RotateH(dragX); rig.RotateV(dragY); rig.Zoom(pinch);
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/motion/CameraFollow.h"

namespace Daruvex::Camera {

class CameraFollowThirdPerson : public engine::CopyableComponent<CameraFollowThirdPerson, CameraFollow> {
 public:
  engine::Ref<engine::Transform> lookAt;  // the orbited point; `target` when unset
  float distance = 5.0f;                  // orbit radius; the middle of the range from the first frame on
  float minVerticalRotAngle = -60.0f;     // pitch range, degrees
  float maxVerticalRotAngle = 80.0f;
  float minDistance = 2.0f;
  float maxDistance = 8.0f;
  float cameraSpeed = 20.0f;              // position smoothing per second
  uint32_t collisionLayerMask = 0;        // layers that pull the camera in
  float _eulerAnglesX = 0.0f;             // pitch, degrees
  float _eulerAnglesY = 0.0f;             // yaw, degrees

  // Nothing when `val` is 0 or there is no look-at point.
  void Zoom(float val);       // nearer by `val`, within the distance range
  void RotateH(float val);    // yaw by `val` degrees
  void RotateV(float val);    // pitch by -`val` degrees, within the pitch range
  // Back to the look-at point's place and the ranges of the first frame, at the middle distance,
  // the camera facing as the look-at point does; yaw and pitch stay.
  void Reset();

  // Records the look-at point's local position and the ranges.
  void OnFirstFrame() override;
  void Follow() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float MiddleDistance() const { return (minDistance + maxDistance) * 0.5f; }
  void FaceLookAt();

  engine::Vector3 _initLookAtPos{0.0f, 0.0f, 0.0f};
  float _initMinVerticalRotAngle = -60.0f;
  float _initMaxVerticalRotAngle = 80.0f;
  float _initMinDistance = 2.0f;
  float _initMaxDistance = 8.0f;
};

}  // namespace Daruvex::Camera
