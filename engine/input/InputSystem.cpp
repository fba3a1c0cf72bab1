/*
 * On the INPUT stage, clears last frame's edges before the backend, if there is one, writes this
 * frame's input.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"

namespace engine {

void InputSystem::RunStage(FrameStage stage, World& world) {
  if (stage != FrameStage::INPUT) return;
  state_.BeginFrame();
  if (backend_) backend_->Update(state_, world);
}

InputSystem* InputSystem::Current() {
  World* world = World::Current();
  return world == nullptr ? nullptr : world->GetSystem<InputSystem>();
}

}  // namespace engine
