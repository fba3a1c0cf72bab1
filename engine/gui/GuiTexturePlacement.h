#pragma once
// Where a picture drawn into a rectangle lands: the part of the rectangle it covers and the part
// of the picture shown there, by scale mode and the picture's aspect (width / height).
#include "engine/gui/GuiTextStyle.h"
#include "engine/math/Rect.h"

namespace engine {

struct GuiTexturePlacement {
  Rect rect;                               // screen part covered
  Rect uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);  // picture part shown, 0..1 from its top left
};

// STRETCH_TO_FILL covers the rectangle with the whole picture; SCALE_TO_FIT shows the whole
// picture at its aspect, centred, leaving bands; SCALE_AND_CROP covers the rectangle at the
// picture's aspect, cutting off its centred overflow. An aspect of 0 or less stretches.
GuiTexturePlacement PlaceTexture(const Rect& rect, float aspect, GuiScaleMode mode);

}  // namespace engine
