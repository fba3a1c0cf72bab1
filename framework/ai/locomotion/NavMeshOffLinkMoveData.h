#pragma once
// How a character crosses one kind of off-mesh link: its speed and the shape of its movement.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"

namespace Daruvex::AI::Locomotion {

enum class NavMeshOffLinkMoveTrace : int {
  LINE = 0,        // straight from start to end
  PARABOLA = 1,    // straight, lifted by 4·h·(p − p²) at progress p
  CURVE = 2,       // straight, lifted by the curve's value at progress p
  HIDE_TRACE = 3,  // unseen: renderers off, not moved until the link completes at its end
};

struct NavMeshOffLinkMoveData : engine::Reflected {
  float speed = 1.0f;  // units per second over the straight start-to-end distance
  NavMeshOffLinkMoveTrace traceType = NavMeshOffLinkMoveTrace::LINE;
  float parabolaHeight = 1.0f;  // peak lift of PARABOLA, at progress 0.5
  engine::AnimationCurve curve;  // lift of CURVE over progress 0..1; no keys: no lift

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "speed", speed);
    engine::VisitField(v, "traceType", traceType);
    engine::VisitField(v, "parabolaHeight", parabolaHeight);
    engine::VisitField(v, "curve", curve);
  }
};

// The move data for manual links of one navigation area.
struct NavMeshOffLinkMoveInfo : engine::Reflected {
  std::string areaName;
  NavMeshOffLinkMoveData data;

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "areaName", areaName);
    engine::VisitField(v, "data", data);
  }
};

}  // namespace Daruvex::AI::Locomotion
