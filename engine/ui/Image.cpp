/*
 * Draws a sprite, or a plain quad without one, as a single rectangle that a filled image cuts down
 * along one axis. Setters compare before they store, so only a real change marks the mesh for the
 * rebuild that calls Populate.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

void Image::SetSprite(Sprite* sprite) {
  if (sprite_.Get() == sprite) return;
  sprite_ = sprite;
  SetAllDirty();
}
void Image::SetType(ImageType type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  if (fillOrigin_ == origin) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (fillAmount_ == amount) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

Texture* Image::MainTexture() const {
  // The material's texture is used only when there is no sprite.
  if (const Sprite* s = sprite_.Get()) return s->GetTexture();
  return Graphic::MainTexture();
}

void Image::Populate(VertexBuffer& buffer) {
  Rect r = GetRectTransform().GetRect();
  Rect uv = sprite_.Get() != nullptr ? sprite_->UvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
  if (type_ == ImageType::FILLED) {
    // An empty fill adds no quad at all, leaving the mesh empty.
    if (fillAmount_ <= 0.0f) return;
    const int axis = fillMethod_ == FillMethod::VERTICAL ? 1 : 0;
    const bool fromMax = fillOrigin_ == 1;
    // Cuts rectangle and UVs by the same share, so the sprite is cropped and not squeezed. A width
    // of 200 at amount 0.25 keeps 50; from the right, x moves by 150, and a 0..1 UV range becomes
    // 0.75..1.
    auto cut = [&](Rect& rect) {
      float pos[2] = {rect.x, rect.y};
      float size[2] = {rect.width, rect.height};
      const float kept = size[axis] * fillAmount_;
      if (fromMax) pos[axis] += size[axis] - kept;
      size[axis] = kept;
      rect = Rect(pos[0], pos[1], size[0], size[1]);
    };
    cut(r);
    cut(uv);
  }
  buffer.AddRect(r, uv, VertexColor());
}

void Image::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  // Fields are visited as copies and stored on a difference, so loading new values marks the
  // graphic dirty while saving does not.
  Ref<Sprite> sprite = sprite_;
  VisitField(v, "sprite", sprite);
  if (!(sprite == sprite_)) {
    sprite_ = sprite;
    SetAllDirty();
  }
  ImageType type = type_;
  VisitField(v, "type", type);
  SetType(type);
  FillMethod method = fillMethod_;
  VisitField(v, "fillMethod", method);
  SetFillMethod(method);
  int origin = fillOrigin_;
  VisitField(v, "fillOrigin", origin);
  SetFillOrigin(origin);
  float amount = fillAmount_;
  VisitField(v, "fillAmount", amount);
  SetFillAmount(amount);
}

}  // namespace engine::ui
