#pragma once
// Scripted input for headless runs: one action per line, "TIME ACTION ARGS", TIME in seconds of
// unscaled time since start-up; X and Y are pixels from the lower left corner, y upwards. Actions:
//   tap X Y          press the left button at (X, Y), release it the next frame
//   press X Y        move to (X, Y) and press the left button
//   move X Y         move the mouse to (X, Y)
//   release          release the left button
//   touch ID PHASE X Y   a touch event (PHASE: began, moved, stationary, ended, canceled)
//   key NAME         key down, up the next frame
//   keydown NAME / keyup NAME
//   axis NAME VALUE  hold a named axis at VALUE
//   click PATH       a tap at the centre of the UI element found by that object path
//   quit             ask the world to quit
// '#' starts a comment. Numbers are plain decimals (no hex, no "inf" or "nan"); touch ids fit an
// int. Bad lines are logged as errors with their line number and skipped.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

class ScriptedInput final : public InputBackend {
 public:
  enum class ActionKind : int {
    TAP = 0, PRESS = 1, MOVE = 2, RELEASE = 3, TOUCH = 4, KEY = 5, KEY_DOWN = 6, KEY_UP = 7,
    AXIS = 8, CLICK = 9, QUIT = 10,
  };
  struct Action {
    double time = 0.0;
    ActionKind kind = ActionKind::MOVE;
    Vector2 position{0.0f, 0.0f};
    int touchId = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    KeyCode key = KeyCode::NONE;
    std::string name;  // axis name or object path
    float value = 0.0f;
    int line = 0;      // in the script, for messages; 0 when added by code
  };
  // Screen position (pixels) of the centre of the element at an object path; none when absent.
  using ElementLocator = std::function<std::optional<Vector2>(std::string_view path)>;

  // A script file larger than this is refused unread.
  static constexpr std::size_t kMaxScriptBytes = std::size_t{8} << 20;

  ScriptedInput() = default;

  // Appends the actions of a script; `source` names it in messages. Returns the number of bad
  // lines (each logged and skipped).
  int Parse(std::string_view text, std::string_view source = "script");
  // Reads and parses a file; false (logged) when it cannot be read, is not a regular file or is
  // larger than kMaxScriptBytes.
  bool LoadFile(const std::string& path);
  // Actions run in time order, those of equal time in the order they were added.
  void Add(Action action);
  void SetElementLocator(ElementLocator locator) { locator_ = std::move(locator); }

  std::size_t PendingCount() const { return actions_.size() - next_; }
  void Update(InputState& state, World& world) override;

 private:
  void Apply(const Action& a, InputState& state, World& world);

  std::vector<Action> actions_;
  std::size_t next_ = 0;
  std::vector<Action> nextFrame_;  // the second halves of taps and keys
  std::vector<Action> applying_;
  std::vector<int> touchesBegun_;  // ids whose touch began this frame
  ElementLocator locator_;
};

}  // namespace engine
