#pragma once
// A sprite: a rectangle of a texture (in pixels) and a pivot.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite final : public Object {
 public:
  Sprite() = default;
  Sprite(Ref<Texture> texture, const Rect& rect, const Vector2& pivot = Vector2(0.5f, 0.5f))
      : texture_(texture), rect_(rect), pivot_(pivot) {}

  Texture* GetTexture() const { return texture_.Get(); }
  const Rect& GetRect() const { return rect_; }
  const Vector2& Pivot() const { return pivot_; }
  // The rectangle in texture coordinates (0..1); the whole texture when it is gone or empty.
  Rect UvRect() const;

 private:
  Ref<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
