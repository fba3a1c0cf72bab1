#pragma once
// The world's tweens: owns them, advances them in the TWEEN stage of every frame and resolves
// the handles callers keep.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class World;

class TweenSystem final : public WorldSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The system of `world`, added on first use.
  static TweenSystem& Of(World& world);
  // The system of the current world, or null without a world.
  static TweenSystem* Current();

  uint32_t Stages() const override { return StageBit(FrameStage::TWEEN); }
  void RunStage(FrameStage stage, World& world) override;

  // Takes a new tween; it starts advancing with the next frame (a tween made before this frame's
  // tween stage shows its start in it).
  TweenHandle Add(std::unique_ptr<Tween> tween);
  Tween* Resolve(const TweenHandle& handle) const;
  // Hands a fresh, unnested tween over to a sequence; null when the handle names none.
  std::unique_ptr<Tween> TakeForNesting(const TweenHandle& handle);

  // Kills the running tweens aimed at `target`, completing them first when asked; their count.
  int KillTweensOf(const Object& target, bool complete = false);
  void KillAll(bool complete = false);
  // Tweens still alive (not killed), nested ones not counted.
  int ActiveCount() const;

 private:
  friend class Tween;
  struct Slot {
    Tween* tween = nullptr;
    uint32_t generation = 1;
  };
  void ReleaseSlot(uint32_t slot);
  void DropKilled();

  uint32_t serial_;
  World& world_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<std::unique_ptr<Tween>> tweens_;  // the top-level ones, in creation order
  bool updating_ = false;
};

}  // namespace engine
