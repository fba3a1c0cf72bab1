#pragma once
// The types the shipped scenes and screen templates hold beside the game's data: canvas and
// widgets, cameras, audio, the scene manager and the UI flow controller.
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/log/LogTypes.h"
#include "game/flow/UIFlowTypes.h"

inline void RegisterScreenTypes(engine::TypeRegistry& types) {
  engine::RegisterRenderTypes(types);
  engine::ui::RegisterUiTypes(types);
  engine::RegisterAudioTypes(types);
  Daruvex::RegisterFoundationTypes(types);
  Daruvex::Log::RegisterLogTypes(types);
  RegisterUIFlowTypes(types);
}
