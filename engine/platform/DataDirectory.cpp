/*
 * Picks the data directory from a fixed order of sources, the first usable one winning; it only
 * builds the path and does not create or test the directory.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>

namespace engine {

namespace {

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

}  // namespace

std::filesystem::path ResolveDataDirectory(const std::optional<std::string>& commandLine) {
  if (commandLine && !commandLine->empty()) return std::filesystem::path(*commandLine);
  if (auto d = Env("VORLAT_DATA_DIR")) return std::filesystem::path(*d);
  if (auto x = Env("XDG_DATA_HOME"); x && std::filesystem::path(*x).is_absolute()) {
    return std::filesystem::path(*x) / "vorlat";
  }
  // With HOME=/home/u this gives /home/u/.local/share/vorlat.
  if (auto h = Env("HOME")) return std::filesystem::path(*h) / ".local" / "share" / "vorlat";
  return {};
}

}  // namespace engine
