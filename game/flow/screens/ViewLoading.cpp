/*
 * Shows the smaller of two fractions, the real load progress and the share of the minimum time
 * that has passed, and lets the new scene in once that value counts as done.
 */
#include "game/flow/screens/ViewLoading.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "framework/foundation/scene/SceneMgr.h"
#include "game/flow/screens/ScreenElements.h"

ViewLoading::ViewLoading(int uiID) : View(uiID) {}

void ViewLoading::Init() {
  View::Init();
  _progress = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(UIRoot(), "Progress"));
}

void ViewLoading::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  _loadingStartTimer = engine::Time::TimeSinceSceneLoad();
  // No percentage equals -1, so the first update always writes the text.
  shownPercent_ = -1;
}

void ViewLoading::Close() {
  View::Close();
  SetShown(UIRoot(), false);
}

std::string ViewLoading::ProgressText(float p) {
  if (IsDone(p)) return "100%";
  return std::to_string(static_cast<int>(p * 100.0f)) + " %";
}

void ViewLoading::OnUpdate() {
  const float elapsed = engine::Time::TimeSinceSceneLoad() - _loadingStartTimer;
  // A load finished after 1 s of the 2 s still shows "50 %". Done means above 0.99, so the scene
  // is held for about 1.98 s at least.
  const float p = std::min(_sceneLoadProgress, elapsed / _minLodingTime);
  // The text changes a hundred times at most: only then is it written.
  const int percent = IsDone(p) ? 100 : static_cast<int>(p * 100.0f);
  if (percent != shownPercent_) {
    shownPercent_ = percent;
    if (engine::ui::Text* text = _progress.Get()) text->SetText(ProgressText(p));
  }
  if (IsDone(p)) {
    if (auto* scenes = Daruvex::Scene::SceneMgr::Instance()) scenes->ActivateSceneOnReady();
  }
}
