// The saved-progress half of AssetDataMgr.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/flow/AssetDataMgr.h"

namespace {

bool IsGuideIndex(GuideType guideType) {
  const int i = static_cast<int>(guideType);
  return i >= 0 && i < PersistentData::kGuideCount;
}

}  // namespace

engine::PreferencesStore* AssetDataMgr::Store() { return engine::PreferencesStore::Current(); }

void AssetDataMgr::Load() {
  const PersistentData::Bounds b = StageBounds();
  engine::PreferencesStore* store = Store();
  if (store == nullptr) engine::Log::Error("AssetDataMgr: no preferences store; progress starts fresh and is not kept");
  const std::string text = store != nullptr ? store->GetString(PersistentData::key, "") : std::string();
  if (text.empty()) {
    // The editor values, kept inside the valid range so that a misconfigured range can never
    // select the start-up scene or a menu scene.
    _persistentData = PersistentData{};
    _persistentData.stageIdx = b.firstStage;
    _persistentData.stageIdxReachable = std::clamp(b.freshReachable, b.firstStage, b.lastStage);
    Save();
    return;
  }
  std::vector<std::string> problems;
  _persistentData = PersistentData::Parse(text, b, problems);
  if (problems.empty()) return;
  std::string what;
  for (const std::string& p : problems) what += (what.empty() ? "" : "; ") + p;
  const std::string asideKey = AsideKeyFor(*store, text);
  engine::Log::Error(std::string("AssetDataMgr: the saved progress \"") + PersistentData::key + "\" was repaired (" +
                     what + "); the old text is kept under \"" + asideKey + "\"");
  store->SetString(asideKey, text);
  Save();
}

std::string AssetDataMgr::AsideKeyFor(const engine::PreferencesStore& store, const std::string& text) {
  // The first repair keeps its text under asideKey, later ones under asideKey-2, -3, ...: a
  // repair never writes over what an earlier one kept. A text kept already keeps its key.
  std::string candidate = PersistentData::asideKey;
  for (int n = 2; store.HasKey(candidate); ++n) {
    if (store.GetString(candidate) == text) return candidate;
    candidate = std::string(PersistentData::asideKey) + "-" + std::to_string(n);
  }
  return candidate;
}

void AssetDataMgr::Save() {
  engine::PreferencesStore* store = Store();
  if (store == nullptr) return;
  store->SetString(PersistentData::key, _persistentData.ToJsonText());
  // A store without a file keeps values in memory only; there is nothing to flush.
  if (!store->File().empty()) store->Save();
}

bool AssetDataMgr::IsFirstStage() const { return _persistentData.stageIdx == _initStageIdx; }
bool AssetDataMgr::IsFinalStage() const { return _persistentData.stageIdx == _maxStageIdx; }
bool AssetDataMgr::IsLockedStage() const { return _persistentData.stageIdxReachable < _persistentData.stageIdx; }

void AssetDataMgr::LastStage() {
  // An ordering test rather than equality, so a bad index can never walk past the first stage.
  if (IsFirstStage() || _persistentData.stageIdx <= StageBounds().firstStage) return;
  --_persistentData.stageIdx;
  Save();
}

void AssetDataMgr::NextStage() {
  if (IsFinalStage() || _persistentData.stageIdx >= StageBounds().lastStage) return;
  ++_persistentData.stageIdx;
  Save();
}

void AssetDataMgr::PassStage() {
  if (IsFinalStage() || _persistentData.stageIdx >= StageBounds().lastStage) return;
  if (_persistentData.stageIdx != _persistentData.stageIdxReachable) return;
  _persistentData.stageIdxReachable = _persistentData.stageIdx + 1;
  Save();
}

bool AssetDataMgr::IsGuided(GuideType guideType) const {
  return IsGuideIndex(guideType) && _persistentData.guides[static_cast<int>(guideType)];
}

void AssetDataMgr::FinishGuide(GuideType guideType) {
  if (!IsGuideIndex(guideType)) {
    engine::Log::Error("AssetDataMgr: FinishGuide(" + std::string(ToString(guideType)) + ") names no guide; ignored");
    return;
  }
  _persistentData.guides[static_cast<int>(guideType)] = true;
  Save();
}
