#include "engine/content/ContentError.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

void ReportContentError(std::string_view file, std::string_view path, std::string_view message) {
  std::string text(file);
  text += ": ";
  if (!path.empty()) {
    text += path;
    text += ": ";
  }
  text += message;
  Log::Error(text);
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    ReportContentError(file.string(), "", "missing file");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ReportContentError(file.string(), "", "cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJsonText(text.str(), file.string());
}

std::optional<Json> ParseJsonText(const std::string& text, std::string_view file) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Count lines up to the failing byte (1-based, as the parser reports it).
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string what = e.what();
    // The parser's own text repeats the position; keep its description only.
    if (const std::size_t colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
    if (what.rfind("syntax error", 0) != 0) what = "syntax error: " + what;
    ReportContentError(file, "", "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
    return std::nullopt;
  } catch (const Json::exception& e) {  // a number out of range, such as 1e400
    ReportContentError(file, "", std::string("unreadable value: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
