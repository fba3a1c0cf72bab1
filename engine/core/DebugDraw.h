#pragma once
// Editor-only debug drawing: lines, rays, spheres and cubes. Outside an editor it draws nothing.
#include "engine/math/Vector.h"

namespace engine {

struct DebugColor {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

class DebugDraw {
 public:
  static void Line(const Vector3&, const Vector3&, DebugColor = {}, float = 0.0f) {}
  static void Ray(const Vector3&, const Vector3&, DebugColor = {}, float = 0.0f) {}
  static void WireSphere(const Vector3&, float, DebugColor = {}) {}
  static void Sphere(const Vector3&, float, DebugColor = {}) {}
  static void WireCube(const Vector3&, const Vector3&, DebugColor = {}) {}
  static void Cube(const Vector3&, const Vector3&, DebugColor = {}) {}
};

}  // namespace engine
