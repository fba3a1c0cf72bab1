#pragma once
// Steps the animators and clip players of the world in the frame's animation stage, in the order
// they were enabled. Animators and players join it themselves when enabled.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem final : public WorldSystem {
 public:
  // The world's animation system, added on first use.
  static AnimationSystem& Of(World& world);

  uint32_t Stages() const override { return StageBit(FrameStage::ANIMATION); }
  void RunStage(FrameStage stage, World& world) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);

 private:
  template <class T>
  static void AddTo(std::vector<Ref<T>>& list, T& item);
  template <class T>
  static void RemoveFrom(std::vector<Ref<T>>& list, T& item);

  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace engine
