/*
 * Records where an object has been and turns that into a ribbon of points with ages. Each late
 * frame drops expired points from recorded_, may add the current position, and then rebuilds
 * samples_, which is what Points and GetBounds read. Ages come from the world's clock, and
 * Fraction maps them to the width and colour along the ribbon.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"

namespace engine {

// Both buffers get their full size up front, so recording and sampling need not allocate during
// play. The extra sample is for the head.
TrailRenderer::TrailRenderer() {
  recorded_.reserve(kMaxPoints);
  samples_.reserve(kMaxPoints + 1);
}

// A copy starts with no points of its own (a clone of a flying bullet starts a fresh trail).
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : CopyableComponent<TrailRenderer, Renderer>(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting) {
  // The default constructor does not run for a copy, so the space is reserved again. The settings
  // above are listed by hand; a new one must be added there and in VisitFields.
  recorded_.reserve(kMaxPoints);
  samples_.reserve(kMaxPoints + 1);
}

// A `time` of zero or less counts as fully aged, which also avoids the division. With the default
// settings, age 0.25 gives 0.5 and so a width of 0.05.
float TrailRenderer::Fraction(float age) const { return time > 0.0f ? Clamp01(age / time) : 1.0f; }

float TrailRenderer::WidthAt(float age) const { return startWidth + (endWidth - startWidth) * Fraction(age); }

Color TrailRenderer::ColorAt(float age) const { return Lerp(startColor, endColor, Fraction(age)); }

void TrailRenderer::Clear() {
  recorded_.clear();
  samples_.clear();
}

void TrailRenderer::OnEnable() { Clear(); }

void TrailRenderer::OnLateFrame() {
  const float now = GetWorld().GetClock().Time();
  // Points drop off the tail once their life is over.
  const auto firstAlive =
      std::find_if(recorded_.begin(), recorded_.end(), [&](const Recorded& p) { return now - p.born < time; });
  // Points are stored oldest first, so everything before the first live one has expired. With a
  // `time` of 0.5, a point born at 2.0 goes at 2.5.
  recorded_.erase(recorded_.begin(), firstAlive);
  const Vector3 head = GetTransform().Position();
  // Tested after the expired points are gone: an object at rest whose last point has just expired
  // records a new one at once.
  const bool moved = recorded_.empty() || glm::distance(recorded_.back().position, head) >= minVertexDistance;
  if (emitting && moved && time > 0.0f) {
    // Making room first keeps the list within its reserved space.
    if (static_cast<int>(recorded_.size()) >= kMaxPoints) recorded_.erase(recorded_.begin());
    recorded_.push_back(Recorded{head, now});
  }
  Sample(now);
}

void TrailRenderer::Sample(float now) {
  samples_.clear();
  if (recorded_.empty()) return;
  const Vector3 head = GetTransform().Position();
  // The head is added even when `emitting` is off, so the ribbon stays attached to the object
  // until its last point expires.
  samples_.push_back(TrailPoint{head, 0.0f});
  for (auto it = recorded_.rbegin(); it != recorded_.rend(); ++it) {
    // The point recorded this frame lies on the head.
    if (it->position == head && samples_.size() == 1) continue;
    samples_.push_back(TrailPoint{it->position, now - it->born});
  }
}

Bounds TrailRenderer::GetBounds() const {
  if (samples_.empty()) return Renderer::GetBounds();
  // The points are already in world space, so WorldBounds is not used here.
  Bounds b(samples_.front().position, Vector3(0.0f));
  for (const TrailPoint& p : samples_) b.Encapsulate(p.position);
  // The ribbon has width around its points, so the box grows by the wider end.
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  VisitField(v, "time", time);
  VisitField(v, "startWidth", startWidth);
  VisitField(v, "endWidth", endWidth);
  VisitField(v, "startColor", startColor);
  VisitField(v, "endColor", endColor);
  VisitField(v, "minVertexDistance", minVertexDistance);
  VisitField(v, "emitting", emitting);
}

}  // namespace engine
