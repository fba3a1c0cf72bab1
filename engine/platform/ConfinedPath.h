#pragma once
// Paths that content and callers name inside a directory, refused when they would leave it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `relative` joined to `base`, or none (with the reason in `why`) when it is empty, absolute,
// has a ".." step or a NUL, or resolves (through links) outside `base`. Nothing is opened.
std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& base, std::string_view relative,
                                                  std::string* why = nullptr);

}  // namespace engine
