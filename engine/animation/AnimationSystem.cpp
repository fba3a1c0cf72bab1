/*
 * Runs the animation step of a world and caches the documents its animations are made from.
 * RunStage steps the animators first and then the clip players, both with the same clock delta.
 * Removal only empties a handle and the lists are compacted after their run, so components may be
 * enabled or disabled from inside a step. The three Load methods share one caching helper, and
 * loading a controller in turn loads the bone clips its states name.
 */
#include "engine/animation/AnimationSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/BoneClipReader.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonRecordReader.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* s = world.GetSystem<AnimationSystem>()) return *s;
  return world.AddSystem<AnimationSystem>(world);
}

// Looks for an equal handle before appending, so an item added twice still steps once per frame.
template <class T>
void AnimationSystem::AddTo(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

// Leaves an empty handle, so that a step in progress keeps its place; the run compacts.
template <class T>
void AnimationSystem::RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  auto it = std::find(list.begin(), list.end(), ref);
  if (it != list.end()) it->Reset();
}

void AnimationSystem::Add(Animator& animator) { AddTo(animators_, animator); }
void AnimationSystem::Remove(Animator& animator) { RemoveFrom(animators_, animator); }
void AnimationSystem::Add(ClipPlayer& player) { AddTo(players_, player); }
void AnimationSystem::Remove(ClipPlayer& player) { RemoveFrom(players_, player); }

namespace {
template <class T>
void StepAll(std::vector<Ref<T>>& list, float dt) {
  // Index loop: steps may enable new animators (appended, stepped this frame too) or disable some.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Fetched afresh by index: an earlier step may have emptied this handle, or grown the vector
    // and moved its elements.
    T* item = list[i].Get();
    if (item == nullptr || !item->IsActiveAndEnabled()) continue;
    // An exception from one item is logged and the items after it still step.
    try {
      item->Step(dt);
    } catch (const std::exception& e) {
      Log::Exception(std::string("animation step: ") + e.what(), {}, item);
    }
  }
  // Erasing inside the loop would shift the later items and skip one. remove_if keeps the order of
  // the rest.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return r.Get() == nullptr; }),
             list.end());
}
}  // namespace

void AnimationSystem::RunStage(FrameStage stage, World& world) {
  if (stage != FrameStage::ANIMATION) return;
  const float dt = world.GetClock().DeltaTime();
  // A player enabled by an animator's step is in players_ before that list runs, so it steps in
  // this frame; an animator enabled by a player waits for the next.
  StepAll(animators_, dt);
  StepAll(players_, dt);
}

}  // namespace engine

namespace engine {

namespace {
// The parsed document at a resource path, or none after reporting why.
std::optional<Json> ResourceDocument(World& world, std::string_view resourcePath, const char* what,
                                     std::string& file, const TypeRegistry*& types) {
  ContentLibrary* library = world.GetSystem<ContentLibrary>();
  if (library == nullptr) {
    Log::Error(fmt::format("no content library to read the {} '{}' from", what, resourcePath));
    return std::nullopt;
  }
  // Set before the first return that can carry a document, as `file` is below, so both are valid
  // whenever the caller gets one.
  types = &library->Types();
  const std::optional<std::filesystem::path> p = library->ResourceFile(resourcePath);
  if (!p) {
    Log::Error(fmt::format("no {} at resource path '{}'", what, resourcePath));
    return std::nullopt;
  }
  file = p->string();
  return ReadJsonFile(*p);
}

// The element of the document list `key` whose "name" is `name`, and its path; null when absent.
const Json* NamedEntry(const Json& parent, const char* key, const std::string& name, std::string& path) {
  const auto list = parent.find(key);
  if (list == parent.end() || !list->is_array()) return nullptr;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    // Entries that are not objects are passed over but still count in the index used for the path.
    if (!e.is_object()) continue;
    const auto n = e.find("name");
    if (n != e.end() && n->is_string() && n->get<std::string>() == name) {
      // Rewritten only on a match, so a caller keeps its own prefix when nothing is found. The
      // first entry of that name wins.
      path = JsonRecordReader::At(JsonRecordReader::At(path, key), i);
      return &e;
    }
  }
  return nullptr;
}

// Gives the states of `controller`, read from `document` in `file`, the bone clips of its clip
// folder that they name; a state whose document gives no length takes its clip's.
void FindStateClips(AnimationSystem& system, ContentLibrary& library, AnimatorController& controller,
                    const Json& document, const std::string& file) {
  if (controller.clipFolder.empty()) return;
  for (AnimatorLayer& layer : controller.layers) {
    std::string layerPath;
    // The document is searched again by name because the check for "length" needs to know whether
    // the key is present, which the parsed clipLength does not show.
    const Json* layerDoc = NamedEntry(document, "layers", layer.name, layerPath);
    for (AnimatorState& state : layer.states) {
      if (state.clipName.empty()) continue;
      std::string statePath = layerPath;
      const Json* stateDoc = layerDoc != nullptr ? NamedEntry(*layerDoc, "states", state.name, statePath) : nullptr;
      const std::string clipPath = controller.clipFolder + "/" + state.clipName;
      // Checked before loading so that the message points at the controller's file and the state
      // in it, not just at the clip's resource.
      if (!library.ResourceFile(clipPath)) {
        JsonRecordReader(file).Error(JsonRecordReader::At(statePath, "clip"),
                                     "no bone clip at resource path '" + clipPath + "'; the state poses nothing");
        continue;
      }
      // Goes through the bone clip cache, so states that name the same clip share one object.
      state.motion = system.LoadBoneClip(clipPath);
      const bool lengthGiven = stateDoc != nullptr && stateDoc->contains("length");
      if (state.motion != nullptr && !lengthGiven && state.motion->Length() > 0.0f) {
        state.clipLength = state.motion->Length();
      }
    }
  }
}
}  // namespace

namespace {
// The document at a resource path as `read` makes it, read once: later calls share the result,
// null included.
template <class T, class Read>
std::shared_ptr<const T> LoadOnce(World& world, std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                  std::string_view resourcePath, const char* what, Read read) {
  // A cached null is a hit too, so a resource that failed is neither read nor reported again.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<const T> result;
  std::string file;
  const TypeRegistry* types = nullptr;
  if (std::optional<Json> doc = ResourceDocument(world, resourcePath, what, file, types)) {
    result = read(*doc, file, *types);
  }
  cache.emplace(std::string(resourcePath), result);
  return result;
}

// Clips are played by name: one without a name takes its resource's file name.
std::string ResourceName(std::string_view resourcePath) {
  // An extension stays part of the name: "a/run.x" gives "run.x".
  return std::filesystem::path(std::string(resourcePath)).filename().string();
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view resourcePath) {
  return LoadOnce(world_, controllers_, resourcePath, "animator controller",
                  [this](const Json& doc, const std::string& file, const TypeRegistry& types) {
                    AnimatorControllerReader reader(types, file);
                    std::shared_ptr<AnimatorController> read = reader.Read(doc);
                    // Done while the controller can still be changed; callers receive it as const.
                    // The library is sure to exist, since LoadOnce calls this only with a document
                    // read through it.
                    if (read != nullptr) FindStateClips(*this, *world_.GetSystem<ContentLibrary>(), *read, doc, file);
                    return read;
                  });
}

std::shared_ptr<const MotionClip> AnimationSystem::LoadClip(std::string_view resourcePath) {
  return LoadOnce(world_, clips_, resourcePath, "clip",
                  [resourcePath](const Json& doc, const std::string& file, const TypeRegistry&) {
                    auto clip = std::make_shared<MotionClip>();
                    // Problems with single fields are reported but leave the clip usable; a
                    // document that is not an object gives null.
                    JsonRecordReader(file).Report(ReadJson(doc, *clip));
                    if (!doc.is_object()) return std::shared_ptr<MotionClip>();
                    if (clip->name.empty()) clip->name = ResourceName(resourcePath);
                    return clip;
                  });
}

std::shared_ptr<const BoneClip> AnimationSystem::LoadBoneClip(std::string_view resourcePath) {
  return LoadOnce(world_, boneClips_, resourcePath, "bone clip",
                  [resourcePath](const Json& doc, const std::string& file, const TypeRegistry&) {
                    return ReadBoneClip(doc, file, ResourceName(resourcePath));
                  });
}

}  // namespace engine
