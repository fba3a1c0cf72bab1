/*
 * Converts a sprite's pixel rectangle into texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

Rect Sprite::UvRect() const {
  const Texture* t = texture_.Get();
  // Also keeps the divisions below from dividing by zero.
  if (t == nullptr || t->Width() <= 0 || t->Height() <= 0) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
  const float w = static_cast<float>(t->Width());
  const float h = static_cast<float>(t->Height());
  // In a 256 x 128 texture, the rectangle (64, 32, 128, 64) becomes (0.25, 0.25, 0.5, 0.5).
  return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace engine
