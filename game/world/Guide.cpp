/*
 * Polls once per tick, asking in order whether the guide is recorded, whether its screen is open,
 * and whether it can be requested. A first showing therefore goes from the request, through
 * RUNNING while the screen is open, to SUCCESS once the record exists.
 */
#include "game/world/Guide.h"

#include "framework/ui/View.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/UIEnums.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ViewGuide.h"
#include "game/world/TaskLookups.h"

ViewGuide* GuideImpl::GuideScreen() {
  // Null both when no view is found under the id and when the view found is not a ViewGuide.
  return dynamic_cast<ViewGuide*>(Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_GUIDE)));
}

void GuideImpl::OnStart() {
  using Daruvex::AI::BT::ReportDataErrorOnce;
  // These checks only log, and they share one flag: with two parts missing, just the first is
  // named. Run does the failing.
  if (AssetDataMgr::Instance() == nullptr) ReportDataErrorOnce(_reported, "Guide: no AssetDataMgr records the guides");
  if (GuideScreen() == nullptr) ReportDataErrorOnce(_reported, "Guide: no guide screen is registered");
  if (UIFacadeComponent::Instance() == nullptr) ReportDataErrorOnce(_reported, "Guide: no UIFacadeComponent to open the guide");
}

Daruvex::AI::BT::TaskStatus GuideImpl::Run() {
  using Daruvex::AI::BT::TaskStatus;
  const AssetDataMgr* data = AssetDataMgr::Instance();
  if (data == nullptr) return TaskStatus::FAILURE;
  // Tested before the screen, so a guide already shown succeeds even where no guide screen exists.
  if (data->IsGuided(_guideType)) return TaskStatus::SUCCESS;
  const ViewGuide* screen = GuideScreen();
  if (screen == nullptr) return TaskStatus::FAILURE;
  if (screen->Active()) return TaskStatus::RUNNING;
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) return TaskStatus::FAILURE;
  MsgOpenGuide* msg = MsgOpenGuide::pool.Get();
  msg->guideType = _guideType;
  ui->SendMsg(msg);
  return TaskStatus::RUNNING;
}

void GuideImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_guideType", _guideType); }
