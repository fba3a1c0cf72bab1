#pragma once
// One load or unload of a scene, followed frame by frame by whoever asked for it.
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class SceneLoadMode : int {
  SINGLE = 0,    // the new scene replaces every loaded scene; objects kept across loads stay
  ADDITIVE = 1,  // the new scene joins the loaded ones
};
const char* ToString(SceneLoadMode mode);

class SceneLoadOperation {
 public:
  SceneLoadOperation(std::string sceneName, int buildIndex, SceneLoadMode mode)
      : sceneName_(std::move(sceneName)), buildIndex_(buildIndex), mode_(mode) {}

  // 0..0.9 while reading; 0.9 while activation is held; 1 once the scene is active.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Done without a scene: unknown scene or a document that cannot be read (reported).
  bool Failed() const { return failed_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  const std::string& SceneName() const { return sceneName_; }
  int BuildIndex() const { return buildIndex_; }
  SceneLoadMode Mode() const { return mode_; }

  // Runs once the operation completed successfully: for a load, after the new scene's objects
  // exist and their creation hooks ran, before their first-frame hooks.
  Event<SceneLoadOperation&> Completed;

 private:
  friend class SceneLoader;
  std::string sceneName_;
  int buildIndex_;
  SceneLoadMode mode_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  int framesRead_ = 0;
};

}  // namespace engine
