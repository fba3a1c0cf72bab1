#pragma once
// Writes that never leave a half-written file behind: the bytes go to a temporary file beside
// the target, are flushed to the disk, and the temporary file is renamed over the target. Each
// write has a temporary file of its own ("<target>.tmp-XXXXXX"), so writers never share one.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `target` with `bytes`; false with the reason in `error` (the old file stays as it
// was). A target that is a symbolic link is written through: the file it ends at is replaced and
// the link stays. `beforeRename`, when given, runs between the write and the rename with the
// temporary file's path.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr,
                           const std::function<void(const std::filesystem::path&)>& beforeRename = {});

// The file that `path` names once its symbolic links are followed (relative links read from the
// link's directory); `path` itself when it is no link, or when the links loop.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Removes the temporary files of replacements of `target` that crashed writers left. Only for a
// caller that knows no other writer of `target` is at work.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace engine
