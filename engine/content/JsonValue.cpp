/*
 * Converts one JSON value into a bool, int, float, double or string without coercing between
 * kinds, so 1 is no boolean and "5" is no number. Each ReadJsonValue tests the kind first and
 * assigns out last; its result is empty on success, else a message worded by KindProblem or, for
 * ints, a range message.
 */
#include "engine/content/JsonValue.h"

#include <cmath>
#include <limits>

namespace engine {

const char* JsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "object";
    case Json::value_t::array: return "array";
    case Json::value_t::string: return "string";
    case Json::value_t::boolean: return "boolean";
    // The library stores whole numbers as signed or unsigned; messages make no difference between
    // the two.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer";
    case Json::value_t::number_float: return "number";
    default: return "value";
  }
}

std::string KindProblem(const char* expected, const Json& got) {
  return std::string("expected ") + expected + ", got " + JsonKindName(got);
}

std::optional<int64_t> JsonInteger(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Below 9.0e15, which is under 2^53, a double holds every whole number exactly, so the cast
    // loses nothing: 2.0 gives 2, while 2.5 differs from its floor and gives none.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

std::optional<std::string> ReadJsonValue(const Json& value, bool& out) {
  if (!value.is_boolean()) return KindProblem("a boolean", value);
  out = value.get<bool>();
  return std::nullopt;
}

std::optional<std::string> ReadJsonValue(const Json& value, int& out) {
  const std::optional<int64_t> i = JsonInteger(value);
  if (!i) return KindProblem("an integer", value);
  // 3000000000 fits int64_t but is above 2147483647 (for a 32-bit int), so it is reported here
  // rather than mangled by the cast below.
  if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return "integer out of range";
  out = static_cast<int>(*i);
  return std::nullopt;
}

std::optional<std::string> ReadJsonValue(const Json& value, float& out) {
  if (!value.is_number()) return KindProblem("a number", value);
  out = value.get<float>();
  return std::nullopt;
}

std::optional<std::string> ReadJsonValue(const Json& value, double& out) {
  if (!value.is_number()) return KindProblem("a number", value);
  out = value.get<double>();
  return std::nullopt;
}

std::optional<std::string> ReadJsonValue(const Json& value, std::string& out) {
  if (!value.is_string()) return KindProblem("a string", value);
  out = value.get<std::string>();
  return std::nullopt;
}

}  // namespace engine
