/*
 * Runs one tutorial page from opening to the report that it is done. Open hides both pages and
 * starts the drop, DisplayGuide then picks the page and remembers it, and the close button sends
 * that remembered value. The button does not close the screen itself; that is left to whoever
 * handles the message.
 */
#include "game/flow/screens/ViewGuide.h"

#include "engine/tween/UiTweens.h"
#include "game/flow/AssetUI.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

ViewGuide::ViewGuide(int uiID) : View(uiID) {}

ViewGuide::~ViewGuide() { drop_.Kill(); }

void ViewGuide::Init() {
  View::Init();
  engine::SceneObject* root = UIRoot();
  using R = engine::ui::RectTransform;
  _blackboard = engine::Ref<R>(FindElement<R>(root, "Blackboard"));
  _shoot = engine::Ref<R>(FindElement<R>(root, "Blackboard/GuideShoot"));
  _sensor = engine::Ref<R>(FindElement<R>(root, "Blackboard/GuideSensor"));
  _btnClose = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Blackboard/BtnClose"));
  Listen(_btnClose.Get(), this, &ViewGuide::OnClickClose);
  // The resting place is read before any drop moves the board; Open starts from it each time, so
  // repeated openings do not shift the board.
  if (R* board = _blackboard.Get()) blackboardHome_ = board->AnchoredPosition();
}

void ViewGuide::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  SetShown(ObjectOf(_shoot.Get()), false);
  SetShown(ObjectOf(_sensor.Get()), false);
  drop_.Kill();
  if (engine::ui::RectTransform* board = _blackboard.Get()) {
    board->SetAnchoredPosition(engine::Vector2(blackboardHome_.x, blackboardHome_.y + kDrop));
    drop_ = engine::UiTweens::AnchorPosY(*board, blackboardHome_.y, kDropTime);
    drop_.SetEase(engine::Ease::IN_ELASTIC);
  }
}

void ViewGuide::Close() {
  View::Close();
  SetShown(UIRoot(), false);
}

void ViewGuide::DisplayGuide(GuideType guideType) {
  // Stored before the test, so a value without a page is still what the close button reports.
  _guideType = guideType;
  if (guideType != GuideType::GUIDE_SHOOT && guideType != GuideType::GUIDE_SENSOR) return;
  SetShown(ObjectOf(_shoot.Get()), guideType == GuideType::GUIDE_SHOOT);
  SetShown(ObjectOf(_sensor.Get()), guideType == GuideType::GUIDE_SENSOR);
}

void ViewGuide::OnClickClose() {
  PlayUISound(&AssetUI::normalButtonSound);
  MsgFinishGuide* msg = MsgFinishGuide::pool.Get();
  msg->guideType = _guideType;
  SendUIMessage(msg);
  _guideType = GuideType::NONE;
}
