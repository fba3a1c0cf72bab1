/*
 * Owns one render texture and replaces it in UpdateScreen, which runs on enabling, on a size
 * change while enabled, and when OnFrame first finds a canvas. Each replacement drops the old
 * texture, measures the image in pixels, creates the new texture and then gives it to the camera
 * and the image. Disabling stops the camera and drops the texture.
 */
#include "framework/ui/TVShow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Display.h"

namespace Daruvex::UI {

// Written out because the owning texture pointer cannot be copied; it is left out of the list and
// starts empty.
TVShow::TVShow(const TVShow& other)
    : CopyableComponent(other),
      RectDimensionsListener(other),
      canvas(other.canvas),
      tvCamera(other.tvCamera),
      tvScreen(other.tvScreen) {}

void TVShow::DropTexture() {
  if (!_renderTexture) return;
  _renderTexture->Release();
  // The camera and the image hold handles, which read as none from here on.
  _renderTexture.reset();
}

void TVShow::UpdateScreen() {
  const engine::ui::Canvas* c = canvas.Get();
  // Without a canvas there is no scale factor, so nothing is touched; OnFrame calls again once it
  // finds one.
  if (c == nullptr) return;
  DropTexture();
  engine::ui::RawImage* screen = tvScreen.Get();
  if (screen == nullptr) {
    engine::Log::Error("TVShow: no raw image to show the picture in", &GetSceneObject());
    return;
  }
  const engine::ui::RectTransform& rect = screen->GetRectTransform();
  engine::Vector2 size = rect.SizeDelta() * c->scaleFactor;
  // If either side of the size delta is zero or less, the rectangle's own size is used for both
  // sides.
  if (size.x <= 0.0f || size.y <= 0.0f) size = rect.Size() * c->scaleFactor;
  // The cast drops the fraction: 200 at scale 1.5 gives 300 pixels, while 0.9 gives 0 and takes
  // the branch without a picture.
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  engine::Camera* camera = tvCamera.Get();
  if (width <= 0 || height <= 0) {
    // Not laid out yet: no picture until the rectangle has a size (it reports it then), and
    // no camera drawing over the screen meanwhile.
    if (camera != nullptr) camera->SetEnabled(false);
    screen->SetTexture(nullptr);
    return;
  }
  _renderTexture = std::make_unique<engine::RenderTexture>(width, height, kDepthBits, engine::RenderTextureFormat::ARGB32);
  const int samples = engine::QualitySettings::AntiAliasing();
  if (samples > 0) _renderTexture->SetAntiAliasing(samples);
  _renderTexture->Create();
  if (camera != nullptr) {
    camera->SetEnabled(true);
    camera->SetTargetTexture(_renderTexture.get());
  }
  screen->SetTexture(_renderTexture.get());
}

void TVShow::OnDisable() {
  if (engine::Camera* camera = tvCamera.Get()) camera->SetEnabled(false);
  DropTexture();
}

void TVShow::OnFrame() {
  // The search up the hierarchy repeats each frame until it succeeds; from then on this test ends
  // the call.
  if (canvas) return;
  canvas = GetComponentInParent<engine::ui::Canvas>();
  if (canvas) UpdateScreen();
}

void TVShow::OnRectDimensionsChanged() {
  // Changes while disabled can be skipped, because OnEnable measures the image again.
  if (IsActiveAndEnabled()) UpdateScreen();
}

void TVShow::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "canvas", canvas);
  engine::VisitField(v, "tvCamera", tvCamera);
  engine::VisitField(v, "tvScreen", tvScreen);
}

}  // namespace Daruvex::UI
