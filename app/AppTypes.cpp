/*
 * Registers the run-time types of the engine, framework and game modules in one registry, by
 * calling each module's own registration function in turn. The caller supplies the registry; the
 * executable passes the global one, and does so before it builds the world, whose content library
 * is given the same registry. A module that adds types for content to name needs its include and
 * its call here. A build with VORLAT_DEV_TEST adds one more set.
 */
#include "app/AppTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/sequence/SequenceTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/fsm/FsmTypes.h"
#include "framework/ai/grid/GridTypes.h"
#include "framework/ai/locomotion/LocomotionTypes.h"
#include "framework/ai/turnbased/TurnBasedTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/log/LogTypes.h"
#include "framework/foundation/window/WindowTypes.h"
#include "framework/motion/MotionTypes.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "game/flow/GameFlowTypes.h"
#include "game/flow/UIFlowTypes.h"
#include "game/flow/cutscene/CutsceneTypes.h"
#include "game/world/GameWorldTypes.h"
#ifdef VORLAT_DEV_TEST
#include "game/world/devtest/DevTestTypes.h"
#endif

void RegisterAppTypes(engine::TypeRegistry& types) {
  engine::RegisterRenderTypes(types);
  engine::RegisterSequenceTypes(types);
  engine::ui::RegisterUiTypes(types);
  engine::RegisterAnimationTypes(types);
  engine::RegisterAudioTypes(types);
  Daruvex::RegisterFoundationTypes(types);
  Daruvex::Log::RegisterLogTypes(types);
  Daruvex::Window::RegisterWindowTypes(types);
  Daruvex::AI::BT::RegisterFrameworkBtTypes(types);
  Daruvex::AI::Locomotion::RegisterLocomotionTypes(types);
  Daruvex::Grid::RegisterGridTypes(types);
  Daruvex::AI::FSM::RegisterFsmTypes(types);
  Daruvex::TurnBased::RegisterTurnBasedTypes(types);
  Daruvex::RegisterMotionTypes(types);
  Daruvex::UI::RegisterFrameworkUiTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterNavigationTypes(types);
  RegisterGameWorldTypes(types);
  RegisterGameFlowTypes(types);
  RegisterUIFlowTypes(types);
  RegisterCutsceneTypes(types);
#ifdef VORLAT_DEV_TEST
  // The header is included under the same macro, so the two guards must change together or the
  // call has no declaration.
  RegisterDevTestTypes(types);  // for test scenes
#endif
}
