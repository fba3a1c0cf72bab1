/*
 * Reads the system clock as local calendar fields and writes such fields as text by a pattern. One
 * table ties the pattern's tokens to DateTime members, and a token's length is also the least
 * number of digits written for it.
 */
#include "engine/platform/LocalTime.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// `value` in at least `width` digits.
void AppendPadded(std::string& out, int value, int width) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  // Digits come out lowest first and are written back to front. Width 2 turns 7 into "07" and -5
  // into "-05"; a longer number is not cut.
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < static_cast<int>(sizeof(digits)));
  for (int i = n; i < width; ++i) out += '0';
  while (n > 0) out += digits[--n];
}

struct Field {
  std::string_view token;
  int DateTime::*value;
};

// No token begins another, so their order does not matter, but case does: "MM" is the month and
// "mm" the minute.
constexpr Field kFields[] = {
    {"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
    {"HH", &DateTime::hour},   {"mm", &DateTime::minute}, {"ss", &DateTime::second},
};

}  // namespace

DateTime LocalTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Tokens are replaced wherever they occur and cannot be quoted: "address" would lose its "dd" and
// "ss".
void AppendDateTime(std::string& out, const DateTime& time, std::string_view pattern) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const Field* match = nullptr;
    for (const Field& f : kFields) {
      // compare stops at the pattern's end, so a short rest such as "yy" does not match and is
      // copied as it is.
      if (pattern.compare(i, f.token.size(), f.token) == 0) {
        match = &f;
        break;
      }
    }
    if (match == nullptr) {
      out += pattern[i++];
      continue;
    }
    AppendPadded(out, time.*(match->value), static_cast<int>(match->token.size()));
    i += match->token.size();
  }
}

std::string FormatDateTime(const DateTime& time, std::string_view pattern) {
  std::string out;
  AppendDateTime(out, time, pattern);
  return out;
}

}  // namespace engine
