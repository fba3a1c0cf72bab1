/*
 * Turns the words of the command line into a filled set of options or an error text, and prints
 * the usage text. One table drives both: a row holds an option's name, the words of its value, its
 * help and a function that checks and stores the value. The parser walks the words once, finds the
 * row, joins the values and calls that function, stopping at the first error. Options are handed
 * back after the last word is accepted, so a caller gets no half-filled set.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Printable.h"
#include "engine/render/Display.h"

namespace {

// A word of the command line, quoted in a message.
std::string Shown(const std::string& word) { return engine::Printable(word, 60); }

// The whole word must be the number: `12x` converts 12 but leaves p short of the end, and an empty
// word or a value too large for int fails in from_chars. After `12x` the 12 is already in `out`,
// so callers must not use it on failure.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    // stof throws when no number comes first or the value is out of range; both end as false. It
    // also reads `inf` and `nan`, which isfinite turns away, and `60fps`, where `used` is 2 of 5.
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// "WxH" with two positive whole numbers.
bool ParseSize(const std::string& s, int& w, int& h) {
  const std::size_t x = s.find('x');
  if (x == std::string::npos) return false;
  // Both halves go to locals first, so w and h keep their values when either is wrong. `1x2x3`
  // fails because its second half, `2x3`, is not a whole number.
  int pw = 0;
  int ph = 0;
  if (!ParseInt(s.substr(0, x), pw) || !ParseInt(s.substr(x + 1), ph) || pw <= 0 || ph <= 0) return false;
  w = pw;
  h = ph;
  return true;
}

// One row per option. `value` is null for a flag; `apply` returns an error text, empty when the
// option was taken.
struct OptionRow {
  const char* name;
  const char* value;
  const char* help;
  // A plain function pointer, which works because the table's lambdas capture nothing. It may
  // write to `o` before it finds an error, since the parser then drops `o`.
  std::string (*apply)(AppOptions& o, const std::string& v);
};

const OptionRow kOptions[] = {
    {"--headless", nullptr, "run without a window, on the fixed clock",
     [](AppOptions& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--frames", "N", "headless: step N frames, then exit",
     [](AppOptions& o, const std::string& v) {
       // Zero is accepted and steps no frame; a negative count is refused, so a run without a
       // limit comes from leaving the option out.
       if (!ParseInt(v, o.frames) || o.frames < 0) return "--frames takes a whole number of frames, not '" + Shown(v) + "'";
       return std::string();
     }},
    {"--frame-rate", "HZ", "rate of the fixed clock, headless or with --fixed-clock (default 60)",
     [](AppOptions& o, const std::string& v) {
       // Zero must be refused: the frame delta is computed as 1 / frameRate.
       if (!ParseFloat(v, o.frameRate) || o.frameRate <= 0.0f) return "--frame-rate takes a positive rate in Hz, not '" + Shown(v) + "'";
       return std::string();
     }},
    {"--content", "DIR", "content root (default: the installed or source content/)",
     [](AppOptions& o, const std::string& v) {
       if (v.empty()) return std::string("--content takes a directory");
       o.contentDir = v;
       return std::string();
     }},
    {"--scene", "NAME|INDEX", "first scene, by name or build index (default 0)",
     [](AppOptions& o, const std::string& v) {
       if (v.empty()) return std::string("--scene takes a scene name or build index");
       o.scene = v;
       return std::string();
     }},
    {"--data-dir", "DIR", "user data directory (default $VORLAT_DATA_DIR, $XDG_DATA_HOME/vorlat, ~/.local/share/vorlat)",
     [](AppOptions& o, const std::string& v) {
       if (v.empty()) return std::string("--data-dir takes a directory");
       o.dataDir = v;
       return std::string();
     }},
    {"--trace", nullptr, "print scene activations and quit requests to standard error",
     [](AppOptions& o, const std::string&) { o.trace = true; return std::string(); }},
    {"--script", "FILE", "headless: scripted input, lines of 'TIME ACTION ARGS'",
     [](AppOptions& o, const std::string& v) {
       if (v.empty()) return std::string("--script takes a file");
       o.scriptFile = v;
       return std::string();
     }},
    {"--screen", "WxH", "headless screen size in pixels (default 1280x720)",
     [](AppOptions& o, const std::string& v) {
       if (!ParseSize(v, o.screenWidth, o.screenHeight)) return "--screen takes WIDTHxHEIGHT in pixels, not '" + Shown(v) + "'";
       // A screenshot of the screen needs a frame of that size.
       constexpr int kMax = engine::DisplaySystem::kMaxSide;
       if (o.screenWidth > kMax || o.screenHeight > kMax) {
         return "--screen takes at most " + std::to_string(kMax) + "x" + std::to_string(kMax) +
                " pixels, the largest frame a screen or screenshot can have, not '" + Shown(v) + "'";
       }
       return std::string();
     }},
    {"--window", "WxH", "window size in pixels (default 1280x720)",
     [](AppOptions& o, const std::string& v) {
       if (!ParseSize(v, o.windowWidth, o.windowHeight)) return "--window takes WIDTHxHEIGHT in pixels, not '" + Shown(v) + "'";
       return std::string();
     }},
    {"--fullscreen", nullptr, "open the window full screen",
     [](AppOptions& o, const std::string&) { o.fullscreen = true; return std::string(); }},
    {"--fixed-clock", nullptr, "in a window, step the fixed clock, not real time: a run and its screenshots repeat",
     [](AppOptions& o, const std::string&) { o.fixedClock = true; return std::string(); }},
    {"--screenshot-at", "SECONDS FILE", "write a PNG of the frame at that unscaled time (repeatable)",
     [](AppOptions& o, const std::string& v) {
       // The first newline is the join between the two words. With 2.5 and shot.png, cut is 3: the
       // time is the first three characters and the file starts at 4.
       const std::size_t cut = v.find('\n');
       AppOptions::Screenshot shot;
       const std::string seconds = v.substr(0, cut);
       if (!ParseFloat(seconds, shot.seconds) || shot.seconds < 0.0f) {
         return "--screenshot-at takes a time in seconds, not '" + Shown(seconds) + "'";
       }
       shot.file = v.substr(cut + 1);
       if (shot.file.empty()) return std::string("--screenshot-at takes a file after the time");
       o.screenshots.push_back(std::move(shot));
       return std::string();
     }},
};

// How many arguments an option takes: one per word of its value.
int ValueCount(const OptionRow& s) {
  if (s.value == nullptr) return 0;
  int n = 1;
  // Words are separated by one space, so `SECONDS FILE` gives 2 and `NAME|INDEX` gives 1. A
  // doubled space would demand another argument.
  for (const char* c = s.value; *c != '\0'; ++c) n += *c == ' ' ? 1 : 0;
  return n;
}

// A word that names an option rather than giving a value. Values never start with "--"; a file
// of such a name is given as "./--name".
bool IsOptionName(const std::string& word) { return word == "-h" || word.rfind("--", 0) == 0; }

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptionsResult result;
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Help wins over whatever follows it, but not over an error in an earlier word or an option
      // still waiting for its value.
      result.helpRequested = true;
      return result;
    }
    const OptionRow* row = nullptr;
    for (const OptionRow& s : kOptions) {
      if (a == s.name) row = &s;
    }
    if (row == nullptr) {
      result.error = "unknown option '" + Shown(a) + "'";
      return result;
    }
    // Several values reach the option joined by newlines.
    std::string value;
    const int count = ValueCount(*row);
    for (int k = 1; k <= count; ++k) {
      const std::size_t at = i + static_cast<std::size_t>(k);
      // The next option where a value should be: the value was left out.
      if (at >= args.size() || IsOptionName(args[at])) {
        result.error = a + " needs " + (count == 1 ? "a value" : std::to_string(count) + " values") + " (" + row->value +
                       ")" + (at < args.size() ? ", but '" + Shown(args[at]) + "' is an option" : "");
        return result;
      }
    }
    for (int k = 0; k < count; ++k) {
      if (k > 0) value += '\n';
      // Leaves i on the last value taken; the loop's own ++i then moves to the next option.
      value += args[++i];
    }
    // A repeated option runs its function again: the last value replaces earlier ones, while each
    // --screenshot-at adds an entry.
    result.error = row->apply(o, value);
    if (!result.error.empty()) return result;
  }
  result.options = o;
  return result;
}

void PrintUsage(std::ostream& out) {
  out << "usage: vorlat [options]\n";
  for (const OptionRow& s : kOptions) {
    std::string left = s.name;
    if (s.value != nullptr) left += std::string(" ") + s.value;
    char line[512];
    // Pads name and value to 22 characters so the help texts line up; `--screenshot-at SECONDS
    // FILE` has 28 and pushes its help to the right.
    std::snprintf(line, sizeof(line), "  %-22s %s\n", left.c_str(), s.help);
    out << line;
  }
  out << "  --help                 show this text\n";
}
