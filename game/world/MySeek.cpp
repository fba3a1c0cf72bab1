/*
 * Chooses a cover, runs to it through the inherited seek and takes a pose on arrival. The target
 * may be empty, and OnStart and Run both handle that case apart.
 */
#include "game/world/MySeek.h"

#include "engine/math/Random.h"

void MySeekImpl::OnStart() {
  if (!_npc) return;
  const auto& covers = _npc->aiInfo.readyToCovers;
  if (!covers.empty()) {
    const engine::Transform* cover = covers[engine::Random::Shared().Range(0, static_cast<int>(covers.size()))].Get();
    // Covers take precedence over the document's target: if the drawn entry is empty, the target
    // is cleared too.
    target.SetValue(cover != nullptr ? engine::Ref<engine::SceneObject>(&cover->GetSceneObject()) : nullptr);
  }
  if (crouch && TargetObject() != nullptr) {
    _npc->Crouch();
  } else {
    _npc->Stand();
  }
  _npc->DoCombat();
  speed = _npc->Speed();
  // Without a target the first tick succeeds where the character stands: no path to look for.
  if (TargetObject() != nullptr) {
    StartSeeking();
  } else {
    SeekImpl::OnStart();
  }
}

MySeekImpl::TaskStatus MySeekImpl::Run() {
  // Checked on each tick, so a target lost on the way also ends the run with SUCCESS.
  if (_npc && TargetObject() == nullptr) {
    _npc->Stop();
    return TaskStatus::SUCCESS;
  }
  return NpcSeekImpl::Run();
}

void MySeekImpl::OnArrived() {
  NpcSeekImpl::OnArrived();
  if (!_npc) return;
  // Set before the status is read, so that the pose fits the new cover.
  _npc->cover = TargetObject();
  switch (_npc->CoverStatus()) {
    case CoverStatus::UP_DOWN:
    case CoverStatus::CROUCH:
      _npc->Crouch();
      break;
    case CoverStatus::PRONE:
      _npc->Prone();
      break;
    // The corner covers end up here as well, standing.
    default:
      _npc->Stand();
      break;
  }
}

void MySeekImpl::VisitFields(engine::FieldVisitor& v) {
  NpcSeekImpl::VisitFields(v);
  engine::VisitField(v, "crouch", crouch);
}
