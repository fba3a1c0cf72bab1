#pragma once
// Marks a scene object for a minimap. The static queries collect the indicators whose colliders
// lie within a box or a sphere, giving each its place relative to the query's centre on the
// world's x-z plane, scaled to map units, and its heading.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider;
}

namespace Daruvex::UI {

class MapIndicator : public engine::CopyableComponent<MapIndicator> {
 public:
  // Of the last query that found it: (x, z) offset from the centre × scale.
  engine::Vector2 relativeMapPos{0.0f, 0.0f};
  // Heading of its forward in the x-z plane at the last query, 0 up to 360 degrees.
  float offsetAngle = 0.0f;

  // The indicators on colliders overlapping the axis-aligned box of size `range` around
  // `center` in the layers of `layerMask`, into `ret` (emptied first); returns the count. An
  // indicator with several colliders in range is listed once for each.
  static int GetIndicators(const engine::Vector3& center, const engine::Vector3& range, uint32_t layerMask, float scale,
                           std::vector<engine::Ref<MapIndicator>>& ret);
  // The same within `radius` of `center`.
  static int GetIndicators(const engine::Vector3& center, float radius, uint32_t layerMask, float scale,
                           std::vector<engine::Ref<MapIndicator>>& ret);

 private:
  static void HandleColliders(const engine::Vector3& center, float scale, std::span<engine::Collider* const> colliders,
                              std::vector<engine::Ref<MapIndicator>>& ret);

  // The overlap results of the current query; grown as needed and kept, so that a map asking
  // every frame does not allocate.
  static inline std::vector<engine::Collider*> _colliders;
};

}  // namespace Daruvex::UI
