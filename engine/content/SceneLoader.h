#pragma once
// Scene loading: by build index or name, read over several frames, held at 0.9 until activation
// is allowed, then built and switched to in the AFTER_FRAME stage. A new scene's components get
// their first frame in the next frame, after the completion callbacks.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/JsonFields.h"
#include "engine/content/SceneLoadOperation.h"
#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class ContentLibrary;
class Scene;
class World;

class SceneLoader final : public WorldSystem {
 public:
  static constexpr int kDefaultReadFrames = 3;

  SceneLoader(World& world, ContentLibrary& content, int readFrames = kDefaultReadFrames);

  // The loader of the current world; null when there is none.
  static SceneLoader* Current();

  uint32_t Stages() const override { return StageBit(FrameStage::AFTER_FRAME); }
  void RunStage(FrameStage stage, World& world) override;

  // Never null: an unknown scene gives an operation that is already done and failed (reported).
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, SceneLoadMode mode = SceneLoadMode::SINGLE);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view sceneName, SceneLoadMode mode = SceneLoadMode::SINGLE);
  // At once, for start-up: the new scene, or null when it cannot be loaded (reported).
  Scene* LoadScene(int buildIndex, SceneLoadMode mode = SceneLoadMode::SINGLE);
  Scene* LoadScene(std::string_view sceneName, SceneLoadMode mode = SceneLoadMode::SINGLE);

  // Unloaded in the next AFTER_FRAME stage (never inside the caller's own hook).
  std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(int buildIndex);
  std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(std::string_view sceneName);
  // Nothing holds on to unused assets here.
  void ReleaseUnusedAssets() {}

  const std::string& ActiveSceneName() const;
  int ActiveSceneBuildIndex() const;
  bool IsLoading() const { return !loads_.empty(); }

  // A scene became the active scene (its creation hooks have run).
  Event<Scene&> SceneActivated;

 private:
  std::shared_ptr<SceneLoadOperation> Start(int buildIndex, SceneLoadMode mode);
  std::shared_ptr<SceneLoadOperation> Failed(std::string name, int buildIndex, SceneLoadMode mode);
  // Reads the document; false when it cannot be had.
  bool Read(SceneLoadOperation& op);
  // The new scene's handle (callbacks may have unloaded it again).
  int Activate(SceneLoadOperation& op);
  void Fail(SceneLoadOperation& op);
  std::shared_ptr<SceneLoadOperation> Unload(std::string name, int buildIndex);

  World& world_;
  ContentLibrary& content_;
  int readFrames_;
  std::deque<std::shared_ptr<SceneLoadOperation>> loads_;
  std::deque<std::shared_ptr<SceneLoadOperation>> unloads_;
  // The front load's document, read at its first step.
  std::shared_ptr<const Json> document_;
  std::string documentFile_;
};

}  // namespace engine
