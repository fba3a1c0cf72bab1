#pragma once
// Base of the camera rigs: late in every frame, once the targets have moved, a rig moves its
// camera, which is the scene's main camera from creation on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Daruvex::Camera {

class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;          // the camera the rig moves
  engine::Ref<engine::Transform> target;    // what it follows
  engine::Vector3 targetOffset{0.0f, 0.0f, 0.0f};  // added to the target's position

  // The main camera, whatever the document said.
  void OnCreate() override;
  // A main camera made after the rig (later in the same scene) is taken up here.
  void OnFirstFrame() override;
  void OnLateFrame() override;
  // Moves `cam` (set when called).
  virtual void Follow() = 0;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  CameraFollow() = default;
  CameraFollow(const CameraFollow& other) = default;
};

}  // namespace Daruvex::Camera
