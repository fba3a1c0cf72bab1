#pragma once
// Shows what a camera sees in a raw image of the UI, like a television on screen: the camera
// renders into a texture the size of the image in screen pixels, made again when the component
// is enabled and whenever the image's rectangle changes size. The texture belongs to this
// component; the image and the camera only refer to it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Daruvex::UI {

class TVShow : public engine::CopyableComponent<TVShow>, public engine::ui::RectDimensionsListener {
 public:
  static constexpr int kDepthBits = 16;

  // Whose scale factor turns the image's size into pixels; looked up among the ancestors when
  // none is set.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::Camera> tvCamera;
  engine::Ref<engine::ui::RawImage> tvScreen;

  TVShow() = default;
  // A copy refers to the same camera and image but makes its own texture.
  TVShow(const TVShow& other);

  // Makes the texture again at the image's current size and points the camera and image at it.
  void UpdateScreen();
  // The texture the camera renders into now; none while disabled or without a size.
  engine::RenderTexture* GetRenderTexture() const { return _renderTexture.get(); }

  void OnEnable() override { UpdateScreen(); }
  void OnDisable() override;
  void OnFrame() override;
  void OnRectDimensionsChanged() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void DropTexture();

  std::unique_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace Daruvex::UI
