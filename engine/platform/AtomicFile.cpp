/*
 * Replaces a file by writing a complete sibling and renaming it into place, so readers find the
 * old contents or the new, not a mix. The order matters: the data is flushed before the rename, or
 * a crash could leave the target's name on bytes that had not reached the disk. Replacement and
 * cleanup both go through FollowLinks, so they look in the same directory and agree on the
 * temporary names.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr const char* kTemporarySuffix = ".tmp-";

// Reads errno, so it has to run before close or unlink, which may change it; callers keep its
// result while they clean up.
bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

// Writes all of `bytes` and flushes them to the disk.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so each round goes on from where the last one
    // stopped.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  // As many links as the system itself follows before it calls a chain a loop.
  constexpr int kMaxLinks = 40;
  std::filesystem::path p = path;
  std::error_code ec;
  for (int i = 0; i < kMaxLinks; ++i) {
    // A missing file is no link either, so a dangling link yields the place it points to, and a
    // replacement creates the file there.
    if (!std::filesystem::is_symlink(p, ec)) return p;
    const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) return path;
    // A link /a/cur that holds "b/file" leads to /a/b/file.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return path;
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                           const std::function<void(const std::filesystem::path&)>& beforeRename) {
  // Written beside the file the link ends at, so that the rename stays on one file system.
  const std::filesystem::path file = FollowLinks(target);
  std::string pattern = file.string() + kTemporarySuffix + "XXXXXX";
  // mkostemp overwrites the six X's in place, so it needs a writable buffer that ends in NUL.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot create a temporary file beside " + file.string());
  const std::filesystem::path tmp(name.data());
  if (!WriteAll(fd, bytes)) {
    const bool r = Fail(error, "cannot write " + tmp.string());
    ::close(fd);
    ::unlink(tmp.c_str());
    return r;
  }
  ::close(fd);
  if (beforeRename) beforeRename(tmp);
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    const bool r = Fail(error, "cannot replace " + file.string());
    ::unlink(tmp.c_str());
    return r;
  }
  // The rename itself is made durable by flushing the directory.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // A failure from here on is not reported, because the new contents already stand under the
  // target's name.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::filesystem::path file = FollowLinks(target);
  const std::string prefix = file.filename().string() + kTemporarySuffix;
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The 6 is the length of the part mkostemp fills in: for "a.json" this takes
    // "a.json.tmp-x1Y2z3" but leaves "a.json.tmp-old".
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) leftovers.push_back(it->path());
  }
  // Removed only after the listing is done, so the directory does not change under the iterator.
  for (const std::filesystem::path& p : leftovers) std::filesystem::remove(p, ec);
}

}  // namespace engine
