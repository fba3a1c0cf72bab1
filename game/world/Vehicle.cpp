/*
 * Supplies vehicles with noise-based drift and speed-limited movement, and exposes their hit
 * points after the base class's fields.
 */
#include "game/world/Vehicle.h"

#include "engine/core/World.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/VectorMath.h"

float Vehicle::Drift(float t, float freq, float amplitude) const {
  return engine::PerlinNoise(t * freq, GetWorld().GetClock().SmoothDeltaTime()) * amplitude;
}

void Vehicle::HoverToward(const engine::Vector3& goal) {
  engine::Transform& t = GetTransform();
  // A frame of 0.02 seconds allows a step of 1.2 units; MoveTowards stops at the goal without
  // passing it.
  t.SetPosition(engine::MoveTowards(t.Position(), goal, kHoverSpeed * GetWorld().GetClock().DeltaTime()));
}

void Vehicle::VisitFields(engine::FieldVisitor& v) {
  Agent::VisitFields(v);
  engine::VisitField(v, "hp", hp);
  engine::VisitField(v, "maxHP", maxHP);
}
