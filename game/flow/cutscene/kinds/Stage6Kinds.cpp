/*
 * Finishes the SHOW_TARGET task when the check starts and returns Alex to duty when it stops. Both
 * steps reach the world through Context(), and both allow for it being null: the start then logs
 * and gives up, while the stop still changes Alex, only without a target.
 */
#include "game/flow/cutscene/kinds/Stage6Kinds.h"

#include "engine/core/World.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"

void ClipBehaviourAlexCheck::StartActions() {
  engine::SceneObject* context = Context();
  PlayerTaskMgr* tasks = context != nullptr ? PlayerTaskMgr::Find(context->GetWorld()) : nullptr;
  // A null context and a world without a task tracker both end here, with the same error and no
  // task finished.
  if (tasks == nullptr) {
    LogError("no task tracker on the object tagged \"Player\"; SHOW_TARGET is not finished");
    return;
  }
  tasks->FinishTask(TaskType::SHOW_TARGET);
}

void ClipBehaviourAlexCheck::StopActions() {
  Npc* alex = Alex.Get();
  // Shot during the check he stays down: a body is not sent back on duty.
  if (alex == nullptr || alex->agentState == AgentState::HIT) return;
  engine::SceneObject* context = Context();
  engine::SceneObject* object = context != nullptr ? context->GetWorld().FindWithTag(kPlayerTag) : nullptr;
  ::Player* player = object != nullptr ? object->GetComponent<::Player>() : nullptr;
  // The error does not end the method: Alex still goes to DUTY, with a null target.
  if (player == nullptr) LogError("no player on the object tagged \"Player\"; Alex goes back on duty without a target");
  alex->target = player;
  alex->agentState = AgentState::DUTY;
}

void ClipAssetAlexCheck::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "Alex", Alex);
}

void ClipAssetAlexCheck::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourAlexCheck& b) const {
  b.Alex = context.Resolve(Alex, "Alex");
}
