#pragma once
// A scratch directory for a test's files: fresh, private to the test, and gone with it.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh directory under the system's temporary one, removed with everything in it at the end.
// The name is the prefix and a random number, so that tests run side by side never share one.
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

  // Writes `text` to the file at `relative`, making the directories on its way.
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // The file's bytes; empty when it cannot be read.
  std::string Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
