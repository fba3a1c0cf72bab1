#pragma once
// The combat display: one group of action buttons at a time (chosen by the flow from the
// player's state and cover), the task and home buttons, a vehicle's hit-point bar and the rocket
// warning. The player hides and shows it around cutscenes and bullet time while it stays open.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/View.h"

class ViewCombat final : public Daruvex::UI::View {
 public:
  static constexpr float kRpgWarnHold = 1.0f;

  explicit ViewCombat(int uiID);
  ~ViewCombat() override;

  void Init() override;
  // Asks for the button group and the craft bar, hides the rocket warning and shows the root.
  void Open(bool asLastSibling) override;
  void Close() override;

  // Switch the root on or off; the screen stays open. A closed display is not shown again (bullet
  // time or a cutscene that ends after the result would bring it back over the result screen).
  void Show();
  void Hide();

  // Exactly the named button group is visible.
  void ShowAim();
  void ShowAimWatch();
  void ShowAimDodge();
  void ShowShootWatch();
  void ShowShootWatchDodge();

  void OnClickAim();
  void OnClickShoot();
  void OnClickWatch();
  void OnClickDodge();
  // Opens the task list, or closes it when it is open.
  void OnClickTask();
  // Back to the stage selection, the stage not passed.
  void OnClickHome();

  // The bar at full fill with the selected stage's vehicle icon.
  void ShowCraft();
  void HideCraft();
  // Only while the bar is shown: the fill, clamped to 0..1.
  void UpdateCraftHP(float hp);
  // The warning pulses seven times, stays a second and hides.
  void DisplayRpgWarn();

  // The visible button group; null when none is.
  engine::SceneObject* ShownGroup() const;

 private:
  void ShowGroup(const engine::Ref<engine::SceneObject>& group);

  engine::Ref<engine::ui::Button> _btnTask;
  engine::Ref<engine::ui::Button> _btnHome;
  engine::Ref<engine::SceneObject> _aim;
  engine::Ref<engine::ui::Button> _btnAim;
  engine::Ref<engine::SceneObject> _shootWatch;
  engine::Ref<engine::ui::Button> _btnShootOfShootAndWatch;
  engine::Ref<engine::ui::Button> _btnWatchOfShootAndWatch;
  engine::Ref<engine::SceneObject> _aimWatch;
  engine::Ref<engine::ui::Button> _btnAimOfAimAndWatch;
  engine::Ref<engine::ui::Button> _btnWatchOfAimAndWatch;
  engine::Ref<engine::SceneObject> _aimDodge;
  engine::Ref<engine::ui::Button> _btnAimOfAimAndDodge;
  engine::Ref<engine::ui::Button> _btnDodgeOfAimAndDodge;
  engine::Ref<engine::SceneObject> _shootWatchDodge;
  engine::Ref<engine::ui::Button> _btnShootOfShootAndWatchAndDodge;
  engine::Ref<engine::ui::Button> _btnWatchOfShootAndWatchAndDodge;
  engine::Ref<engine::ui::Button> _btnDodgeOfShootAndWatchAndDodge;
  engine::Ref<engine::Transform> _craft;
  engine::Ref<engine::ui::RawImage> _craftIcon;
  engine::Ref<engine::ui::Image> _craftHp;
  engine::Ref<engine::ui::RawImage> _rpgWarn;
  engine::SequenceHandle rpgWarnSeq_;
};
