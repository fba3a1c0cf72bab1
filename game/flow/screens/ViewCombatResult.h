#pragma once
// The result screen: the success or the failure panel with its title sliding in and, for a
// failure, the result's text; from 3 s on a pulsing prompt, and a tap returns to the stage
// selection, the stage passed or not.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/flow/FlowEnums.h"

class ViewCombatResult final : public Daruvex::UI::View {
 public:
  static constexpr float kTitleSlide = 500.0f;
  static constexpr float kTitleTime = 0.3f;

  explicit ViewCombatResult(int uiID);
  ~ViewCombatResult() override;

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;
  void OnUpdate() override;

  // NONE shows nothing. A failure without a result text still shows the failure panel (without
  // the text) and leads out after the delay, so that no result leaves the player stuck.
  void DisplayCombatResult(CombatResultType type);

  bool StagePassed() const { return _stagePassed; }

 private:
  // Shows one panel and slides its title in from the left.
  void ShowPanel(bool success);

  engine::Ref<engine::SceneObject> _success;
  engine::Ref<engine::SceneObject> _failure;
  engine::Ref<engine::ui::RawImage> _imgSuccess;
  engine::Ref<engine::ui::RawImage> _imgFailure;
  engine::Ref<engine::ui::Text> _failureDesc;
  engine::Ref<engine::ui::RawImage> _pressAnyKey;
  float _enterSelectStageDelay = 3.0f;
  float _enterSelectStageTimer = 0.0f;  // 0: not armed
  bool _stagePassed = false;
  // The titles' authored places, taken before any slide moved them.
  engine::Vector2 successHome_;
  engine::Vector2 failureHome_;
  engine::TweenHandle slide_;
  engine::TweenHandle pulse_;
};
