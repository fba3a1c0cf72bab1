#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* s = world.GetSystem<AnimationSystem>()) return *s;
  return world.AddSystem<AnimationSystem>();
}

template <class T>
void AnimationSystem::AddTo(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

// Leaves an empty handle, so that a step in progress keeps its place; the run compacts.
template <class T>
void AnimationSystem::RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  auto it = std::find(list.begin(), list.end(), ref);
  if (it != list.end()) it->Reset();
}

void AnimationSystem::Add(Animator& animator) { AddTo(animators_, animator); }
void AnimationSystem::Remove(Animator& animator) { RemoveFrom(animators_, animator); }
void AnimationSystem::Add(ClipPlayer& player) { AddTo(players_, player); }
void AnimationSystem::Remove(ClipPlayer& player) { RemoveFrom(players_, player); }

namespace {
template <class T>
void StepAll(std::vector<Ref<T>>& list, float dt) {
  // Index loop: steps may enable new animators (appended, stepped this frame too) or disable some.
  for (std::size_t i = 0; i < list.size(); ++i) {
    T* item = list[i].Get();
    if (item == nullptr || !item->IsActiveAndEnabled()) continue;
    try {
      item->Step(dt);
    } catch (const std::exception& e) {
      Log::Exception(std::string("animation step: ") + e.what(), {}, item);
    }
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return r.Get() == nullptr; }),
             list.end());
}
}  // namespace

void AnimationSystem::RunStage(FrameStage stage, World& world) {
  if (stage != FrameStage::ANIMATION) return;
  const float dt = world.GetClock().DeltaTime();
  StepAll(animators_, dt);
  StepAll(players_, dt);
}

}  // namespace engine
