/*
 * Moves a piece along x each frame by speed times the frame's delta time, wrapped into its range.
 */
#include "game/flow/cutscene/Scroll.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

float Scroll::Wrap(float x, float dx, float min, float max) {
  const float range = max - min;
  if (!(range > 0.0f)) return x;
  // From 499 by 3 in [-500, 500): 1002 leaves 2, giving -498.
  float r = std::fmod(x + dx - min, range);
  // fmod keeps the dividend's sign: from -499 by -3, -2 becomes 998, giving 498.
  if (r < 0.0f) r += range;
  // fmod of a value just below a multiple can round up to the range itself.
  if (r >= range) r = 0.0f;
  return min + r;
}

void Scroll::OnFrame() {
  if (!(_max > _min)) {
    // Logged once per component, not every frame.
    if (!_rangeReported) {
      engine::Log::Error("Scroll on '" + GetSceneObject().Name() + "': _max (" + std::to_string(_max) +
                             ") must lie above _min (" + std::to_string(_min) + "); the piece stands still",
                         &GetSceneObject());
      _rangeReported = true;
    }
    return;
  }
  engine::Transform& t = GetTransform();
  engine::Vector3 p = t.Position();
  p.x = Wrap(p.x, GetWorld().GetClock().DeltaTime() * speed, _min, _max);
  t.SetPosition(p);
}

void Scroll::VisitFields(engine::FieldVisitor& v) {
  VisitField(v, "_min", _min);
  VisitField(v, "_max", _max);
  VisitField(v, "speed", speed);
}
