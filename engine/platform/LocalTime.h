#pragma once
// The wall clock in local time, for what people read: the dates of log files and the times of
// log lines. Game logic never reads it (it runs on the world's clock).
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day, to the second.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The system's local time now.
DateTime LocalTimeNow();

// Appends `pattern` to `out` with "yyyy", "MM", "dd", "HH", "mm" and "ss" replaced by the year,
// month, day, hour, minute and second, zero-padded ("yyyy/MM/dd HH:mm:ss", "yyyyMMdd"); every
// other character stands as it is. No allocation once `out` has room.
void AppendDateTime(std::string& out, const DateTime& time, std::string_view pattern);
std::string FormatDateTime(const DateTime& time, std::string_view pattern);

}  // namespace engine
