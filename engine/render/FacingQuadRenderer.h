#pragma once
// A flat quad that turns to face each camera that draws it: overhead markers, sound spheres,
// impact sprites. It is centred on the object, `size` world units times the object's scale,
// and shows the material's colour over its whole main texture. It faces the camera's position
// (not just its view plane), keeping the camera's up as its own where it can, so it never rolls.
#include <array>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class FacingQuadRenderer : public CopyableComponent<FacingQuadRenderer, Renderer> {
 public:
  Vector2 size{1.0f, 1.0f};

  // The quad's world corners as seen from a camera at `eye` with the given up and right axes:
  // bottom-left, top-left, top-right, bottom-right, with texture coordinates (0,0), (0,1), (1,1),
  // (1,0). A camera standing on the quad's centre sees it in its own view plane.
  std::array<Vector3, 4> Corners(const Vector3& eye, const Vector3& cameraUp, const Vector3& cameraRight) const;
  // The quad's size in world units (`size` times the object's scale).
  Vector2 WorldSize() const;

  // A cube around the quad whatever way it turns.
  Bounds GetBounds() const override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
