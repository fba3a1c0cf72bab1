/*
 * Tests screen points against the rectangle of the graphic beside the mask, looked up on every
 * call so a swapped graphic counts.
 */
#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* Mask::GetGraphic() const { return GetSceneObject().GetComponent<Graphic>(); }

bool Mask::IsPointVisible(const Vector2& screen, const Camera* camera) const {
  const Graphic* g = GetGraphic();
  return g == nullptr || g->GetRectTransform().ContainsScreenPoint(screen, camera);
}

}  // namespace engine::ui
