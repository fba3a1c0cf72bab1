/*
 * Emits one quad for the graphic and marks it dirty only when a setter or a field visit really
 * changes the texture or the uv rectangle.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::SetTexture(Texture* texture) {
  const Ref<Texture> next(texture);
  if (next == texture_) return;
  texture_ = next;
  SetAllDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::Populate(VertexBuffer& buffer) {
  buffer.AddRect(GetRectTransform().GetRect(), uvRect_, VertexColor());
}

void RawImage::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  Ref<Texture> texture = texture_;
  VisitField(v, "texture", texture);
  if (!(texture == texture_)) {
    texture_ = texture;
    SetAllDirty();
  }
  const Texture* file = textureFile_.Get();
  VisitField(v, "textureFile", textureFile_);
  // Runs after the texture field, so a newly loaded file wins over it; a file that resolves to
  // nothing leaves the current texture.
  if (textureFile_.Get() != file && textureFile_) SetTexture(textureFile_.Get());
  Vector4 uv(uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height);
  v.Visit("uvRect", uv);
  SetUvRect(Rect(uv.x, uv.y, uv.z, uv.w));
}

}  // namespace engine::ui
