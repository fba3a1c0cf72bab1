/*
 * Keeps the list of enabled directors, advances the playing ones in the SEQUENCE stage, and caches
 * loaded sequences by name. Directors join through Add when enabled and leave through Remove when
 * disabled, and a clip's hook can cause either while RunStage is walking the list. The list
 * therefore only grows during a walk, and emptied slots are erased after it.
 */
#include "engine/sequence/SequenceSystem.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ConfinedPath.h"
#include "engine/sequence/SequenceDirector.h"

namespace engine {

SequenceSystem& SequenceSystem::Of(World& world) {
  if (SequenceSystem* s = world.GetSystem<SequenceSystem>()) return *s;
  return world.AddSystem<SequenceSystem>(world);
}

// The duplicate check matters: a director listed twice would advance twice per frame.
void SequenceSystem::Add(SequenceDirector& director) {
  const Ref<SequenceDirector> ref(director);
  if (std::find(directors_.begin(), directors_.end(), ref) == directors_.end()) directors_.push_back(ref);
}

void SequenceSystem::Remove(SequenceDirector& director) {
  const Ref<SequenceDirector> ref(director);
  for (Ref<SequenceDirector>& r : directors_) {
    // The slot is emptied, not erased, so the indexes of a walk in progress stay valid.
    if (r == ref) r.Reset();
  }
}

void SequenceSystem::RunStage(FrameStage stage, World& world) {
  if (stage != FrameStage::SEQUENCE) return;
  const Clock& clock = world.GetClock();
  // Directors started during the walk are appended and move from the next frame on.
  const std::size_t count = directors_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SequenceDirector* d = directors_[i].Get();
    if (d == nullptr || !d->IsActiveAndEnabled() || !d->IsPlaying()) continue;
    switch (d->updateMode) {
      case DirectorUpdateMode::SCALED_TIME: d->Advance(clock.DeltaTime()); break;
      case DirectorUpdateMode::UNSCALED_TIME: d->Advance(clock.UnscaledDeltaTime()); break;
      case DirectorUpdateMode::MANUAL: break;
    }
  }
  std::erase_if(directors_, [](const Ref<SequenceDirector>& r) { return r.Get() == nullptr; });
}

std::shared_ptr<const SequenceAsset> SequenceSystem::LoadSequence(const std::string& name) {
  // A cached null counts as found, so a name that failed is not tried again.
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::shared_ptr<const SequenceAsset> result;
  ContentLibrary* library = world_.GetSystem<ContentLibrary>();
  if (library == nullptr) {
    Log::Error("sequence '" + name + "' cannot be loaded: no content library");
  } else {
    std::string why;
    std::optional<std::filesystem::path> file = ConfinedPath(library->Root() / "sequences", name + ".json", &why);
    if (!file) {
      Log::Error("sequence '" + name + "' refused: " + why);
    } else if (std::optional<Json> doc = ReadJsonFile(*file)) {
      // Directors that name the same sequence share this one asset. Clip types come from the
      // library's registry instead of the global default.
      result = SequenceAsset::FromJson(*doc, file->string(), name, library->Types());
    }
  }
  // A missing or broken document is reported once per run.
  loaded_.emplace(name, result);
  return result;
}

}  // namespace engine
