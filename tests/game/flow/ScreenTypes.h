#pragma once
// The types the shipped scenes and templates hold beside the game's data: canvas and widgets,
// cameras, audio, the scene manager and the UI flow controller, and the bodies, animators,
// navigation, behaviour trees and projectiles of the characters and shots the weapon data names.
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/locomotion/LocomotionTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/log/LogTypes.h"
#include "framework/motion/MotionTypes.h"
#include "game/flow/UIFlowTypes.h"

inline void RegisterScreenTypes(engine::TypeRegistry& types) {
  engine::RegisterRenderTypes(types);
  engine::ui::RegisterUiTypes(types);
  engine::RegisterAudioTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterAnimationTypes(types);
  engine::RegisterNavigationTypes(types);
  Daruvex::RegisterFoundationTypes(types);
  Daruvex::Log::RegisterLogTypes(types);
  Daruvex::AI::BT::RegisterFrameworkBtTypes(types);
  Daruvex::AI::Locomotion::RegisterLocomotionTypes(types);
  Daruvex::RegisterMotionTypes(types);
  RegisterUIFlowTypes(types);
}
