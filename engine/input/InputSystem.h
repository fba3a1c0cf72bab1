#pragma once
// Fills the input state at the start of every frame from a backend: scripted input headless,
// SDL events in a window (engine/window/SdlInputBackend.h).
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputState.h"

namespace engine {

class World;

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Writes this frame's device events into the state (already begun for the frame).
  virtual void Update(InputState& state, World& world) = 0;
};

class InputSystem final : public WorldSystem {
 public:
  InputSystem() = default;
  explicit InputSystem(std::unique_ptr<InputBackend> backend) : backend_(std::move(backend)) {}

  uint32_t Stages() const override { return StageBit(FrameStage::INPUT); }
  void RunStage(FrameStage stage, World& world) override;

  InputState& State() { return state_; }
  const InputState& State() const { return state_; }
  InputBackend* Backend() const { return backend_.get(); }
  void SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }

  // The current world's input system, or null.
  static InputSystem* Current();

 private:
  InputState state_;
  std::unique_ptr<InputBackend> backend_;
};

}  // namespace engine
