/*
 * Turns a script of timed actions into input state changes, frame by frame. Parse, LoadFile and
 * Add fill one list, in which next_ separates the actions already run from the pending ones, and
 * the pending ones stay sorted by time. Update first applies what the previous frame put off in
 * nextFrame_, then each pending action whose time has come. Apply writes to the InputState and
 * puts off the second half of a tap or key stroke, so that the state holds the press for a frame
 * before the release.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The tokens are views into the line and copy nothing, so they are valid only as long as the
// script text is.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Trailing blanks leave i equal to start, and no empty token is added.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Plain decimal numbers only: no hex ("0x10"), no "inf" or "nan", nothing that overflows.
bool ToNumber(std::string_view s, double& out) {
  // std::from_chars accepts a minus sign but no plus, so one leading plus is removed here.
  if (s.size() > 1 && s[0] == '+') s.remove_prefix(1);
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out, std::chars_format::general);
  // Requiring p to reach the end rejects trailing text such as "1.5s". from_chars itself accepts
  // "inf" and "nan", so isfinite has to turn them away.
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool ToFloat(std::string_view s, float& out) {
  double d = 0.0;
  if (!ToNumber(s, d)) return false;
  out = static_cast<float>(d);
  return std::isfinite(out);
}

// A whole number that fits an int ("2" or "2.0").
bool ToInt(std::string_view s, int& out) {
  double d = 0.0;
  if (!ToNumber(s, d) || d != std::floor(d)) return false;
  // The range is checked before the cast because converting an out-of-range double to int is
  // undefined.
  if (d < static_cast<double>(std::numeric_limits<int>::min()) || d > static_cast<double>(std::numeric_limits<int>::max())) {
    return false;
  }
  out = static_cast<int>(d);
  return true;
}

// The tokens from `first` on, joined by single spaces (names and paths may contain spaces).
std::string Rest(const std::vector<std::string_view>& t, std::size_t first, std::size_t endExclusive) {
  // Runs of blanks between tokens shrink to one space, so a name that contains two spaces in a row
  // can't be written in a script.
  std::string s;
  for (std::size_t i = first; i < endExclusive; ++i) {
    if (!s.empty()) s.push_back(' ');
    s.append(t[i]);
  }
  return s;
}

std::optional<TouchPhase> PhaseFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "began") return TouchPhase::BEGAN;
  if (lower == "moved") return TouchPhase::MOVED;
  if (lower == "stationary") return TouchPhase::STATIONARY;
  if (lower == "ended") return TouchPhase::ENDED;
  if (lower == "canceled" || lower == "cancelled") return TouchPhase::CANCELED;
  return std::nullopt;
}

// Parses one non-empty line; the error text when it is bad.
std::optional<std::string> ParseLine(const std::vector<std::string_view>& t, ScriptedInput::Action& a) {
  using Kind = ScriptedInput::ActionKind;
  if (t.size() < 2) return std::string("expected 'TIME ACTION ARGS'");
  if (!ToNumber(t[0], a.time) || a.time < 0.0) return fmt::format("bad time '{}'", Printable(t[0]));
  const std::string_view action = t[1];
  const std::size_t argc = t.size() - 2;
  // Reads X from t[at] and Y from t[at + 1]; callers check the argument count first, so both
  // exist.
  auto position = [&](std::size_t at) -> std::optional<std::string> {
    if (!ToFloat(t[at], a.position.x) || !ToFloat(t[at + 1], a.position.y)) {
      return fmt::format("bad position '{} {}'", Printable(t[at]), Printable(t[at + 1]));
    }
    return std::nullopt;
  };
  if (action == "tap" || action == "press" || action == "move") {
    // The kind is set before the arguments are checked; on an error Parse drops the whole action,
    // so a half-filled one is never queued.
    a.kind = action == "tap" ? Kind::TAP : action == "press" ? Kind::PRESS : Kind::MOVE;
    if (argc != 2) return fmt::format("{} takes X Y", action);
    return position(2);
  }
  if (action == "release" || action == "quit") {
    a.kind = action == "release" ? Kind::RELEASE : Kind::QUIT;
    if (argc != 0) return fmt::format("{} takes no arguments", action);
    return std::nullopt;
  }
  if (action == "touch") {
    a.kind = Kind::TOUCH;
    if (argc != 4) return std::string("touch takes ID PHASE X Y");
    if (!ToInt(t[2], a.touchId)) return fmt::format("bad touch id '{}'", Printable(t[2]));
    const auto phase = PhaseFromName(t[3]);
    if (!phase) return fmt::format("unknown touch phase '{}'", Printable(t[3]));
    a.phase = *phase;
    return position(4);
  }
  if (action == "key" || action == "keydown" || action == "keyup") {
    a.kind = action == "key" ? Kind::KEY : action == "keydown" ? Kind::KEY_DOWN : Kind::KEY_UP;
    if (argc == 0) return fmt::format("{} takes a key name", action);
    // Key names may be several words: "key left shift" arrives as separate tokens and is joined to
    // "left shift".
    const std::string name = Rest(t, 2, t.size());
    const auto key = KeyCodeFromName(name);
    if (!key) return fmt::format("unknown key '{}'", Printable(name));
    a.key = *key;
    return std::nullopt;
  }
  if (action == "axis") {
    a.kind = Kind::AXIS;
    if (argc < 2) return std::string("axis takes NAME VALUE");
    // The value is the last token and all between it and the action word is the name: "axis Move X
    // -1" sets "Move X" to -1.
    if (!ToFloat(t.back(), a.value)) return fmt::format("bad axis value '{}'", Printable(t.back()));
    a.name = Rest(t, 2, t.size() - 1);
    return std::nullopt;
  }
  if (action == "click") {
    a.kind = Kind::CLICK;
    if (argc == 0) return std::string("click takes an object path");
    a.name = Rest(t, 2, t.size());
    return std::nullopt;
  }
  return fmt::format("unknown action '{}'", Printable(action));
}

}  // namespace

int ScriptedInput::Parse(std::string_view text, std::string_view source) {
  std::vector<Action> parsed;
  int bad = 0;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // The comment sign counts anywhere in a line, even within a name, so object paths and axis
    // names in a script can't contain '#'.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto tokens = Tokens(line);
    if (tokens.empty()) {
      if (end == text.size()) break;
      continue;
    }
    Action a;
    a.line = lineNumber;
    if (auto error = ParseLine(tokens, a)) {
      Log::Error(fmt::format("{}:{}: {}; line skipped", source, lineNumber, *error));
      ++bad;
    } else {
      parsed.push_back(std::move(a));
    }
    if (end == text.size()) break;
  }
  // Sorted once and merged, rather than each line inserted in place: a script written in falling
  // time order would otherwise take time quadratic in its length. Both steps are stable, so
  // actions of equal time keep the order they were added in.
  std::stable_sort(parsed.begin(), parsed.end(), [](const Action& x, const Action& y) { return x.time < y.time; });
  // Counted before the insertion, while the list holds only the old actions; the iterator below is
  // taken after it, because inserting may reallocate.
  const auto pendingCount = static_cast<std::ptrdiff_t>(actions_.size() - next_);
  actions_.insert(actions_.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
  const auto first = actions_.begin() + static_cast<std::ptrdiff_t>(next_);
  // Only the part from next_ on is merged, so actions that have run stay in front. Pending times
  // 1, 3 and parsed times 2, 3 give 1, 2, 3 (old), 3 (new).
  std::inplace_merge(first, first + pendingCount, actions_.end(),
                     [](const Action& x, const Action& y) { return x.time < y.time; });
  return bad;
}

bool ScriptedInput::LoadFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports failures through ec instead of throwing.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    Log::Error(fmt::format("input script '{}' cannot be read: {}", Printable(path, 200),
                           ec ? ec.message() : std::string("no such file")));
    return false;
  }
  // A device (/dev/zero), a pipe or a directory has no end or no text to read.
  if (!std::filesystem::is_regular_file(status)) {
    Log::Error(fmt::format("input script '{}' is not a regular file", Printable(path, 200)));
    return false;
  }
  // Binary mode keeps the bytes as they are; the '\r' of a Windows line end is then dropped as
  // white space by Tokens.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("input script '{}' cannot be read", Printable(path, 200)));
    return false;
  }
  // Read at most one byte past the limit: the file may grow while it is read.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cut down to the bytes actually read; the size exceeds the limit only if the extra byte was
  // filled.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    Log::Error(fmt::format("input script '{}' is larger than {} MiB; a script is a short list of timed actions",
                           Printable(path, 200), kMaxScriptBytes >> 20));
    return false;
  }
  // Bad lines don't make the load fail: they are logged and the result is still true.
  Parse(text, path);
  return true;
}

// An action whose time has already passed goes to the front of the pending part, after others of
// the same time, and runs on the next Update.
void ScriptedInput::Add(Action action) {
  // Keeps the pending part sorted by time, stable for equal times.
  auto at = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), action.time,
                             [](double t, const Action& a) { return t < a.time; });
  actions_.insert(at, std::move(action));
}

void ScriptedInput::Update(InputState& state, World& world) {
  // Apply may push to nextFrame_ while the loop below runs, so the put-off actions are moved to a
  // second vector first. Iterating nextFrame_ itself would break when it reallocates, and swapping
  // lets both buffers be reused.
  applying_.swap(nextFrame_);
  nextFrame_.clear();
  // Cleared before the put-off actions run; otherwise a touch end held back from the last frame
  // would find its id here and be put off again.
  touchesBegun_.clear();
  for (const Action& a : applying_) Apply(a, state, world);
  applying_.clear();
  // A small tolerance so that "1.0" is due on the frame whose clock reads 1.0 after float sums.
  const double now = static_cast<double>(world.GetClock().UnscaledTime()) + 1e-5;
  // One frame can apply several actions: if the clock goes from 1.0 to 2.0, those at 1.2 and 1.8
  // both run now, in that order.
  while (next_ < actions_.size() && actions_[next_].time <= now) {
    Apply(actions_[next_], state, world);
    ++next_;
  }
}

void ScriptedInput::Apply(const Action& a, InputState& state, World& world) {
  switch (a.kind) {
    case ActionKind::TAP: {
      state.SetMousePosition(a.position);
      state.SetMouseButton(0, true);
      // The release carries no position, so the pointer stays where it is. It is applied at the
      // start of the next Update, ahead of the actions that fall due then.
      Action up;
      up.kind = ActionKind::RELEASE;
      nextFrame_.push_back(up);
      break;
    }
    case ActionKind::PRESS:
      state.SetMousePosition(a.position);
      state.SetMouseButton(0, true);
      break;
    case ActionKind::MOVE:
      state.SetMousePosition(a.position);
      break;
    case ActionKind::RELEASE:
      state.SetMouseButton(0, false);
      break;
    case ActionKind::TOUCH: {
      const bool ends = a.phase == TouchPhase::ENDED || a.phase == TouchPhase::CANCELED;
      // A touch that began this frame ends the next one, so that its press is seen.
      if (ends && std::find(touchesBegun_.begin(), touchesBegun_.end(), a.touchId) != touchesBegun_.end()) {
        // The whole action is kept, so the end is later reported with its own phase and position.
        nextFrame_.push_back(a);
        break;
      }
      if (a.phase == TouchPhase::BEGAN) touchesBegun_.push_back(a.touchId);
      state.SetTouch(a.touchId, a.phase, a.position);
      break;
    }
    case ActionKind::KEY: {
      state.SetKey(a.key, true);
      Action up;
      up.kind = ActionKind::KEY_UP;
      up.key = a.key;
      nextFrame_.push_back(up);
      break;
    }
    case ActionKind::KEY_DOWN:
      state.SetKey(a.key, true);
      break;
    case ActionKind::KEY_UP:
      state.SetKey(a.key, false);
      break;
    case ActionKind::AXIS:
      state.SetAxis(a.name, a.value);
      break;
    case ActionKind::CLICK: {
      std::optional<Vector2> at;
      // The path is looked up when the click runs, not when the script is parsed, so the element
      // may be created in the meantime. With no locator set, a click only logs the error.
      if (locator_) at = locator_(a.name);
      if (!at) {
        Log::Error(fmt::format("input script line {}: click: no UI element at '{}'", a.line, Printable(a.name, 120)));
        break;
      }
      // The copy keeps the script line and the path. Applying it as a TAP also queues the release,
      // and the call goes no deeper because TAP does not call Apply.
      Action tap = a;
      tap.kind = ActionKind::TAP;
      tap.position = *at;
      Apply(tap, state, world);
      break;
    }
    case ActionKind::QUIT:
      // This does not leave the loop in Update, so other actions due this frame are still applied.
      world.RequestQuit();
      break;
  }
}

}  // namespace engine
