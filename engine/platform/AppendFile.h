#pragma once
// A text file written line by line at its end (a daily log). Each line goes to the system in
// one write, unbuffered, so a crash of the game loses none that were written, and lines of two
// games appending to one file never interleave.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AppendFile {
 public:
  // Opens `path` for appending, creating it when missing. A symbolic link at its last step is
  // refused, so a file checked to lie inside a directory cannot be swapped for a link to
  // elsewhere before it is opened. None, with the reason in `error`, when it cannot be opened.
  static std::optional<AppendFile> Open(const std::filesystem::path& path, std::string* error = nullptr);

  AppendFile(AppendFile&& other) noexcept;
  AppendFile& operator=(AppendFile&& other) noexcept;
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile();

  // Writes `text` and a line break; false with the reason (a full disk, say) in `error`. After
  // a line the disk took only part of, the next line starts with a line break of its own.
  bool WriteLine(std::string_view text, std::string* error = nullptr);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  AppendFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  // False when not all of it was written; `written` says how much was.
  bool WriteAll(const char* data, std::size_t size, std::size_t& written);

  int fd_ = -1;
  std::filesystem::path path_;
  std::string line_;         // the line and its break, reused
  bool brokenLine_ = false;  // the last line was cut short
};

}  // namespace engine
