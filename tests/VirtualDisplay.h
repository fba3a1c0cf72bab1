#pragma once
// For the tests that run a program in a real window: whether a virtual display can be had here,
// and the shell words that start a program on one of its own (scripts/on-virtual-display: a
// display number no parallel run shares, a retry only when Xvfb itself did not start, and the
// program's own exit status).
#include <cstdlib>
#include <string>

namespace testing_support {

// Whether xvfb-run is installed; the window tests skip without it.
inline bool HasVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// The prefix of a shell command that runs the program after it on a virtual screen of `screen`
// (width x height x depth).
inline std::string OnVirtualDisplay(const std::string& screen = "1280x720x24") {
  return "'" VORLAT_SOURCE_DIR "/scripts/on-virtual-display' " + screen;
}

}  // namespace testing_support
