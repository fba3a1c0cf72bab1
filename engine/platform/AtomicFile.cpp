#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& target) {
  std::filesystem::path tmp = target;
  tmp += ".tmp";
  return tmp;
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                           const std::function<void()>& beforeRename) {
  const std::filesystem::path tmp = TemporaryFileFor(target);
  // O_TRUNC: a temporary file left by an earlier crash is simply written over.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string());
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const bool r = Fail(error, "cannot write " + tmp.string());
      ::close(fd);
      ::unlink(tmp.c_str());
      return r;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const bool r = Fail(error, "cannot flush " + tmp.string());
    ::close(fd);
    ::unlink(tmp.c_str());
    return r;
  }
  ::close(fd);
  if (beforeRename) beforeRename();
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const bool r = Fail(error, "cannot replace " + target.string());
    ::unlink(tmp.c_str());
    return r;
  }
  // The rename itself is made durable by flushing the directory.
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace engine
