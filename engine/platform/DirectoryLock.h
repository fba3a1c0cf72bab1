#pragma once
// An advisory lock on a directory, held while the object lives: two games on one data directory
// would otherwise write the same files. Only other holders of the lock are kept out.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DirectoryLockAttempt;

class DirectoryLock {
 public:
  // The lock on `dir`, taken without waiting.
  static DirectoryLockAttempt TryLock(const std::filesystem::path& dir);

  DirectoryLock(DirectoryLock&& other) noexcept;
  DirectoryLock& operator=(DirectoryLock&& other) noexcept;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct DirectoryLockAttempt {
  std::optional<DirectoryLock> lock;  // none when it was not taken
  bool heldElsewhere = false;         // another holder has it
  std::string error;                  // why it was not taken
};

}  // namespace engine
