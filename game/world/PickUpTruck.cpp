/*
 * Records the truck's x and y on the first frame, then each frame on duty steers it toward that
 * origin plus a drift.
 */
#include "game/world/PickUpTruck.h"

#include <algorithm>

#include "engine/core/World.h"

void PickUpTruck::OnFirstFrame() {
  const engine::Vector3 p = GetTransform().Position();
  _oriX = p.x;
  _oriY = p.y;
}

void PickUpTruck::OnFrame() {
  if (agentState != AgentState::DUTY) return;
  const float t = GetWorld().GetClock().TimeSinceSceneLoad();
  // The 100 second shift keeps x and y from sharing one noise sample when their frequencies are
  // equal, as by default. A y drift of -0.2 counts as 0, one of 0.3 lifts by 0.3.
  HoverToward(engine::Vector3(_oriX + Drift(t + 100.0f, _bumpXFreq, _bumpXAmplitude),
                              _oriY + std::max(0.0f, Drift(t, _bumpYFreq, _bumpYAmplitude)),
                              GetTransform().Position().z));
}

void PickUpTruck::VisitFields(engine::FieldVisitor& v) {
  Vehicle::VisitFields(v);
  engine::VisitField(v, "_bumpXFreq", _bumpXFreq);
  engine::VisitField(v, "_bumpXAmplitude", _bumpXAmplitude);
  engine::VisitField(v, "_bumpYFreq", _bumpYFreq);
  engine::VisitField(v, "_bumpYAmplitude", _bumpYAmplitude);
  engine::VisitField(v, "_oriX", _oriX);
  engine::VisitField(v, "_oriY", _oriY);
}
