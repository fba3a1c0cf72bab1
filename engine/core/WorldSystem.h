#pragma once
// Engine services that join the frame at fixed stages (physics, UI, tweens, drawing, ...).
// A system that needs its world outside RunStage takes it in its constructor
// (`world.AddSystem<T>(world)`, usually behind a `T::Of(world)`), never from World::Current().
#include <cstdint>

namespace engine {

class World;

// The stages of one frame that systems can join, in the order they run.
enum class FrameStage : int {
  INPUT = 0,          // the backend fills the input state; UI routes pointer events
  FIXED_STEP = 1,     // once per fixed step, after the components' OnFixedStep
  AFTER_FRAME = 2,    // after OnFrame, routines and delayed calls: scene loading progress
  ANIMATION = 3,      // animation state machines and their behaviours
  SEQUENCE = 4,       // sequence directors
  TWEEN = 5,          // tweens
  LAYOUT = 6,         // after OnLateFrame: UI layout and mesh rebuild
  DRAW = 7,           // drawing (window only)
  GUI_BEGIN = 8,      // before the OnGui pass
  GUI_END = 9,        // after the OnGui pass
  END_OF_FRAME = 10,  // after end-of-frame routines, before deferred destruction
};

constexpr uint32_t StageBit(FrameStage s) { return 1u << static_cast<int>(s); }

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Bit set of StageBit() of the stages this system runs in.
  virtual uint32_t Stages() const = 0;
  virtual void RunStage(FrameStage stage, World& world) = 0;
  // A scene is about to be unloaded (its objects still exist).
  virtual void OnSceneUnloading(World&, class Scene&) {}
};

}  // namespace engine
