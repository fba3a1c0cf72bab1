#pragma once
// For the tests that start the `vorlat` executable: a scratch directory that lives as long as
// the test, and a shell command's exit code with what it wrote to standard error.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "tests/ScratchDirectory.h"

namespace testing_support {

// Runs `command` through the shell, its standard error into `errFile` and its standard output
// dropped: the exit code (-1 when it did not exit) and the error text.
inline std::pair<int, std::string> RunShell(const std::string& command, const std::filesystem::path& errFile) {
  const std::string line = command + " 2> '" + errFile.string() + "' > /dev/null";
  const int status = std::system(line.c_str());
  std::ifstream in(errFile);
  std::ostringstream s;
  s << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, s.str()};
}

}  // namespace testing_support
