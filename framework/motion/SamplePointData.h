#pragma once
// One sample of a ribbon trail: where its marker was, its forward and right axes, and when.
// Samples come from one pool shared by every trail.
#include "engine/math/Vector.h"
#include "framework/foundation/collection/Pool.h"

namespace Daruvex::Effect {

struct SamplePointData {
  engine::Vector3 pos{0.0f, 0.0f, 0.0f};
  engine::Vector3 forward{0.0f, 0.0f, 0.0f};
  engine::Vector3 right{0.0f, 0.0f, 0.0f};
  float sampleTimer = 0.0f;  // time since the scene was loaded when the sample was taken

  // Zeroes every field; run on each sample the pool hands out.
  static void Reset(SamplePointData& data);
  // Capacity 50, no expiry.
  static Collection::Pool<SamplePointData> pool;
};

}  // namespace Daruvex::Effect
