/*
 * Runs to a sound position read once in OnStart; a sound heard on the way does not change the goal
 * of this run. Without hearing, Run fails.
 */
#include "game/world/MySeekSound.h"

#include "engine/core/Log.h"
#include "game/world/Sensor.h"

void MySeekSoundImpl::OnStart() {
  if (!_npc) return;
  const Hear* hear = _npc->hear.Get();
  noHearing_ = hear == nullptr;
  if (noHearing_) {
    engine::Log::Error("MySeekSound: '" + _npc->Name() + "' has no hearing: the task fails", &_npc->GetSceneObject());
    return;
  }
  targetPosition = hear->hearSoundData.soundPos;
  _npc->Stand();
  _npc->DoCombat();
  speed = _npc->Speed();
  ShowMarker(ArrowType::CONFUSE);
  StartSeeking();
}

MySeekSoundImpl::TaskStatus MySeekSoundImpl::Run() { return noHearing_ ? TaskStatus::FAILURE : NpcSeekImpl::Run(); }

void MySeekSoundImpl::OnArrived() {
  NpcSeekImpl::OnArrived();
  if (!_npc) return;
  // Cleared on arrival, so a run that is cut short leaves the sound marked as heard.
  if (Hear* hear = _npc->hear.Get()) hear->hearSoundData.soundHeard = false;
  ShowMarker(ArrowType::ENEMY);
}
