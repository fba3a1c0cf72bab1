#pragma once
// A track that moves and turns its target along keys: local positions and local rotations (Euler
// angles in degrees), each list interpolated on its own. Before the first key a list holds that
// key's value and after the last the last one's; an empty list leaves its property alone.
// Rotations turn the short way between two keys: a turn of more than 180 degrees needs a key
// in between.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/sequence/BoundTrack.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

// How values go from one key to the next. The values are stored in documents.
enum class KeyInterpolation : int {
  STEP = 0,         // the earlier key's value until the next key
  LINEAR = 1,       // evenly
  EASE_IN_OUT = 2,  // slow out of each key and into the next
};
const char* ToString(KeyInterpolation mode);

struct TrackKey : Reflected {
  double time = 0.0;
  Vector3 value{0.0f};
  void VisitFields(FieldVisitor& v) override {
    v.Visit("time", time);
    v.Visit("value", value);
  }
};

class TransformTrack final : public BoundTrack {
 public:
  ExposedReference<SceneObject> target;
  KeyInterpolation interpolation = KeyInterpolation::LINEAR;
  std::vector<TrackKey> positionKeys;
  std::vector<TrackKey> rotationKeys;

  // The local pose at sequence time t (zero, or no turn, for an empty list).
  Vector3 PositionAt(double t) const;
  Quaternion RotationAt(double t) const;

  double End() const override;
  void Settle(const TrackProblem& report) override;
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

class TransformTrackBehaviour final : public ClipBehaviour {
 public:
  TransformTrackBehaviour(const TransformTrack& track, Ref<Transform> target) : track_(track), target_(target) {}
  void ProcessFrame(const ClipFrame& frame) override;

 private:
  const TransformTrack& track_;
  Ref<Transform> target_;
};

}  // namespace engine
