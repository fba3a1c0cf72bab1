/*
 * Runs alpha fades on a renderer's material, with one routine serving both directions. FadeOut and
 * FadeIn differ in the direction flag they pass and in when the given object becomes active.
 * FadeRoutine keeps the running alpha itself, writes it through WriteAlpha, and after the last
 * step applies the exact end value, the activation and the callback, in that order.
 */
#include "framework/foundation/utilities/MaterialTools.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/foundation/utilities/TimedEffect.h"

namespace Daruvex::Utilities {

using engine::Ref;
using engine::Renderer;
using engine::RoutineHandle;
using engine::SceneObject;

namespace {

// The main colour's red, green and blue with `alpha`, into `property` of the renderer's own
// material; nothing for a renderer without materials.
void WriteAlpha(Renderer& renderer, const std::string& property, float alpha) {
  engine::Material* material = renderer.GetMaterial();
  if (material == nullptr) return;
  // Read anew at each write, so a main colour changed during the fade shows its new red, green and
  // blue from the next step on.
  engine::Color color = material->color;
  color.a = alpha;
  material->SetColor(property, color);
}

// Warns without stopping anything: the fade still runs for its time, and the activation and
// callback still follow.
void WarnWithoutMaterial(const Renderer& renderer) {
  if (renderer.MaterialCount() == 0) {
    engine::Log::Warning("MaterialTools: the renderer of '" + renderer.GetSceneObject().Name() +
                             "' has no material to fade",
                         &renderer);
  }
}

}  // namespace

RoutineHandle MaterialTools::FadeOut(Renderer* renderer, std::string shaderColorProp, float fadeInTime,
                                     SceneObject* go, bool setActiveFalse, std::function<void()> onFinished) {
  if (renderer == nullptr || go == nullptr) return {};
  WarnWithoutMaterial(*renderer);
  go->SetActive(true);
  return StartTimedEffect(*this, FadeRoutine(Ref<Renderer>(renderer), std::move(shaderColorProp), fadeInTime,
                                             Ref<SceneObject>(go), false, setActiveFalse, std::move(onFinished)));
}

RoutineHandle MaterialTools::FadeIn(Renderer* renderer, std::string colorPropName, float fadeInTime, SceneObject* go,
                                    bool setActiveTrue, std::function<void()> onFinished) {
  if (renderer == nullptr || go == nullptr) return {};
  WarnWithoutMaterial(*renderer);
  return StartTimedEffect(*this, FadeRoutine(Ref<Renderer>(renderer), std::move(colorPropName), fadeInTime,
                                             Ref<SceneObject>(go), true, setActiveTrue, std::move(onFinished)));
}

engine::Routine MaterialTools::FadeRoutine(Ref<Renderer> renderer, std::string property, float fadeTime,
                                           Ref<SceneObject> go, bool fadeIn, bool setActive,
                                           std::function<void()> onFinished) {
  const float target = fadeIn ? 1.0f : 0.0f;
  // A fade out starts from full alpha, which its first step already lowers; a fade in shows its
  // clear start at once.
  float alpha = 1.0f - target;
  if (fadeIn) WriteAlpha(*renderer, property, alpha);
  // The wait is the loop's increment, so the `continue` after a refused step also waits a frame
  // instead of spinning.
  for (FrameStep frame;; co_await engine::EndOfFrame{}) {
    if (!renderer) co_return;
    if (!frame.Take()) continue;
    // The final step leaves the loop before its write, and the exact target is written below. A
    // fade out over 2 s with 0.5 s frames writes 0.75, 0.5, 0.25 and then 0.
    if (!FadeValue(alpha, target, fadeTime, engine::Time::DeltaTime())) break;
    WriteAlpha(*renderer, property, alpha);
  }
  WriteAlpha(*renderer, property, target);
  if (setActive) {
    // The direction flag doubles as the state to set. An object destroyed meanwhile skips this,
    // but the callback still runs.
    if (SceneObject* object = go.Get()) object->SetActive(fadeIn);
  }
  if (onFinished) onFinished();
}

}  // namespace Daruvex::Utilities
