#pragma once
// The tutorial guide: a blackboard that drops in with one page (shooting or the sensor), and a
// close button that reports the guide as done.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"
#include "game/flow/FlowEnums.h"

class ViewGuide final : public Daruvex::UI::View {
 public:
  static constexpr float kDrop = 500.0f;
  static constexpr float kDropTime = 0.2f;

  explicit ViewGuide(int uiID);
  ~ViewGuide() override;

  void Init() override;
  // Hides both pages and drops the blackboard in from above.
  void Open(bool asLastSibling) override;
  void Close() override;

  // GUIDE_SHOOT or GUIDE_SENSOR shows its page alone; another value shows no other page.
  void DisplayGuide(GuideType guideType);
  // Sends FINISH_GUIDE with the guide shown, which is then forgotten.
  void OnClickClose();

  GuideType ShownGuide() const { return _guideType; }

 private:
  engine::Ref<engine::ui::RectTransform> _blackboard;
  engine::Ref<engine::ui::RectTransform> _shoot;
  engine::Ref<engine::ui::RectTransform> _sensor;
  engine::Ref<engine::ui::Button> _btnClose;
  GuideType _guideType = GuideType::NONE;
  engine::Vector2 blackboardHome_;
  engine::TweenHandle drop_;
};
