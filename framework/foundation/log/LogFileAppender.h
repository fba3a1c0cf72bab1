#pragma once
// Writes the captured log to a file of the day under the data directory, "log/yyyyMMdd.log",
// appended to when it exists. The file is chosen at creation and kept for the component's life
// (entries after midnight stay in the file of the day it started on). At most
// `logCountPerFrame` lines a frame, each handed to the system at once, so a crash loses only
// what is still queued; what is queued at destruction is written then.
//
// The file never lies outside the data directory (links leading out are refused). When it
// cannot be opened or written (no data directory, a full disk, a file where a directory
// belongs) that is logged once and the game runs on; lines that find no file are dropped.
#include <optional>
#include <string>

#include "engine/platform/AppendFile.h"
#include "framework/foundation/log/LogAppender.h"

namespace Daruvex::Log {

class LogFileAppender : public engine::CopyableComponent<LogFileAppender, LogAppender> {
 public:
  // Where the files go, inside the data directory.
  static constexpr const char* kDirectory = "log";

  int logCountPerFrame = 50;

  LogFileAppender() = default;
  LogFileAppender(const LogFileAppender& other);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

  // The file being written; none when there is none.
  std::optional<std::filesystem::path> FilePath() const;

 private:
  void OpenDayFile();
  // Writes up to `count` queued entries, oldest first.
  void Write(int count);
  void ReportOnce(const std::string& problem);

  std::optional<engine::AppendFile> _sw;
  std::string line_;  // reused for every line
  bool reported_ = false;
};

}  // namespace Daruvex::Log
