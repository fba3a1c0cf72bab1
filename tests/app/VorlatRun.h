#pragma once
// For the tests that start the `vorlat` executable: a scratch directory that lives as long as
// the test, and a shell command's exit code with what it wrote to standard error.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// A fresh directory under the system's temporary one, removed with everything in it at the end.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view prefix) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
