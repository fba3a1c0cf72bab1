/*
 * Checks a path by its spelling first and then by where it lands once links are resolved. What
 * comes back is the resolved path, so callers work with the place that was checked.
 */
#include "engine/platform/ConfinedPath.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> Refuse(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return std::nullopt;
}

// Expects two resolved paths and compares whole steps, not characters: /d/game2 is not inside
// /d/game. The base itself counts as inside.
bool IsInside(const std::filesystem::path& base, const std::filesystem::path& p) {
  auto b = base.begin();
  auto q = p.begin();
  for (; b != base.end(); ++b, ++q) {
    // A trailing separator leaves an empty last element.
    if (b->empty()) continue;
    if (q == p.end() || *q != *b) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& base, std::string_view relative,
                                                  std::string* why) {
  if (relative.empty()) return Refuse(why, "empty path");
  // System calls stop reading at a NUL, so the path opened would be shorter than the path checked.
  if (relative.find('\0') != std::string_view::npos) return Refuse(why, "NUL in path");
  const std::filesystem::path rel{std::string(relative)};
  if (rel.is_absolute() || rel.has_root_path()) return Refuse(why, "absolute path");
  for (const auto& step : rel) {
    // Refused even where it would stay inside, as in "a/../b".
    if (step == "..") return Refuse(why, "'..' in path");
  }
  std::error_code ec;
  // The base is resolved too, or a data directory reached through a link would match none of its
  // own files.
  const std::filesystem::path realBase = std::filesystem::weakly_canonical(base, ec);
  if (ec) return Refuse(why, "the directory cannot be resolved");
  const std::filesystem::path joined = base / rel;
  // Links are followed as far as the path exists, so one that points outside is caught.
  const std::filesystem::path real = std::filesystem::weakly_canonical(joined, ec);
  if (ec) return Refuse(why, "the path cannot be resolved");
  if (!IsInside(realBase, real)) return Refuse(why, "the path leads outside its directory");
  return real;
}

}  // namespace engine
