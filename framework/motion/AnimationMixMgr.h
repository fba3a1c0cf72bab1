#pragma once
// Partial-body copies of a clip player's clips (an upper-body shot over a running lower body):
// before the first frame each entry adds a copy of its clip under a new name, on its own layer
// and wrap mode, moving only its mixing transforms and their descendants; PlayAnim plays a copy
// by that name, stopping only the clips of its layer.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Daruvex::Anim {

struct AnimationMixData : engine::Reflected {
  std::string baseClip;  // the clip to copy: one of the player's clips, by name
  std::vector<engine::Ref<engine::Transform>> mixTransformList;  // bones the copy animates, with their descendants
  int layer = 10;
  engine::ClipWrapMode wrapMode = engine::ClipWrapMode::ONCE;
  std::string newAnimationName;  // the copy's name in the player
  void VisitFields(engine::FieldVisitor& v) override;
};

class AnimationMixMgr : public engine::CopyableComponent<AnimationMixMgr> {
 public:
  // Designer fields.
  std::vector<AnimationMixData> mixDatum;
  engine::Ref<engine::ClipPlayer> _animation;  // the player that receives the copies

  void VisitFields(engine::FieldVisitor& v) override;
  // Registers the copies in order; an entry whose clip the player lacks is logged and skipped.
  void OnFirstFrame() override;

  // Cross-fades `anim` to the copy `mixAnimName` (queued when it already plays), once for every
  // entry of that name, stopping only the clips of the copy's layer. Nothing for a name no entry has.
  void PlayAnim(engine::ClipPlayer* anim, std::string_view mixAnimName, float fadeInTime,
                engine::ClipQueueMode queueMode);
};

}  // namespace Daruvex::Anim
