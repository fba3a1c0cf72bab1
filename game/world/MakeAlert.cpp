/*
 * OnStart prepares the call and sets a deadline; Run polls that deadline, fires CallAlert once and
 * keeps the task running. The character is looked up in OnAwake, and without it OnStart does
 * nothing and Run fails.
 */
#include "game/world/MakeAlert.h"

#include "game/world/ArrowMgr.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/OwnNpc.h"
#include "game/world/Npc.h"
#include "game/world/NpcAnimatorParams.h"
#include "game/world/Player.h"
#include "game/world/TaskLookups.h"

void MakeAlertImpl::OnAwake() { _npc = FindOwnNpc(*this, "MakeAlert"); }

void MakeAlertImpl::OnStart() {
  _alertCalled = false;
  Npc* npc = _npc.Get();
  if (npc == nullptr) return;
  npc->Stop();
  if (ArrowMgr* arrows = ArrowMgr::Instance()) arrows->ShowArrow(npc->GetSceneObject(), ArrowType::ALERT, npc->arrowOffset);
  SetNpcTrigger(*npc, &AnimParamsNpc::callAlertParamID);
  // An absolute level time: started at 10 with a delay of 2, the call comes on the first tick at
  // 12 or later.
  _callTimer = LevelTime(*this) + _callDelay;
}

void MakeAlertImpl::CallAlert(Npc& npc) {
  Player* player = FindStagePlayer(npc.GetWorld());
  if (player == nullptr) {
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "MakeAlert: no player tagged \"Player\" to alert against",
                                         &npc.GetSceneObject());
  }
  // With no player found this clears the target, and the sound and the senses below are still
  // handled.
  npc.target = player;
  npc.MakeSound(0.0f, MakeSoundType::NONE);
  // A character without one of these senses simply has nothing to let go of.
  if (Sight* sight = npc.sight.Get()) sight->AddCorpseToExpireList();
  if (Hear* hear = npc.hear.Get()) hear->hearSoundData.soundHeard = false;
}

Daruvex::AI::BT::TaskStatus MakeAlertImpl::Run() {
  Npc* npc = _npc.Get();
  if (npc == nullptr) return Daruvex::AI::BT::TaskStatus::FAILURE;
  if (!_alertCalled && LevelTime(*this) >= _callTimer) {
    _alertCalled = true;
    CallAlert(*npc);
  }
  return Daruvex::AI::BT::TaskStatus::RUNNING;
}

void MakeAlertImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_callDelay", _callDelay); }
