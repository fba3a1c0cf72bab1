/*
 * Gives the game one place for app services: the quit request lives in the world, the device facts
 * are read once and kept, and the file calls share one path check. DirectoryExists,
 * CreateDirectory, AppendText and WriteBytes first pass their path through ResolvePath and return
 * false when it yields none, so the limit to the data directory is kept in a single place. Text is
 * added straight to the end of its file, while byte buffers replace the whole file through a
 * temporary one.
 */
#include "engine/platform/AppServices.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ConfinedPath.h"

namespace engine {

AppServices::AppServices(World& world, std::filesystem::path dataDirectory)
    : world_(world), dataDirectory_(std::move(dataDirectory)) {}

AppServices* AppServices::Current() {
  World* w = World::Current();
  return w != nullptr ? w->GetSystem<AppServices>() : nullptr;
}

void AppServices::RequestQuit() { world_.RequestQuit(); }
bool AppServices::QuitRequested() const { return world_.QuitRequested(); }

const DeviceInfo& AppServices::Device() {
  // Info given through SetDevice before the first call is kept, and the system is then not
  // queried.
  if (!device_) device_ = DeviceInfo::Query();
  return *device_;
}

std::optional<std::filesystem::path> AppServices::ResolvePath(std::string_view path, PathScope scope) const {
  const std::filesystem::path p{std::string(path)};
  // A user-chosen path skips the confinement below, so '..' steps and links in it are allowed.
  if (scope == PathScope::USER_CHOSEN) return p.is_absolute() ? p : dataDirectory_ / p;
  if (dataDirectory_.empty()) {
    Log::Error("file '" + std::string(path) + "' refused: there is no data directory");
    return std::nullopt;
  }
  std::string rel(path);
  if (p.is_absolute()) {
    // An absolute path is fine when it names a place inside the data directory.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(dataDirectory_, ec);
    // Both sides are resolved first, so a link in either spelling does not spoil the comparison.
    // With the data directory /d/game, /d/game/logs/a.txt becomes "logs/a.txt", while /d/other
    // becomes "../other", which ConfinedPath refuses for its '..'.
    const std::filesystem::path r = std::filesystem::weakly_canonical(p, ec).lexically_relative(base);
    rel = ec || r.empty() ? std::string() : r.string();
    if (r == ".") rel = ".";
  }
  std::string why;
  std::optional<std::filesystem::path> confined = ConfinedPath(dataDirectory_, rel, &why);
  if (!confined) Log::Error("file '" + std::string(path) + "' refused: " + (rel.empty() ? "outside the data directory" : why));
  return confined;
}

bool AppServices::DirectoryExists(std::string_view path, PathScope scope) const {
  const std::optional<std::filesystem::path> p = ResolvePath(path, scope);
  std::error_code ec;
  return p && std::filesystem::is_directory(*p, ec);
}

bool AppServices::CreateDirectory(std::string_view path, PathScope scope) const {
  const std::optional<std::filesystem::path> p = ResolvePath(path, scope);
  if (!p) return false;
  std::error_code ec;
  std::filesystem::create_directories(*p, ec);
  // create_directories returns false for a directory that was already there, so success is judged
  // by what stands at the path afterwards.
  if (std::filesystem::is_directory(*p, ec)) return true;
  Log::Error("cannot create directory " + p->string() + ": " + ec.message());
  return false;
}

bool AppServices::AppendText(std::string_view path, std::string_view text, PathScope scope) const {
  const std::optional<std::filesystem::path> p = ResolvePath(path, scope);
  if (!p) return false;
  std::error_code ec;
  // An error here needs no check of its own: without the directory the stream fails to open, and
  // that is reported below.
  if (p->has_parent_path()) std::filesystem::create_directories(p->parent_path(), ec);
  std::ofstream out(*p, std::ios::binary | std::ios::app);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushed before the test, since a full disk may show only when the buffer goes out, and the
  // destructor would swallow that error.
  out.flush();
  if (!out) {
    Log::Error("cannot append to " + p->string());
    return false;
  }
  return true;
}

bool AppServices::WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes, PathScope scope) const {
  const std::optional<std::filesystem::path> p = ResolvePath(path, scope);
  if (!p) return false;
  std::error_code ec;
  if (p->has_parent_path()) std::filesystem::create_directories(p->parent_path(), ec);
  std::string error;
  if (!ReplaceFileAtomically(*p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error)) {
    Log::Error(error);
    return false;
  }
  return true;
}

}  // namespace engine
