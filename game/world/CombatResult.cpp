/*
 * Ends the fight on the player's side and sends the configured result to the UI. OnStart does all
 * the work in one go; Run only reports whether the message went out, so a missing UI makes the
 * task fail.
 */
#include "game/world/CombatResult.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/BulletTime.h"
#include "game/world/TaskLookups.h"
#include "game/world/Player.h"

void CombatResultImpl::OnStart() {
  // Cleared first, so that a repeated start can't report the success of an earlier one.
  _sent = false;
  // This has to come before the camera changes below: ending bullet time restores the player's
  // cameras, which could bring back the gun camera switched off here.
  if (BulletTime* bulletTime = BulletTime::Instance()) bulletTime->StopBulletTime();

  engine::World* world = TaskWorld(*this);
  if (Player* player = world != nullptr ? FindStagePlayer(*world) : nullptr) {
    player->SetCombatFinished(true);
    if (engine::Camera* cam = player->mainCam.Get()) {
      if (auto* vignette = cam->GetComponent<engine::VignetteEffect>()) vignette->SetEnabled(false);
    }
    if (engine::Camera* gun = player->gunCam.Get()) gun->GetSceneObject().SetActive(false);
  } else {
    // The result still goes out: the stage must end even where its player is missing.
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "CombatResult: no player tagged \"Player\"");
  }

  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) {
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "CombatResult: no UIFacadeComponent to send the result to");
    return;
  }
  MsgCombatResult* msg = MsgCombatResult::pool.Get();
  // The message comes from a pool, so its type is set on each use before it is sent.
  msg->combatResultType = _combatResultType;
  ui->SendMsg(msg);
  _sent = true;
}

Daruvex::AI::BT::TaskStatus CombatResultImpl::Run() {
  return _sent ? Daruvex::AI::BT::TaskStatus::SUCCESS : Daruvex::AI::BT::TaskStatus::FAILURE;
}

void CombatResultImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_combatResultType", _combatResultType);
}
