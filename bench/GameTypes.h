#pragma once
// The registry of the game's own benchmarks, filled once as the executable fills it for a stage:
// content templates name their components' types there.
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/locomotion/LocomotionTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/motion/MotionTypes.h"
#include "game/flow/GameFlowTypes.h"
#include "game/world/GameWorldTypes.h"

namespace bench {

inline engine::TypeRegistry& GameTypes() {
  static engine::TypeRegistry& types = []() -> engine::TypeRegistry& {
    engine::TypeRegistry& t = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(t);
    engine::RegisterAnimationTypes(t);
    engine::RegisterAudioTypes(t);
    engine::RegisterPhysicsTypes(t);
    engine::RegisterNavigationTypes(t);
    Daruvex::RegisterFoundationTypes(t);
    Daruvex::AI::BT::RegisterFrameworkBtTypes(t);
    Daruvex::AI::Locomotion::RegisterLocomotionTypes(t);
    Daruvex::RegisterMotionTypes(t);
    RegisterGameWorldTypes(t);
    RegisterGameFlowTypes(t);
    return t;
  }();
  return types;
}

}  // namespace bench
