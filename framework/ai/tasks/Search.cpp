/*
 * Runs a Locomotion::Search that wanders on the navigation mesh while it senses for objects.
 * OnStart gathers three groups of settings into it: the shared agent ones, the wandering ones and
 * the sensing ones. Run ticks it and publishes the find. The settings are not copied again during
 * a run, so changes to them wait for the next start.
 */
#include "framework/ai/tasks/Search.h"

#include "framework/ai/tasks/WanderingSettings.h"

namespace Daruvex::AI::BT {

void SearchImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  Locomotion::Search& s = _search;
  CopyTo(s);
  // The wander distances, rate, pauses and retries are left to this call; the assigned fields
  // below are those for sight and hearing.
  CopyWanderingSettings(*this, s);
  s.fieldOfViewAngle = fieldOfViewAngle;
  s.viewDistance = viewDistance;
  s.ignoreLayerMask = ignoreLayerMask;
  s.senseSight = senseSight;
  s.senseAudio = senseAudio;
  s.hearingRadius = hearingRadius;
  s.positionOffset = positionOffset;
  s.targetOffset = targetOffset;
  s.objectLayerMask = objectLayerMask;
  s.maxCollisionCount = maxCollisionCount;
  s.useTargetBone = useTargetBone;
  s.targetBone = targetBone;
  s.audibilityThreshold = audibilityThreshold;
  s.OnStart();
}

TaskStatus SearchImpl::Run() {
  const TaskStatus status = Tick(_search);
  // The result is stored before SUCCESS is returned, so whoever acts on that status can already
  // read it. While RUNNING or on FAILURE, the variable keeps its earlier value.
  if (status == TaskStatus::SUCCESS) returnedObject.SetValue(_search.returnedObject);
  return status;
}

void SearchImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "minWanderDistance", minWanderDistance);
  engine::VisitField(v, "maxWanderDistance", maxWanderDistance);
  engine::VisitField(v, "wanderRate", wanderRate);
  engine::VisitField(v, "minPauseDuration", minPauseDuration);
  engine::VisitField(v, "maxPauseDuration", maxPauseDuration);
  engine::VisitField(v, "targetRetries", targetRetries);
  engine::VisitField(v, "fieldOfViewAngle", fieldOfViewAngle);
  engine::VisitField(v, "viewDistance", viewDistance);
  v.VisitLayerMask("ignoreLayerMask", ignoreLayerMask);
  engine::VisitField(v, "senseSight", senseSight);
  engine::VisitField(v, "senseAudio", senseAudio);
  engine::VisitField(v, "hearingRadius", hearingRadius);
  engine::VisitField(v, "positionOffset", positionOffset);
  engine::VisitField(v, "targetOffset", targetOffset);
  v.VisitLayerMask("objectLayerMask", objectLayerMask);
  engine::VisitField(v, "maxCollisionCount", maxCollisionCount);
  engine::VisitField(v, "useTargetBone", useTargetBone);
  engine::VisitField(v, "targetBone", targetBone);
  engine::VisitField(v, "audibilityThreshold", audibilityThreshold);
  engine::VisitField(v, "returnedObject", returnedObject);
}

}  // namespace Daruvex::AI::BT
