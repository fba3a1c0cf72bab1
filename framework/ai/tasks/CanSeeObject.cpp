/*
 * Answers whether the owner sees a target by running a Locomotion::CanSeeObject behind a
 * conditional task. OnStart copies the task's fields into that object and Check then asks it, so a
 * field changed after a start has no effect until the next OnStart. What was seen leaves through
 * returnedObject.
 */
#include "framework/ai/tasks/CanSeeObject.h"

namespace Daruvex::AI::BT {

void CanSeeObjectImpl::OnStart() {
  Locomotion::CanSeeObject& c = _canSeeObject;
  c.agent = GetTransform();
  c.usePhysics2D = usePhysics2D;
  c.targetTag = targetTag;
  c.objectLayerMask = objectLayerMask;
  c.maxCollisionCount = maxCollisionCount;
  c.ignoreLayerMask = ignoreLayerMask;
  c.fieldOfViewAngle = fieldOfViewAngle;
  c.viewDistance = viewDistance;
  c.positionOffset = positionOffset;
  c.targetOffset = targetOffset;
  c.angleOffset2D = angleOffset2D;
  c.useTargetBone = useTargetBone;
  c.targetBone = targetBone;
  c.disableAgentColliderLayer = disableAgentColliderLayer;
  if (engine::SceneObject* o = targetObject.Value().Get()) c.targetObject = &o->GetTransform();
  // The behaviour object is kept between starts, so without this clear a second start would append
  // the same transforms again: three set targets would become six entries.
  c.targetObjects.clear();
  for (const SharedSceneObject& t : targetObjects) {
    if (engine::SceneObject* o = t.Value().Get()) c.targetObjects.emplace_back(&o->GetTransform());
  }
  c.OnStart();
}

// Every status other than SUCCESS counts as not seen, and returnedObject then keeps the value of
// the last sighting.
bool CanSeeObjectImpl::Check() {
  if (_canSeeObject.OnUpdate() != Locomotion::LocomotionStatus::SUCCESS) return false;
  returnedObject.SetValue(_canSeeObject.returnedObject);
  return true;
}

// The two masks go through VisitLayerMask, not VisitField, although they are plain uint32_t
// fields.
void CanSeeObjectImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "usePhysics2D", usePhysics2D);
  engine::VisitField(v, "targetTag", targetTag);
  v.VisitLayerMask("objectLayerMask", objectLayerMask);
  engine::VisitField(v, "maxCollisionCount", maxCollisionCount);
  v.VisitLayerMask("ignoreLayerMask", ignoreLayerMask);
  engine::VisitField(v, "fieldOfViewAngle", fieldOfViewAngle);
  engine::VisitField(v, "viewDistance", viewDistance);
  engine::VisitField(v, "positionOffset", positionOffset);
  engine::VisitField(v, "targetOffset", targetOffset);
  engine::VisitField(v, "angleOffset2D", angleOffset2D);
  engine::VisitField(v, "useTargetBone", useTargetBone);
  engine::VisitField(v, "targetBone", targetBone);
  engine::VisitField(v, "disableAgentColliderLayer", disableAgentColliderLayer);
  engine::VisitField(v, "targetObject", targetObject);
  engine::VisitField(v, "targetObjects", targetObjects);
  engine::VisitField(v, "returnedObject", returnedObject);
}

}  // namespace Daruvex::AI::BT
