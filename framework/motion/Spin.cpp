/*
 * Turns the object by _speed times the frame's delta time, so 10 degrees per second gives 0.2
 * degrees in a 0.02 second frame.
 */
#include "framework/motion/Spin.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Daruvex::Movement {

void Spin::OnFrame() {
  GetTransform().Rotate(axis, GetWorld().GetClock().DeltaTime() * _speed, engine::Space::SELF);
}

void Spin::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "axis", axis);
  engine::VisitField(v, "_speed", _speed);
}

}  // namespace Daruvex::Movement
