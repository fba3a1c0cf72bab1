#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace {

bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptionsResult result;
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return result;
      if (!ParseInt(v, o.frames) || o.frames < 0) {
        result.error = "--frames takes a whole number of frames, not '" + v + "'";
        return result;
      }
    } else if (a == "--frame-rate") {
      if (!value(v)) return result;
      if (!ParseFloat(v, o.frameRate) || o.frameRate <= 0.0f) {
        result.error = "--frame-rate takes a positive rate in Hz, not '" + v + "'";
        return result;
      }
    } else if (a == "--help" || a == "-h") {
      result.helpRequested = true;
      return result;
    } else {
      result.error = "unknown option '" + a + "'";
      return result;
    }
  }
  result.options = o;
  return result;
}

void PrintUsage(std::ostream& out) {
  out << "usage: vorlat [options]\n"
         "  --headless          run without a window, on the fixed clock\n"
         "  --frames N          headless: step N frames, then exit\n"
         "  --frame-rate HZ     headless frame rate (default 60)\n"
         "  --help              show this text\n";
}
