#include "framework/foundation/log/LogFileAppender.h"

#include <system_error>

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/ConfinedPath.h"

namespace Daruvex::Log {

// A copy opens a file of its own at its creation.
LogFileAppender::LogFileAppender(const LogFileAppender& other)
    : engine::CopyableComponent<LogFileAppender, LogAppender>(other), logCountPerFrame(other.logCountPerFrame) {}

void LogFileAppender::OnCreate() { OpenDayFile(); }

void LogFileAppender::OpenDayFile() {
  const engine::AppServices* app = GetWorld().GetSystem<engine::AppServices>();
  if (app == nullptr || app->DataDirectory().empty()) return ReportOnce("there is no data directory");
  const std::filesystem::path& data = app->DataDirectory();
  std::string why;
  // The directory is checked before it is made, so nothing is made through a link leading out.
  const std::optional<std::filesystem::path> dir = engine::ConfinedPath(data, kDirectory, &why);
  if (!dir) return ReportOnce("the directory " + (data / kDirectory).string() + " is refused: " + why);
  std::error_code ec;
  std::filesystem::create_directories(*dir, ec);
  if (!std::filesystem::is_directory(*dir)) {
    return ReportOnce("the directory " + dir->string() + " cannot be made (" +
                      (ec ? ec.message() : std::string("something else has its name")) + ")");
  }
  std::string name = engine::FormatDateTime(app->LocalNow(), "yyyyMMdd") + ".log";
  const std::optional<std::filesystem::path> file =
      engine::ConfinedPath(data, std::string(kDirectory) + "/" + name, &why);
  if (!file) return ReportOnce("the file " + (*dir / name).string() + " is refused: " + why);
  std::string error;
  _sw = engine::AppendFile::Open(*file, &error);
  if (!_sw) ReportOnce(error);
}

void LogFileAppender::OnFrame() { Write(logCountPerFrame); }

// What was captured after the last frame's lines (during shutdown, say) is written too.
void LogFileAppender::OnDestroy() {
  Write(Logs().Count());
  _sw.reset();
}

void LogFileAppender::Write(int count) {
  Collection::FifoQueue<LogData>& logs = Logs();
  if (!_sw) {
    // Nowhere to go: keeping them would only grow the queue for the rest of the run.
    logs.Clear();
    return;
  }
  for (int i = 0; i < count && !logs.Empty(); ++i) {
    const LogData data = logs.Pop();
    line_.clear();
    AppendLogLine(line_, data);
    std::string error;
    if (!_sw->WriteLine(line_, &error)) ReportOnce(error + "; the game runs on, lines that cannot be written are lost");
  }
}

void LogFileAppender::ReportOnce(const std::string& problem) {
  if (reported_) return;
  reported_ = true;
  engine::Log::Error("LogFileAppender: the log is not written to a file: " + problem);
}

std::optional<std::filesystem::path> LogFileAppender::FilePath() const {
  if (!_sw) return std::nullopt;
  return _sw->Path();
}

void LogFileAppender::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "logCountPerFrame", logCountPerFrame); }

}  // namespace Daruvex::Log
