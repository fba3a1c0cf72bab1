/*
 * Hands the cover settings to a Locomotion::Cover at each start; after that the base's Tick drives
 * that object.
 */
#include "framework/ai/tasks/Cover.h"

namespace Daruvex::AI::BT {

// The base start comes first because it looks up the agent and obstacle that CopyTo passes on. The
// behaviour's own OnStart comes last, so it begins with every setting of this run in place.
void CoverImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_cover);
  _cover.maxCoverDistance = maxCoverDistance;
  _cover.availableLayerCovers = availableLayerCovers;
  _cover.maxRaycasts = maxRaycasts;
  _cover.rayStep = rayStep;
  _cover.coverOffset = coverOffset;
  _cover.lookAtCoverPoint = lookAtCoverPoint;
  _cover.rotationEpsilon = rotationEpsilon;
  _cover.maxLookAtRotationDelta = maxLookAtRotationDelta;
  _cover.OnStart();
}

void CoverImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "maxCoverDistance", maxCoverDistance);
  v.VisitLayerMask("availableLayerCovers", availableLayerCovers);
  engine::VisitField(v, "maxRaycasts", maxRaycasts);
  engine::VisitField(v, "rayStep", rayStep);
  engine::VisitField(v, "coverOffset", coverOffset);
  engine::VisitField(v, "lookAtCoverPoint", lookAtCoverPoint);
  engine::VisitField(v, "rotationEpsilon", rotationEpsilon);
  engine::VisitField(v, "maxLookAtRotationDelta", maxLookAtRotationDelta);
}

}  // namespace Daruvex::AI::BT
