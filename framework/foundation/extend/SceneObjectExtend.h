#pragma once
// Hierarchy helpers on scene objects: layers, the root, full names, headings, scales, search.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {
class SceneObject;
}

namespace Daruvex::Extend {

class SceneObjectExtend {
 public:
  // The object and all its descendants, depth first, children in order.
  static void SetLayerRecursively(engine::SceneObject& go, int layer);
  // The root of the object's hierarchy (the object itself without a parent).
  static engine::SceneObject& Ancestor(engine::SceneObject& go);
  // The names from the root down to the object, joined by "/".
  static std::string FullName(const engine::SceneObject& go);
  // Heading in the x-z plane: pi - atan2(f.z, f.x) of the flattened forward f (radians).
  static float ForwardRadian(const engine::SceneObject& go);
  // ForwardRadian in degrees.
  static float ForwardAngle(const engine::SceneObject& go);
  // Product of the local scales of the ancestors, the object's own excluded; (1, 1, 1) for a root.
  static engine::Vector3 AncestorScale(const engine::SceneObject& go);
  // The object itself when named `name`; else a direct child of that name; else the first hit
  // searching each child in order the same way; else null.
  static engine::SceneObject* FindObject(engine::SceneObject& go, std::string_view name);
};

}  // namespace Daruvex::Extend
