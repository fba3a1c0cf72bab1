/*
 * Lets a behaviour-tree task reach its world through the transform of its tree, and reads the
 * clock from there. A missing link gives null or 0.
 */
#include "game/world/BtTaskWorld.h"

#include "engine/core/World.h"
#include "framework/ai/TaskImplBase.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/world/Player.h"

engine::World* TaskWorld(const Daruvex::AI::BT::TaskImplBase& task) {
  engine::Transform* t = task.GetTransform();
  return t != nullptr ? &t->GetWorld() : nullptr;
}

Player* FindStagePlayer(engine::World& world) {
  engine::SceneObject* o = world.FindWithTag(UIFacadeComponent::kPlayerTag);
  return o != nullptr ? o->GetComponent<Player>() : nullptr;
}

float LevelTime(const Daruvex::AI::BT::TaskImplBase& task) {
  const engine::World* w = TaskWorld(task);
  // A 0 can also mean a scene that has just loaded; TaskWorld tells the two apart.
  return w != nullptr ? w->GetClock().TimeSinceSceneLoad() : 0.0f;
}

float FrameTime(const Daruvex::AI::BT::TaskImplBase& task) {
  const engine::World* w = TaskWorld(task);
  return w != nullptr ? w->GetClock().DeltaTime() : 0.0f;
}
