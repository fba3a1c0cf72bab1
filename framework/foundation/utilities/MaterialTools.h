#pragma once
// Fades the alpha of a renderer's colour in or out, on the renderer's own material instance:
// the red, green and blue come from the material's main colour, and the colour with the
// running alpha is written to the named colour property ("_Color", "_TintColor", ...). Alpha
// steps once per frame, at the frame's end, by the frame's scaled delta over the fade time.
//
// A renderer destroyed during a fade ends the fade there, without its end steps.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace Daruvex::Utilities {

// Reached through Instance(), which creates its hidden object on first use.
class MaterialTools : public Pattern::StandAloneSingleton<MaterialTools> {
 public:
  MaterialTools() = default;

  // Activates `go`, then fades from alpha 1 to 0 over `fadeInTime`; at the end deactivates `go`
  // (with `setActiveFalse`) and calls `onFinished`. Empty handle without a renderer or `go`.
  engine::RoutineHandle FadeOut(engine::Renderer* renderer, std::string shaderColorProp, float fadeInTime,
                                engine::SceneObject* go, bool setActiveFalse = true,
                                std::function<void()> onFinished = nullptr);
  // Fades from alpha 0 to 1 over `fadeInTime`; only at the end activates `go` (with
  // `setActiveTrue`) and calls `onFinished`. Empty handle without a renderer or `go`.
  engine::RoutineHandle FadeIn(engine::Renderer* renderer, std::string colorPropName, float fadeInTime,
                               engine::SceneObject* go, bool setActiveTrue = true,
                               std::function<void()> onFinished = nullptr);

 private:
  engine::Routine FadeRoutine(engine::Ref<engine::Renderer> renderer, std::string property, float fadeTime,
                              engine::Ref<engine::SceneObject> go, bool fadeIn, bool setActive,
                              std::function<void()> onFinished);
};

}  // namespace Daruvex::Utilities
