// The saved progress on the device: the bytes as a preferences file (read, repaired or moved
// aside, saved again), and as the record text under the saved-progress key.
#include <fstream>

#include "engine/prefs/PreferencesStore.h"
#include "game/flow/PersistentData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

namespace {

void ParseRecord(const std::string& text) {
  std::vector<std::string> problems;
  const PersistentData::Bounds bounds{1, 13, 1};
  const PersistentData d = PersistentData::Parse(text, bounds, problems);
  // A repaired record is always one the game can use.
  if (d.stageIdx < bounds.firstStage || d.stageIdx > bounds.lastStage) __builtin_trap();
  if (d.stageIdxReachable < bounds.firstStage || d.stageIdxReachable > bounds.lastStage) __builtin_trap();
  std::vector<std::string> again;
  PersistentData::Parse(d.ToJsonText(), bounds, again);
  if (!again.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  ParseRecord(text);

  const std::filesystem::path dir = fuzz::ScratchDir() / "data";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / engine::PreferencesStore::kFileName;
  std::ofstream(file, std::ios::binary) << text;
  std::string stored;
  {
    engine::PreferencesStore store(file);
    stored = store.GetString(PersistentData::key);
    store.SetString(PersistentData::key, stored + "!");
    if (!store.Save()) __builtin_trap();
  }
  // What was saved reads back as it was written.
  engine::PreferencesStore again(file);
  if (again.GetString(PersistentData::key) != stored + "!" && !again.MovedAside()) __builtin_trap();
  ParseRecord(stored);
  return 0;
}
