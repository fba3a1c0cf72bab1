#pragma once
// Loads the next scene in the background, reports its progress every frame, can hold it back
// until the caller lets it in, and says when the switch is complete. Sits on an object kept
// across scene loads: its progress routine stops when its object goes.
#include <functional>
#include <memory>
#include <string>

#include "engine/content/SceneLoadOperation.h"
#include "engine/core/Routine.h"
#include "framework/foundation/pattern/Singleton.h"

namespace engine {
class SceneLoader;
}

namespace Daruvex::Scene {

class SceneMgr : public Pattern::Singleton<SceneMgr> {
 public:
  static constexpr float kReadyProgress = 0.9f;  // read and waiting only for activation
  // A loader that computes its held value as 0.9 * n / n can land a rounding step below 0.9f.
  static constexpr float kReadyTolerance = 1e-5f;

  using LoadingCallback = std::function<void(float)>;
  using Callback = std::function<void()>;

  // onLoading gets the progress from inside this call on, once per frame, below 0.9 only;
  // onReady runs once at the first step at 0.9 or more, and only when onLoading is given;
  // onCompleted runs once the new scene is active (its creation hooks have run, its first
  // frame has not). Returns the load, for callers that must know whether it failed (an unknown
  // scene fails at once, an unreadable one later; onCompleted never runs then); null when the
  // world has no scene loader.
  std::shared_ptr<const engine::SceneLoadOperation> LoadScene(int sceneIdx, bool allowSceneActivation = true,
                                                              LoadingCallback onLoading = nullptr,
                                                              Callback onReady = nullptr, Callback onCompleted = nullptr);
  std::shared_ptr<const engine::SceneLoadOperation> LoadScene(const std::string& sceneName,
                                                              bool allowSceneActivation = true,
                                                              LoadingCallback onLoading = nullptr,
                                                              Callback onReady = nullptr, Callback onCompleted = nullptr);

  // Of the most recent load; 0 before any.
  float SceneLoadProgress() const;
  // The most recent load has read its scene (false before any load).
  bool IsSceneReady() const;
  // Lets a ready load activate its scene; otherwise nothing.
  void ActivateSceneOnReady();
  void UnloadScene(int sceneIdx);
  void UnloadScene(const std::string& sceneName);

 private:
  static engine::SceneLoader* Loader();
  void Begin(std::shared_ptr<engine::SceneLoadOperation> op, bool allowSceneActivation, LoadingCallback onLoading,
             Callback onReady, Callback onCompleted, std::function<void(SceneMgr&)> onEnter);
  // Follows _asyncOpt, the most recent load, at every step.
  engine::Routine ProgressRoutine(LoadingCallback onLoading, Callback onReady);
  void OnEnterScene(int) {}
  void OnEnterScene(const std::string&) {}

  std::shared_ptr<engine::SceneLoadOperation> _asyncOpt;
  engine::SceneLoadMode _mode = engine::SceneLoadMode::SINGLE;
};

}  // namespace Daruvex::Scene
