/*
 * Keeps string preferences in memory and stores them as one JSON object in a single file.
 * Construction takes the directory lock, clears leftover temporary files and then loads, in that
 * order. Changes touch only the map and set dirty_; Save, which the destructor also calls for
 * unsaved changes, writes the whole map. A file that cannot be used is renamed aside, and if that
 * fails, or another game holds the directory, notSaving_ turns saving off while reads and changes
 * go on in memory.
 */
#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
  // Without a file the store works in memory only, and Save reports the missing directory.
  if (file_.empty()) return;
  // When another game holds the lock, its temporary files may be in the middle of a write, so they
  // are left alone. Load still runs, so the saved values can be read even where they will not be
  // written.
  if (OpenDirectory()) RemoveLeftoverTemporaryFiles(file_);
  Load();
}

PreferencesStore::~PreferencesStore() {
  // Members are destroyed after this body, so the write still happens under lock_.
  if (dirty_) Save();
}

PreferencesStore* PreferencesStore::Current() {
  World* w = World::Current();
  return w != nullptr ? w->GetSystem<PreferencesStore>() : nullptr;
}

void PreferencesStore::StopSaving(std::string why) {
  // The first reason stands; later ones are dropped.
  if (notSaving_) return;
  notSaving_ = std::move(why);
}

bool PreferencesStore::OpenDirectory() {
  const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir)) {
    // A file where the directory should be, or above it: every save would fail the same way.
    StopSaving("the data directory " + dir.string() + " cannot be used (" +
               (ec ? ec.message() : std::string("it is not a directory")) + ")");
    Log::Error("preferences will not be saved: " + *notSaving_);
    return false;
  }
  DirectoryLockAttempt attempt = DirectoryLock::TryLock(dir);
  if (attempt.heldElsewhere) {
    StopSaving("another game is using the data directory " + dir.string());
    Log::Warning(*notSaving_ + "; this one plays on without saving progress");
    return false;
  }
  // Where locks are not offered the store saves as before, unguarded.
  lock_ = std::move(attempt.lock);
  return true;
}

std::optional<std::string> PreferencesStore::ReadText(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a pipe. The type
  // is then checked on the descriptor, which stays with the opened file even if the name is given
  // to another.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    MoveAside(file, std::string("it cannot be opened: ") + std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    MoveAside(file, "it is not a regular file");
    return std::nullopt;
  }
  // Turns a large file away before any of it is read.
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
    ::close(fd);
    MoveAside(file, "it is " + std::to_string(info.st_size) + " bytes, more than a preferences file may have");
    return std::nullopt;
  }
  // Read to the end, which may lie past the measured size when the file grew since; one byte
  // past the limit is enough to tell.
  std::string text;
  char chunk[4096];
  // The test comes before each read, so text can pass the limit by one chunk at most.
  while (text.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, chunk, sizeof(chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before close, which may change errno.
      const std::string why = std::string("it cannot be read: ") + std::strerror(errno);
      ::close(fd);
      MoveAside(file, why);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (text.size() > kMaxFileBytes) {
    MoveAside(file, "it is more than " + std::to_string(kMaxFileBytes) + " bytes, more than a preferences file may have");
    return std::nullopt;
  }
  return text;
}

void PreferencesStore::Load() {
  // Read through a symbolic link, as saving writes through it.
  const std::filesystem::path file = FollowLinks(file_);
  std::error_code ec;
  // No file is the normal first start and leaves the map empty. If exists itself fails, ReadText
  // goes on to find the reason.
  if (!std::filesystem::exists(file, ec) && !ec) return;
  const std::optional<std::string> text = ReadText(file);
  if (!text) return;
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) return MoveAside(file, "it is not JSON");
  if (!doc.is_object()) return MoveAside(file, "it is not a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_string()) {
      // Loading is all or nothing: {"a":"1","b":2} must not leave "a" behind as if the file had
      // been read.
      values_.clear();
      return MoveAside(file, "the value of '" + it.key() + "' is not a string");
    }
    values_.emplace(it.key(), it->get<std::string>());
  }
}

// Ends in one of two states: the file has a new name and the old one is free for the next save, or
// it could not be moved and saving stops.
void PreferencesStore::MoveAside(const std::filesystem::path& file, const std::string& why) {
  // NAME.corrupt-YYYYMMDDTHHMMSSZ, with a counter when that name is taken: never overwrite.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
  std::filesystem::path aside = file;
  aside += std::string(".corrupt-") + stamp;
  std::error_code ec;
  // exists follows links and reports a dangling one as absent, so links are tested too; otherwise
  // the rename would replace it. A second file within the same second gets "-1" at its end.
  for (int n = 1; std::filesystem::exists(aside, ec) || std::filesystem::is_symlink(aside, ec); ++n) {
    aside = file;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    // Saving would write over the only copy of what the player had.
    StopSaving(file.string() + " cannot be read nor moved aside");
    Log::Error("preferences " + file.string() + " cannot be read (" + why + ") nor moved aside (" + ec.message() +
               "); they are left as they are and nothing will be saved");
    return;
  }
  movedAside_ = aside;
  Log::Error("preferences " + file.string() + " cannot be read (" + why + "); kept as " + aside.string() +
             ", starting empty");
}

// The default stands in only for a missing key; a stored empty string comes back empty.
std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : std::string(defaultValue);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (it->second != value) {
    it->second = std::string(value);
  } else {
    // Setting the value a key already has does not mark the store dirty, so it causes no write at
    // destruction.
    return;
  }
  dirty_ = true;
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

// The file is not removed: the next successful Save writes an empty object over it.
void PreferencesStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// Writes even when nothing changed. On failure dirty_ stays as it was, so unsaved changes are
// tried again by a later call or the destructor.
bool PreferencesStore::Save() {
  if (file_.empty()) {
    Log::Error("preferences not saved: there is no data directory");
    return false;
  }
  // Said once, when saving stopped.
  if (notSaving_) return false;
  // The ordered type keeps keys in the order they are added, which is the order of values_.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [k, v] : values_) doc[k] = v;
  std::string error;
  // Text that is not UTF-8 is written with replacement characters rather than failing the save.
  const std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (!ReplaceFileAtomically(file_, text, &error, beforeReplace_)) {
    Log::Error("preferences not saved: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
