#include "engine/platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

std::optional<AppendFile> AppendFile::Open(const std::filesystem::path& path, std::string* error) {
  // O_NONBLOCK: a pipe or device put in the file's place must not hang the game at start.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error != nullptr) *error = std::string("cannot open ") + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    if (error != nullptr) *error = path.string() + " is not a regular file";
    return std::nullopt;
  }
  // Writes block as usual from here on.
  ::fcntl(fd, F_SETFL, O_APPEND);
  return AppendFile(fd, path);
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      line_(std::move(other.line_)),
      brokenLine_(other.brokenLine_) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    line_ = std::move(other.line_);
    brokenLine_ = other.brokenLine_;
  }
  return *this;
}

AppendFile::~AppendFile() { Close(); }

void AppendFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AppendFile::WriteAll(const char* data, std::size_t size, std::size_t& written) {
  written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd_, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool AppendFile::WriteLine(std::string_view text, std::string* error) {
  if (fd_ < 0) {
    if (error != nullptr) *error = "the file is closed";
    return false;
  }
  line_.clear();
  if (brokenLine_) line_ += '\n';
  line_.append(text);
  line_ += '\n';
  std::size_t written = 0;
  if (WriteAll(line_.data(), line_.size(), written)) {
    brokenLine_ = false;
    return true;
  }
  if (error != nullptr) *error = std::string("cannot write ") + path_.string() + ": " + std::strerror(errno);
  // Cut short past the break that was owed (or with none owed): the next line owes one. Only
  // the owed break, or nothing at all, written leaves things as they were.
  const std::size_t owed = brokenLine_ ? 1 : 0;
  brokenLine_ = written > owed || (brokenLine_ && written == 0);
  return false;
}

}  // namespace engine
