/*
 * Queues scene loads and unloads and carries them out in RunStage, unloads first, then the load at
 * the front. A load passes from Start through Read, which fills document_, to Activate, which
 * empties it and builds the scene; Fail ends it instead when the document is missing or rejected.
 * document_ and documentFile_ serve one load at a time, so LoadScene, which runs at once, sets
 * them aside and puts them back.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// At least one reading frame is needed: with zero, RunStage would skip Read and Activate would
// have no document to build from.
SceneLoader::SceneLoader(World& world, ContentLibrary& content, int readFrames)
    : world_(world), content_(content), readFrames_(std::max(1, readFrames)) {}

SceneLoader* SceneLoader::Current() {
  World* w = World::Current();
  return w != nullptr ? w->GetSystem<SceneLoader>() : nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Failed(std::string name, int buildIndex, SceneLoadMode mode) {
  auto op = std::make_shared<SceneLoadOperation>(std::move(name), buildIndex, mode);
  op->done_ = true;
  op->failed_ = true;
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Start(int buildIndex, SceneLoadMode mode) {
  const BuildList& build = content_.Build();
  const std::string& name = build.SceneName(buildIndex);
  // Only an operation with a name enters the queue; a failed one comes back already done, which is
  // what LoadScene tests. The document is not read yet, so a broken one shows up only in Read.
  if (name.empty()) {
    Log::Error("scene with build index " + std::to_string(buildIndex) + " is not in the build list (" +
               std::to_string(build.SceneCount()) + " scenes)");
    return Failed("", buildIndex, mode);
  }
  auto op = std::make_shared<SceneLoadOperation>(name, buildIndex, mode);
  loads_.push_back(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(int buildIndex, SceneLoadMode mode) {
  return Start(buildIndex, mode);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string_view sceneName, SceneLoadMode mode) {
  const int index = content_.Build().BuildIndexOf(sceneName);
  if (index < 0) {
    Log::Error("scene '" + std::string(sceneName) + "' is not in the build list");
    return Failed(std::string(sceneName), -1, mode);
  }
  return Start(index, mode);
}

Scene* SceneLoader::LoadScene(int buildIndex, SceneLoadMode mode) {
  std::shared_ptr<SceneLoadOperation> op = Start(buildIndex, mode);
  if (op->IsDone()) return nullptr;
  // Taken out of the queue and carried through at once.
  loads_.erase(std::find(loads_.begin(), loads_.end(), op));
  // A queued load may be part-way through its frames with its document held here. With A waiting
  // at 0.9, loading C at once must not leave A without its document.
  std::shared_ptr<const Json> savedDoc = std::move(document_);
  std::string savedFile = std::move(documentFile_);
  Scene* scene = nullptr;
  if (Read(*op)) {
    const int handle = Activate(*op);
    for (int i = 0; i < world_.SceneCount(); ++i) {
      if (world_.GetScene(i)->Handle() == handle) scene = world_.GetScene(i);
    }
  } else {
    Fail(*op);
  }
  document_ = std::move(savedDoc);
  documentFile_ = std::move(savedFile);
  return scene;
}

Scene* SceneLoader::LoadScene(std::string_view sceneName, SceneLoadMode mode) {
  const int index = content_.Build().BuildIndexOf(sceneName);
  if (index < 0) {
    Log::Error("scene '" + std::string(sceneName) + "' is not in the build list");
    return nullptr;
  }
  return LoadScene(index, mode);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Unload(std::string name, int buildIndex) {
  // The mode is not used for unloads: RunStage picks the scene by build index when that is zero or
  // more, else by name.
  auto op = std::make_shared<SceneLoadOperation>(std::move(name), buildIndex, SceneLoadMode::SINGLE);
  unloads_.push_back(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::UnloadSceneAsync(int buildIndex) { return Unload("", buildIndex); }

std::shared_ptr<SceneLoadOperation> SceneLoader::UnloadSceneAsync(std::string_view sceneName) {
  return Unload(std::string(sceneName), -1);
}

bool SceneLoader::Read(SceneLoadOperation& op) {
  documentFile_.clear();
  document_ = content_.SceneDocument(op.SceneName(), documentFile_);
  if (!document_) return false;
  return DocumentBuilder::CheckSceneDocument(*document_, documentFile_);
}

void SceneLoader::Fail(SceneLoadOperation& op) {
  Log::Error("scene '" + op.SceneName() + "' could not be loaded");
  op.done_ = true;
  op.failed_ = true;
  document_.reset();
}

int SceneLoader::Activate(SceneLoadOperation& op) {
  // Taken out of the members first, because hooks and callbacks run below may call LoadScene,
  // which reads into them.
  std::shared_ptr<const Json> document = std::move(document_);
  const std::string file = documentFile_;
  // Old scenes go first, so their objects' destruction hooks run before the new ones are made.
  Scene& scene = world_.CreateScene(op.SceneName(), op.BuildIndex());
  const int handle = scene.Handle();
  if (op.Mode() == SceneLoadMode::SINGLE) {
    // Made active before the old ones go, so the active scene is not among those being unloaded.
    world_.SetActiveScene(scene);
    // Gathered first, so that the index walk is over before UnloadScene changes the world.
    std::vector<Scene*> old;
    for (int i = 0; i < world_.SceneCount(); ++i) {
      Scene* s = world_.GetScene(i);
      if (s != &scene && !s->IsPersistent()) old.push_back(s);
    }
    for (Scene* s : old) world_.UnloadScene(*s);
  }
  content_.BuildScene(*document, file, scene);
  // Set before the events, so listeners see a finished operation. SINGLE raises SceneActivated
  // ahead of Completed; ADDITIVE raises only Completed.
  op.progress_ = 1.0f;
  op.done_ = true;
  if (op.Mode() == SceneLoadMode::SINGLE) {
    world_.GetClock().MarkSceneLoaded();
    SceneActivated.Invoke(scene);
  }
  op.Completed.Invoke(op);
  return handle;
}

void SceneLoader::RunStage(FrameStage, World& world) {
  // Unloads requested by a Completed listener join this queue and are handled in the same stage.
  while (!unloads_.empty()) {
    std::shared_ptr<SceneLoadOperation> op = unloads_.front();
    unloads_.pop_front();
    Scene* scene = nullptr;
    for (int i = 0; i < world.SceneCount() && scene == nullptr; ++i) {
      Scene* s = world.GetScene(i);
      if (s->IsPersistent()) continue;
      if (op->BuildIndex() >= 0 ? s->BuildIndex() == op->BuildIndex() : s->Name() == op->SceneName()) scene = s;
    }
    op->done_ = true;
    if (scene == nullptr) {
      Log::Error(op->BuildIndex() >= 0 ? "no loaded scene with build index " + std::to_string(op->BuildIndex()) + " to unload"
                                       : "no loaded scene '" + op->SceneName() + "' to unload");
      op->failed_ = true;
      continue;
    }
    world.UnloadScene(*scene);
    op->progress_ = 1.0f;
    op->Completed.Invoke(*op);
  }

  // Loads run one after another: a held load keeps those behind it waiting.
  while (!loads_.empty()) {
    std::shared_ptr<SceneLoadOperation> op = loads_.front();
    // With readFrames_ at 3, progress goes 0.3, 0.6, 0.9 over three stages, and the third also
    // activates if allowed. A held load has used up its frames, so it skips this block and is not
    // read again.
    if (op->framesRead_ < readFrames_) {
      if (op->framesRead_ == 0 && !Read(*op)) {
        // A failed read costs no frame: the next load in the queue starts in this same stage.
        loads_.pop_front();
        Fail(*op);
        continue;
      }
      ++op->framesRead_;
      // The last reading frame lands on 0.9 exactly: readers compare against it.
      op->progress_ = op->framesRead_ >= readFrames_ ? 0.9f
                                                     : 0.9f * static_cast<float>(op->framesRead_) / static_cast<float>(readFrames_);
    }
    if (op->framesRead_ < readFrames_ || !op->allowActivation_) return;
    // Popped before Activate, so IsLoading no longer counts this load when its callbacks run; op
    // keeps the operation alive.
    loads_.pop_front();
    Activate(*op);
    // One activation per frame, as a new scene needs a frame of its own.
    return;
  }
}

const std::string& SceneLoader::ActiveSceneName() const { return world_.ActiveScene().Name(); }

int SceneLoader::ActiveSceneBuildIndex() const { return world_.ActiveScene().BuildIndex(); }

}  // namespace engine
