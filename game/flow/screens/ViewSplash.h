#pragma once
// The first screen: the stamp grows in from three times its size while it fades in, holds, and
// then the splash reports that it is done.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/View.h"

class ViewSplash final : public Daruvex::UI::View {
 public:
  static constexpr float kStampTime = 3.0f;
  static constexpr float kHoldTime = 2.0f;

  explicit ViewSplash(int uiID);
  ~ViewSplash() override;

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;
  // Sends SPLASH_COMPLETED.
  void SplashCompleted();

 private:
  engine::Ref<engine::ui::RawImage> _stamp;
  // The authored end values, taken before any tween touched them.
  engine::Vector3 stampScale_{1.0f, 1.0f, 1.0f};
  float stampAlpha_ = 1.0f;
  engine::SequenceHandle seq_;
};
