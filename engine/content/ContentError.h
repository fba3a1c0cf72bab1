#pragma once
// Problems in content files are logged as errors naming the file and the place inside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/JsonFields.h"

namespace engine {

// Logs "FILE: PATH: message" (or "FILE: message" without a path) as an error.
void ReportContentError(std::string_view file, std::string_view path, std::string_view message);

// A path inside a document short enough for one line: a long one keeps its start and its end.
std::string AbbreviatedPath(std::string_view path, std::size_t maxBytes = 120);

// Documents nest arrays and objects at most this deep; deeper ones are refused unparsed, as
// copying or printing such a value would take a stack frame per level.
inline constexpr int kMaxJsonDepth = 1024;

// Reads and parses a JSON file; a missing file or a syntax error (with its line and column) is
// reported and gives none.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// Parses JSON text read from `file` (used in messages); text nested deeper than kMaxJsonDepth is
// reported with the place where it gets too deep.
std::optional<Json> ParseJsonText(const std::string& text, std::string_view file);

}  // namespace engine
