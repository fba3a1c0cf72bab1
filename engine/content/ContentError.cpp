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

std::string AbbreviatedPath(std::string_view path, std::size_t maxBytes) {
  if (path.size() <= maxBytes) return std::string(path);
  const std::size_t head = maxBytes / 2;
  const std::size_t tail = maxBytes - head;
  return std::string(path.substr(0, head)) + "..." + std::string(path.substr(path.size() - tail));
}

namespace {

// The byte at which `text` opens its (kMaxJsonDepth + 1)th nested array or object; none when it
// stays within the limit. Brackets inside strings do not count.
std::optional<std::size_t> TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

// "line L, column C" of a byte offset, both counted from 1.
std::string LineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<Json> ParseJsonText(const std::string& text, std::string_view file) {
  if (const std::optional<std::size_t> at = TooDeepAt(text)) {
    ReportContentError(file, "", LineAndColumn(text, *at) + ": arrays and objects nest deeper than " +
                                     std::to_string(kMaxJsonDepth) + " levels");
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser counts the failing byte from 1.
    const std::size_t end = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
    std::string what = e.what();
    // The parser's own text repeats the position; keep its description only.
    if (const std::size_t colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
    if (what.rfind("syntax error", 0) != 0) what = "syntax error: " + what;
    ReportContentError(file, "", LineAndColumn(text, end) + ": " + what);
    return std::nullopt;
  } catch (const Json::exception& e) {  // a number out of range, such as 1e400
    ReportContentError(file, "", std::string("unreadable value: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
