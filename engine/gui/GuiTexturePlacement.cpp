#include "engine/gui/GuiTexturePlacement.h"

namespace engine {

GuiTexturePlacement PlaceTexture(const Rect& rect, float aspect, GuiScaleMode mode) {
  GuiTexturePlacement p;
  p.rect = rect;
  if (mode == GuiScaleMode::STRETCH_TO_FILL || !(aspect > 0.0f) || rect.width <= 0.0f || rect.height <= 0.0f) return p;
  const float rectAspect = rect.width / rect.height;
  const bool wider = rectAspect > aspect;  // the rectangle is wider than the picture
  if (mode == GuiScaleMode::SCALE_TO_FIT) {
    const float w = wider ? rect.height * aspect : rect.width;
    const float h = wider ? rect.height : rect.width / aspect;
    p.rect = Rect(rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h);
    return p;
  }
  // SCALE_AND_CROP: the share of the picture that fits, centred.
  const float share = wider ? aspect / rectAspect : rectAspect / aspect;
  p.uv = wider ? Rect(0.0f, (1.0f - share) * 0.5f, 1.0f, share) : Rect((1.0f - share) * 0.5f, 0.0f, share, 1.0f);
  return p;
}

}  // namespace engine
