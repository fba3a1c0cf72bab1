#pragma once
// Where user data (saved progress, daily logs) lives.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The command line's choice, else $VORLAT_DATA_DIR, else $XDG_DATA_HOME/vorlat, else
// ~/.local/share/vorlat. Empty variables count as unset; a relative $XDG_DATA_HOME is ignored,
// as the XDG rules say. Empty when nothing gives a directory (no $HOME either).
std::filesystem::path ResolveDataDirectory(const std::optional<std::string>& commandLine);

}  // namespace engine
