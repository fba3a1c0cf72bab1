/*
 * Starts scene loads and follows the latest one through _asyncOpt. Both LoadScene overloads
 * release unused assets, start the load and pass it to Begin, which sets activation, starts the
 * progress routine and hooks completion. A further load replaces _asyncOpt, so progress, readiness
 * and a routine still running then refer to the new one.
 */
#include "framework/foundation/scene/SceneMgr.h"

#include <utility>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Daruvex::Scene {

engine::SceneLoader* SceneMgr::Loader() {
  engine::SceneLoader* loader = engine::SceneLoader::Current();
  if (loader == nullptr) engine::Log::Error("SceneMgr: the world has no scene loader");
  return loader;
}

std::shared_ptr<const engine::SceneLoadOperation> SceneMgr::LoadScene(int sceneIdx, bool allowSceneActivation,
                                                                     LoadingCallback onLoading, Callback onReady,
                                                                     Callback onCompleted) {
  engine::SceneLoader* loader = Loader();
  if (loader == nullptr) return nullptr;
  loader->ReleaseUnusedAssets();
  Begin(loader->LoadSceneAsync(sceneIdx, _mode), allowSceneActivation, std::move(onLoading), std::move(onReady),
        std::move(onCompleted), [sceneIdx](SceneMgr& self) { self.OnEnterScene(sceneIdx); });
  return _asyncOpt;
}

std::shared_ptr<const engine::SceneLoadOperation> SceneMgr::LoadScene(const std::string& sceneName,
                                                                     bool allowSceneActivation,
                                                                     LoadingCallback onLoading, Callback onReady,
                                                                     Callback onCompleted) {
  engine::SceneLoader* loader = Loader();
  if (loader == nullptr) return nullptr;
  loader->ReleaseUnusedAssets();
  // The name is captured by copy, since completion can come after the caller's string is gone.
  Begin(loader->LoadSceneAsync(sceneName, _mode), allowSceneActivation, std::move(onLoading), std::move(onReady),
        std::move(onCompleted), [sceneName](SceneMgr& self) { self.OnEnterScene(sceneName); });
  return _asyncOpt;
}

void SceneMgr::Begin(std::shared_ptr<engine::SceneLoadOperation> op, bool allowSceneActivation,
                     LoadingCallback onLoading, Callback onReady, Callback onCompleted,
                     std::function<void(SceneMgr&)> onEnter) {
  // Stored before the failure test, so LoadScene returns the failed load itself and not null.
  _asyncOpt = std::move(op);
  // An unknown scene was reported by the loader; there is nothing to follow or wait for.
  if (_asyncOpt->Failed()) return;
  _asyncOpt->SetAllowSceneActivation(allowSceneActivation);
  if (onLoading) StartRoutine(ProgressRoutine(std::move(onLoading), std::move(onReady)));
  if (onCompleted) {
    // The listener sits on the load, which may outlive this manager, so it holds a weak handle.
    // That is resolved only after onCompleted has run, as the callback may itself destroy the
    // manager.
    engine::Ref<SceneMgr> self(this);
    _asyncOpt->Completed.AddListener([self, onCompleted = std::move(onCompleted), onEnter = std::move(onEnter)](
                                         engine::SceneLoadOperation&) {
      onCompleted();
      if (SceneMgr* mgr = self.Get()) onEnter(*mgr);
    });
  }
}

// The callbacks are taken by value so that the coroutine owns them across its waits.
engine::Routine SceneMgr::ProgressRoutine(LoadingCallback onLoading, Callback onReady) {
  for (;;) {
    // A load that failed will never get ready.
    if (!_asyncOpt || _asyncOpt->Failed()) co_return;
    // Tested before reporting: progress 0.5 goes to onLoading and waits a frame, 0.9 goes to
    // onReady and ends the routine. A load ready at the first step never reaches onLoading.
    if (IsSceneReady()) {
      if (onReady) onReady();
      co_return;
    }
    onLoading(_asyncOpt->Progress());
    co_await engine::EndOfFrame{};
  }
}

float SceneMgr::SceneLoadProgress() const { return _asyncOpt ? _asyncOpt->Progress() : 0.0f; }

// The threshold is 0.9 - 0.00001 = 0.89999, so 0.899995 counts as ready and 0.8999 does not.
bool SceneMgr::IsSceneReady() const { return _asyncOpt && _asyncOpt->Progress() >= kReadyProgress - kReadyTolerance; }

void SceneMgr::ActivateSceneOnReady() {
  // A call made too early is not remembered: at progress 0.5 nothing happens, and the caller must
  // call again once the scene is ready, for instance from onReady.
  if (IsSceneReady()) _asyncOpt->SetAllowSceneActivation(true);
}

void SceneMgr::UnloadScene(int sceneIdx) {
  if (engine::SceneLoader* loader = Loader()) loader->UnloadSceneAsync(sceneIdx);
}

void SceneMgr::UnloadScene(const std::string& sceneName) {
  if (engine::SceneLoader* loader = Loader()) loader->UnloadSceneAsync(sceneName);
}

}  // namespace Daruvex::Scene
