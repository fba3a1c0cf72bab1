#pragma once
// The rules by which one JSON value fills one C++ value, shared by the field reader and by the
// hand-written record readers, so that every reader accepts the same values and words its
// problems alike ("expected a number, got string").
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A short name of a JSON value's kind for messages: "number", "string", ...
const char* JsonKindName(const Json& value);

// "expected a boolean, got string": `expected` names what would have fitted.
std::string KindProblem(const char* expected, const Json& got);

// An integral number (2, or 2.0 as some tools write it), else none.
std::optional<int64_t> JsonInteger(const Json& value);

// Each fills `out` from `value`, or leaves it as it was and gives the problem.
std::optional<std::string> ReadJsonValue(const Json& value, bool& out);
std::optional<std::string> ReadJsonValue(const Json& value, int& out);
std::optional<std::string> ReadJsonValue(const Json& value, float& out);
std::optional<std::string> ReadJsonValue(const Json& value, double& out);
std::optional<std::string> ReadJsonValue(const Json& value, std::string& out);

}  // namespace engine
