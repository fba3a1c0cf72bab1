#pragma once
// The preferences store: string values by key, kept as one JSON object in a file of the data
// directory. Saving replaces the file atomically, so a crash leaves the old or the new record,
// never a mix. A file that cannot be read as such an object (unreadable, far too large, not
// JSON) is moved aside, never lost; when it cannot even be moved, nothing is saved over it.
// A store holds an advisory lock on its directory: a second store there (another game) reads
// the values but never saves, and says so once.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/platform/DirectoryLock.h"

namespace engine {

class PreferencesStore final : public WorldSystem {
 public:
  static constexpr const char* kFileName = "prefs.json";
  // Far beyond any real store (a saved record is under a hundred bytes); a larger file is moved
  // aside unread.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // Reads `file` at once; a missing file is an empty store. An empty path keeps the values in
  // memory only (no data directory): saving reports that. A directory that cannot be made or
  // used is reported here, once.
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
  // Writes the store now; false when it cannot be written (reported, or said once already when
  // saving is off). The old file stays then.
  bool Save();
  bool HasUnsavedChanges() const { return dirty_; }

  const std::filesystem::path& File() const { return file_; }
  // Where an unreadable file was moved at load; none when it was not.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
  // Why this store never writes its file (another game holds the directory, the directory
  // cannot be used, an unreadable file could not be moved); none while it saves.
  const std::optional<std::string>& NotSaving() const { return notSaving_; }

  // Runs inside Save between writing the temporary file and renaming it (for crash tests).
  void SetBeforeReplaceHook(std::function<void(const std::filesystem::path& temporary)> hook) {
    beforeReplace_ = std::move(hook);
  }

 private:
  // Makes and locks the directory; false when saving is off.
  bool OpenDirectory();
  void Load();
  // The file's text; none (after moving it aside) when it cannot be read or is too large.
  std::optional<std::string> ReadText(const std::filesystem::path& file);
  void MoveAside(const std::filesystem::path& file, const std::string& why);
  void StopSaving(std::string why);

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  bool dirty_ = false;
  std::optional<std::filesystem::path> movedAside_;
  std::optional<std::string> notSaving_;
  std::optional<DirectoryLock> lock_;
  std::function<void(const std::filesystem::path&)> beforeReplace_;
};

}  // namespace engine
