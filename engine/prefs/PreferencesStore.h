#pragma once
// The preferences store: string values by key, kept as one JSON object in a file of the data
// directory. Saving replaces the file atomically, so a crash leaves the old or the new record,
// never a mix. A file that cannot be read as such an object is moved aside, never lost.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"

namespace engine {

class PreferencesStore final : public WorldSystem {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // Reads `file` at once; a missing file is an empty store. An empty path keeps the values in
  // memory only (no data directory): saving reports that.
  explicit PreferencesStore(std::filesystem::path file);
  // Unsaved changes are saved.
  ~PreferencesStore() override;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // The store of the current world; null when there is none.
  static PreferencesStore* Current();

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store now; false (reported) when it cannot be written. The old file stays then.
  bool Save();
  bool HasUnsavedChanges() const { return dirty_; }

  const std::filesystem::path& File() const { return file_; }
  // Where a corrupt file was moved at load; none when it was not.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }

  // Runs inside Save between writing the temporary file and renaming it (for crash tests).
  void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

 private:
  void Load();
  void MoveAside(const std::string& why);

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  bool dirty_ = false;
  std::optional<std::filesystem::path> movedAside_;
  std::function<void()> beforeReplace_;
};

}  // namespace engine
