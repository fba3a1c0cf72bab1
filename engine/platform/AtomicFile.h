#pragma once
// Writes that never leave a half-written file behind: the bytes go to a temporary file beside
// the target, are flushed to the disk, and the temporary file is renamed over the target.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The temporary file that a replacement of `target` writes first.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

// Replaces `target` with `bytes`; false with the reason in `error` (the old file stays as it
// was). `beforeRename`, when given, runs between the write and the rename.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr,
                           const std::function<void()>& beforeRename = {});

}  // namespace engine
