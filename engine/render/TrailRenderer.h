#pragma once
// A ribbon left behind a moving object. Late in every frame the object's position is recorded
// once it has moved `minVertexDistance` from the last recorded point; each point lives `time`
// seconds of game time, then drops off the tail. Width and colour follow a point's age: the
// start values at the head (age 0), the end values at the age of `time`. The window draws the
// points as a strip facing the camera. Enabling the trail again starts it afresh, so a pooled
// bullet fired anew draws no line back to where it last flew.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

struct TrailPoint {
  Vector3 position{0.0f};
  float age = 0.0f;  // seconds of game time since it was recorded
};

class TrailRenderer : public CopyableComponent<TrailRenderer, Renderer> {
 public:
  // The most points kept; the oldest give way. Buffers are reserved up to it at creation.
  static constexpr int kMaxPoints = 128;

  float time = 0.5f;               // seconds a point lives
  float startWidth = 0.1f;         // at the head
  float endWidth = 0.0f;           // at the end of a point's life
  Color startColor = Color::White();
  Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  float minVertexDistance = 0.1f;  // least travel between two recorded points
  bool emitting = true;            // records new points; the old ones still age and drop off

  TrailRenderer();
  TrailRenderer(const TrailRenderer& other);

  // The ribbon as of the last late frame: the head (the object's position then, age 0) first,
  // then the recorded points newest first. Empty until a point is recorded.
  std::span<const TrailPoint> Points() const { return samples_; }
  int PointCount() const { return static_cast<int>(samples_.size()); }
  // Width and colour at an age in seconds (clamped to 0..time).
  float WidthAt(float age) const;
  Color ColorAt(float age) const;
  // Forgets every point.
  void Clear();

  Bounds GetBounds() const override;
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  struct Recorded {
    Vector3 position;
    float born;
  };
  float Fraction(float age) const;
  void Sample(float now);

  std::vector<Recorded> recorded_;  // oldest first
  std::vector<TrailPoint> samples_;
};

}  // namespace engine
