#pragma once
// The game's base of the behaviours on the non-player characters' animator states: on entering a
// state it finds the character (`npc`, the Npc of the animator's own object). The helpers below
// are the timed work the states share: facing a point, the shot schedule of the shoot data, and a
// bullet shot.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class Npc;
namespace engine {
class Transform;
}

class SMBBase : public engine::StateBehaviour {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  SMBBase() = default;

  // Turns `self` about the vertical to look at `point`; nothing when it stands right above or below.
  static void FaceHorizontally(engine::Transform& self, const engine::Vector3& point);
  // Faces the character's target, when it has one.
  static void FaceTarget(Npc& npc);
  // Whether the shot at `shootIdx` of this visit is still to come and the character may fire it:
  // shoot data for its weapon and cover with that many times, a target, not HIT.
  bool ShotRemains(Npc& npc, int shootIdx);
  // Whether that shot is due at the state's normalized time.
  static bool ShotDue(Npc& npc, int shootIdx, const engine::StateInfo& stateInfo);
  // A bullet from the muzzle at the target, scattered within shootAccuracyOffset, with its muzzle
  // flash and cartridge case.
  void FireBullet(Npc& npc);
  // Logs a misplaced behaviour once per instance.
  void WarnOnce(std::string_view problem);

  // A layer of the animator by its name, looked up on first use and kept: an instance belongs to
  // one animator for as long as it keeps its controller, whose layers never change.
  class AnimatorLayer {
   public:
    explicit AnimatorLayer(const char* name) : name_(name) {}
    // Its index; -1 when the controller has no such layer.
    int IndexIn(engine::Animator& animator) {
      if (index_ == kUnresolved) index_ = animator.GetLayerIndex(name_);
      return index_;
    }

   private:
    static constexpr int kUnresolved = -2;
    const char* name_;
    int index_ = kUnresolved;
  };

  engine::Ref<Npc> npc;

 private:
  bool warned_ = false;
};
