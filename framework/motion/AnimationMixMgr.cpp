/*
 * Gives a clip player renamed, layered copies of its clips and plays them by name. OnFirstFrame
 * builds the copies from mixDatum, and PlayAnim looks names up in the same list, so it accepts
 * only names that have an entry there.
 */
#include "framework/motion/AnimationMixMgr.h"

#include <memory>

#include "engine/animation/ClipState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::Anim {

void AnimationMixData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "baseClip", baseClip);
  engine::VisitField(v, "mixTransformList", mixTransformList);
  engine::VisitField(v, "layer", layer);
  engine::VisitField(v, "wrapMode", wrapMode);
  engine::VisitField(v, "newAnimationName", newAnimationName);
}

void AnimationMixMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "mixDatum", mixDatum);
  engine::VisitField(v, "_animation", _animation);
}

void AnimationMixMgr::OnFirstFrame() {
  engine::ClipPlayer* player = _animation.Get();
  if (player == nullptr) return;
  for (const AnimationMixData& data : mixDatum) {
    std::shared_ptr<const engine::MotionClip> clip = player->GetClip(data.baseClip);
    // Both faults share one message, in which the missing clip takes precedence. The loop goes on,
    // so one bad entry does not cost the others their copies.
    if (clip == nullptr || data.newAnimationName.empty()) {
      engine::Log::Error("AnimationMixMgr \"" + Name() + "\": " +
                             (clip == nullptr ? "the player has no clip \"" + data.baseClip + "\" to copy"
                                              : "the copy of \"" + data.baseClip + "\" has no name"),
                         this);
      continue;
    }
    engine::ClipState* state = player->AddClip(std::move(clip), data.newAnimationName);
    // A copy the player did not return has no state to set up, so the entry is dropped without a
    // message.
    if (state == nullptr) continue;
    state->SetLayer(data.layer);
    state->SetWrapMode(data.wrapMode);
    for (const engine::Ref<engine::Transform>& t : data.mixTransformList) {
      // References that no longer resolve are passed over, and the remaining bones are still
      // added.
      if (engine::Transform* bone = t.Get()) state->AddMixingTransform(*bone, true);
    }
  }
}

void AnimationMixMgr::PlayAnim(engine::ClipPlayer* anim, std::string_view mixAnimName, float fadeInTime,
                               engine::ClipQueueMode queueMode) {
  for (const AnimationMixData& data : mixDatum) {
    // The loop does not stop at a match, so two entries of one name issue two play calls. The
    // queue mode is the caller's, while the play mode is fixed to the clip's layer.
    if (data.newAnimationName != mixAnimName) continue;
    Utilities::AnimationTools::PlayAnim(anim, mixAnimName, fadeInTime, queueMode,
                                        engine::ClipPlayMode::STOP_SAME_LAYER);
  }
}

}  // namespace Daruvex::Anim
