/*
 * Projects the target to the screen and back at depth 0, then turns it to face that point.
 */
#include "framework/ui/Billboard.h"

#include "engine/render/Camera.h"

namespace Daruvex::UI {

void Billboard::OnFrame() {
  engine::Transform* t = trans.Get();
  // An inactive target, like a missing camera, keeps its last rotation.
  if (t == nullptr || !t->GetSceneObject().ActiveInHierarchy()) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Vector3 screen = camera->WorldToScreenPoint(t->Position());
  screen.z = 0.0f;
  t->LookAt(camera->ScreenToWorldPoint(screen), engine::Vec3::up);
}

void Billboard::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "trans", trans); }

}  // namespace Daruvex::UI
