/*
 * Hands the task's fields to a Locomotion::WithinDistance at start and lets that behaviour answer
 * each check. Start has to run before the first check, because the agent and the search settings
 * are set only there.
 */
#include "framework/ai/tasks/WithinDistance.h"

namespace Daruvex::AI::BT {

void WithinDistanceImpl::OnStart() {
  Locomotion::WithinDistance& w = _withinDistance;
  w.agent = GetTransform();
  w.usePhysics2D = usePhysics2D;
  // Read once per start: a shared object set later does not reach the checks until the next start.
  w.targetObject = targetObject.Value();
  w.targetTag = targetTag;
  w.objectLayerMask = objectLayerMask;
  w.magnitude = magnitude;
  w.lineOfSight = lineOfSight;
  w.ignoreLayerMask = ignoreLayerMask;
  w.offset = offset;
  w.targetOffset = targetOffset;
  w.OnStart();
}

bool WithinDistanceImpl::Check() {
  // On any other status returnedObject keeps its value, so after a false check it may still hold
  // the object of an earlier success.
  if (_withinDistance.OnUpdate() != Locomotion::LocomotionStatus::SUCCESS) return false;
  returnedObject.SetValue(_withinDistance.returnedObject);
  return true;
}

void WithinDistanceImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "usePhysics2D", usePhysics2D);
  engine::VisitField(v, "targetObject", targetObject);
  engine::VisitField(v, "targetTag", targetTag);
  v.VisitLayerMask("objectLayerMask", objectLayerMask);
  engine::VisitField(v, "magnitude", magnitude);
  engine::VisitField(v, "lineOfSight", lineOfSight);
  v.VisitLayerMask("ignoreLayerMask", ignoreLayerMask);
  engine::VisitField(v, "offset", offset);
  engine::VisitField(v, "targetOffset", targetOffset);
  engine::VisitField(v, "returnedObject", returnedObject);
}

}  // namespace Daruvex::AI::BT
