/*
 * Turns button clicks into messages and shows the combat state that other code passes in. Init
 * binds the elements and gives the buttons of the same action in different groups one shared
 * handler. Open then asks by message for the button group and the vehicle bar instead of choosing
 * them itself; the Show... and craft methods are the way to set them. Visibility has two levels:
 * Show and Hide switch the whole root, while ShowGroup switches the groups below it, so a group
 * chosen while the root is hidden is kept for the next Show.
 */
#include "game/flow/screens/ViewCombat.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/StageData.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

namespace {

template <class T>
engine::Ref<T> Element(engine::SceneObject* root, const char* path) {
  return engine::Ref<T>(FindElement<T>(root, path));
}

// The message comes from a pool, so its action is set on every send and does not depend on an
// earlier use.
void SendAction(MobileActionType action) {
  MsgMobileInputAction* msg = MsgMobileInputAction::pool.Get();
  msg->mobileActionType = action;
  SendUIMessage(msg);
}

}  // namespace

ViewCombat::ViewCombat(int uiID) : View(uiID) {}

ViewCombat::~ViewCombat() { rpgWarnSeq_.Kill(); }

void ViewCombat::Init() {
  View::Init();
  engine::SceneObject* root = UIRoot();
  _aim = engine::Ref<engine::SceneObject>(FindElementObject(root, "Combat/Aim"));
  _shootWatch = engine::Ref<engine::SceneObject>(FindElementObject(root, "Combat/ShootWatch"));
  _aimWatch = engine::Ref<engine::SceneObject>(FindElementObject(root, "Combat/AimWatch"));
  _aimDodge = engine::Ref<engine::SceneObject>(FindElementObject(root, "Combat/AimDodge"));
  _shootWatchDodge = engine::Ref<engine::SceneObject>(FindElementObject(root, "Combat/ShootWatchDodge"));
  using B = engine::ui::Button;
  _btnAim = Element<B>(root, "Combat/Aim/BtnAim");
  _btnShootOfShootAndWatch = Element<B>(root, "Combat/ShootWatch/BtnShoot");
  _btnWatchOfShootAndWatch = Element<B>(root, "Combat/ShootWatch/BtnWatch");
  _btnAimOfAimAndWatch = Element<B>(root, "Combat/AimWatch/BtnAim");
  _btnWatchOfAimAndWatch = Element<B>(root, "Combat/AimWatch/BtnWatch");
  _btnAimOfAimAndDodge = Element<B>(root, "Combat/AimDodge/BtnAim");
  _btnDodgeOfAimAndDodge = Element<B>(root, "Combat/AimDodge/BtnDodge");
  _btnShootOfShootAndWatchAndDodge = Element<B>(root, "Combat/ShootWatchDodge/BtnShoot");
  _btnWatchOfShootAndWatchAndDodge = Element<B>(root, "Combat/ShootWatchDodge/BtnWatch");
  _btnDodgeOfShootAndWatchAndDodge = Element<B>(root, "Combat/ShootWatchDodge/BtnDodge");
  _btnTask = Element<B>(root, "BtnTask");
  _btnHome = Element<B>(root, "BtnHome");
  _craft = Element<engine::Transform>(root, "Craft");
  _craftIcon = Element<engine::ui::RawImage>(root, "Craft/Icon");
  _craftHp = Element<engine::ui::Image>(root, "Craft/Mask/HP");
  _rpgWarn = Element<engine::ui::RawImage>(root, "RpgWarn");

  // An action has one button per group that offers it, and all of them lead to the same handler. A
  // new group needs its buttons added to these lists as well as its object to the lists in
  // ShowGroup and ShownGroup.
  for (B* aim : {_btnAim.Get(), _btnAimOfAimAndWatch.Get(), _btnAimOfAimAndDodge.Get()}) {
    Listen(aim, this, &ViewCombat::OnClickAim);
  }
  for (B* shoot : {_btnShootOfShootAndWatch.Get(), _btnShootOfShootAndWatchAndDodge.Get()}) {
    Listen(shoot, this, &ViewCombat::OnClickShoot);
  }
  for (B* watch : {_btnWatchOfShootAndWatch.Get(), _btnWatchOfAimAndWatch.Get(), _btnWatchOfShootAndWatchAndDodge.Get()}) {
    Listen(watch, this, &ViewCombat::OnClickWatch);
  }
  for (B* dodge : {_btnDodgeOfAimAndDodge.Get(), _btnDodgeOfShootAndWatchAndDodge.Get()}) {
    Listen(dodge, this, &ViewCombat::OnClickDodge);
  }
  Listen(_btnTask.Get(), this, &ViewCombat::OnClickTask);
  Listen(_btnHome.Get(), this, &ViewCombat::OnClickHome);
}

void ViewCombat::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SendUIMessage(MsgQueryMobileInputButtonsGroup::pool.Get());
  SendUIMessage(MsgQueryCraft::pool.Get());
  rpgWarnSeq_.Kill();
  SetShown(ObjectOf(_rpgWarn.Get()), false);
  // Show tests Active(), so it has to come after View::Open.
  Show();
}

void ViewCombat::Close() {
  View::Close();
  Hide();
}

void ViewCombat::Show() {
  if (Active()) SetShown(UIRoot(), true);
}

void ViewCombat::Hide() { SetShown(UIRoot(), false); }

// Walks all five groups and switches each one on or off, so the result does not depend on which
// group was visible before. The argument is one of the member references, and comparing with it
// picks the group to show.
void ViewCombat::ShowGroup(const engine::Ref<engine::SceneObject>& group) {
  for (const engine::Ref<engine::SceneObject>* g : {&_aim, &_shootWatch, &_aimWatch, &_aimDodge, &_shootWatchDodge}) {
    SetShown(g->Get(), *g == group);
  }
}

void ViewCombat::ShowAim() { ShowGroup(_aim); }
void ViewCombat::ShowAimWatch() { ShowGroup(_aimWatch); }
void ViewCombat::ShowAimDodge() { ShowGroup(_aimDodge); }
void ViewCombat::ShowShootWatch() { ShowGroup(_shootWatch); }
void ViewCombat::ShowShootWatchDodge() { ShowGroup(_shootWatchDodge); }

engine::SceneObject* ViewCombat::ShownGroup() const {
  for (const engine::Ref<engine::SceneObject>* g : {&_aim, &_shootWatch, &_aimWatch, &_aimDodge, &_shootWatchDodge}) {
    // ActiveSelf is the group's own switch, not that of its parents: a group still counts as shown
    // here while Hide has the root switched off.
    if (engine::SceneObject* group = g->Get(); group != nullptr && group->ActiveSelf()) return group;
  }
  return nullptr;
}

void ViewCombat::OnClickAim() { SendAction(MobileActionType::AIM); }
void ViewCombat::OnClickShoot() { SendAction(MobileActionType::SHOOT); }
void ViewCombat::OnClickWatch() { SendAction(MobileActionType::WATCH); }
void ViewCombat::OnClickDodge() { SendAction(MobileActionType::DODGE); }

void ViewCombat::OnClickTask() {
  // The task screen is looked up by its id, not held, and may not exist; the click then does
  // nothing.
  Daruvex::UI::View* tasks = View::Get(static_cast<int>(UIType::VIEW_TASK));
  if (tasks == nullptr) return;
  if (tasks->Active()) {
    tasks->Close();
  } else {
    tasks->Open(false);
  }
}

void ViewCombat::OnClickHome() {
  MsgEnterSelectStage* msg = MsgEnterSelectStage::pool.Get();
  // Both fields are written because the message is pooled. ViewCombatResult sends the same message
  // with the stage's real outcome.
  msg->stagePassed = false;
  msg->returnFromCombat = true;
  SendUIMessage(msg);
}

void ViewCombat::ShowCraft() {
  SetShown(ObjectOf(_craft.Get()), true);
  if (engine::ui::RawImage* icon = _craftIcon.Get()) {
    AssetDataMgr* data = AssetDataMgr::Instance();
    const StageData* stage = data != nullptr ? data->GetStageData() : nullptr;
    // Without stage data the icon is cleared, so that the vehicle of an earlier stage does not
    // remain.
    icon->SetTexture(stage != nullptr ? stage->Craft.Get() : nullptr);
  }
  if (engine::ui::Image* hp = _craftHp.Get()) hp->SetFillAmount(1.0f);
}

void ViewCombat::HideCraft() { SetShown(ObjectOf(_craft.Get()), false); }

void ViewCombat::UpdateCraftHP(float hp) {
  // A value that arrives while the bar is hidden is dropped, not stored. As ShowCraft fills the
  // bar, a vehicle that is already damaged needs an update after ShowCraft.
  if (!IsShown(_craft.Get())) return;
  if (engine::ui::Image* bar = _craftHp.Get()) bar->SetFillAmount(std::clamp(hp, 0.0f, 1.0f));
}

void ViewCombat::DisplayRpgWarn() {
  engine::ui::RawImage* warn = _rpgWarn.Get();
  if (warn == nullptr) return;
  SetShown(&warn->GetSceneObject(), true);
  // A warning during a warning starts the pulse again; the old sequence must go, or its completion
  // would hide the new warning early.
  rpgWarnSeq_.Kill();
  rpgWarnSeq_ = engine::Tweens::Sequence();
  engine::Transform& t = warn->GetTransform();
  const engine::Vector3 big(2.0f, 2.0f, 1.0f);
  const engine::Vector3 normal(1.0f, 1.0f, 1.0f);
  // Seven steps: up, down, up, down, up, down, up; the warning keeps the last scale.
  for (int step = 0; step < 7; ++step) {
    const bool up = step % 2 == 0;
    // Even steps grow in 0.1 s and odd ones shrink in 0.2 s: 4 x 0.1 + 3 x 0.2 = 1 s of pulsing.
    // With the hold, the warning is gone after 2 s.
    rpgWarnSeq_.Append(engine::Tweens::Scale(t, up ? big : normal, up ? 0.1f : 0.2f));
  }
  rpgWarnSeq_.AppendInterval(kRpgWarnHold);
  // The callback captures its own reference to the image and not the screen, so it does not touch
  // members of this object when it runs.
  engine::Ref<engine::ui::RawImage> held = _rpgWarn;
  rpgWarnSeq_.OnComplete([held] { SetShown(ObjectOf(held.Get()), false); });
}
