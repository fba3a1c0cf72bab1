#include "framework/motion/Floating.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "framework/foundation/utilities/MathTools.h"

namespace Daruvex::Movement {

Floating::Floating(const Floating& other)
    : engine::CopyableComponent<Floating>(other),
      _axis(other._axis),
      _floatRange(other._floatRange),
      _speed(other._speed),
      basePos(other.basePos),
      baseObj(other.baseObj) {}

void Floating::OnFirstFrame() {
  if (!baseObj) basePos = GetTransform().Position();
}

void Floating::OnFrame() {
  const engine::Clock& clock = GetWorld().GetClock();
  const engine::Vector3 offset = engine::Normalized(_axis) * std::sin(clock.Time()) * _floatRange;
  const engine::Transform* base = baseObj.Get();
  const engine::Vector3 goal = (base != nullptr ? base->Position() : basePos) + offset;
  // More than the whole way in one frame (a fast follow, a long frame) is the whole way: past 1
  // the smooth step would turn back and, from 1.5 on, stop the object dead.
  const float blend = std::min(clock.DeltaTime() * _speed, 1.0f);
  engine::Transform& transform = GetTransform();
  transform.SetPosition(Utilities::MathTools::Hermite(transform.Position(), goal, blend));
}

void Floating::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_axis", _axis);
  engine::VisitField(v, "_floatRange", _floatRange);
  engine::VisitField(v, "_speed", _speed);
  engine::VisitField(v, "basePos", basePos);
  engine::VisitField(v, "baseObj", baseObj);
}

}  // namespace Daruvex::Movement
