#pragma once
// A graphic that shows a sprite: stretched over the rectangle (simple), or cut to a fill amount
// (filled, horizontally or vertically). Sliced and tiled sprites draw as simple ones here.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType : int { SIMPLE = 0, SLICED = 1, TILED = 2, FILLED = 3 };
enum class FillMethod : int { HORIZONTAL = 0, VERTICAL = 1 };

class Image : public CopyableComponent<Image, Graphic> {
 public:
  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // 0 fills from the left (horizontal) or bottom (vertical), 1 from the right or top.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  Texture* MainTexture() const override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  void Populate(VertexBuffer& buffer) override;

 private:
  Ref<Sprite> sprite_;
  ImageType type_ = ImageType::SIMPLE;
  FillMethod fillMethod_ = FillMethod::HORIZONTAL;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
