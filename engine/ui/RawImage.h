#pragma once
// A graphic that shows a whole texture (or a render texture) through a uv rectangle.
#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public CopyableComponent<RawImage, Graphic> {
 public:
  // Kept as a handle: a texture destroyed by its owner reads as none and draws white.
  Texture* GetTexture() const { return texture_.Get(); }
  void SetTexture(Texture* texture);
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);

  Texture* MainTexture() const override { return texture_.Get(); }
  void VisitFields(FieldVisitor& v) override;

 protected:
  void Populate(VertexBuffer& buffer) override;

 private:
  Ref<Texture> texture_;
  // A picture named by content path ("textureFile": {"path": "media/..."}): kept alive here and
  // shown in place of the texture it replaced.
  AssetRef<Texture> textureFile_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
