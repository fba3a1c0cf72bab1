#pragma once
// The headless GUI backend: records every call of a GUI pass so tests can read the labels,
// buttons and windows of the last pass, and scripts button presses, window drags and scrolls.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiBackend.h"

namespace engine {

enum class GuiRecordKind : int {
  LABEL = 0,
  BUTTON = 1,
  TEXTURE = 2,
  WINDOW = 3,
  AREA = 4,
  SCROLL_VIEW = 5,
};
const char* ToString(GuiRecordKind kind);

struct GuiRecord {
  GuiRecordKind kind = GuiRecordKind::LABEL;
  Rect rect;                 // as given, or as the layout placed it
  bool laidOut = false;      // placed by the layout
  std::string text;          // label and button text, window title
  GuiTextStyle style;
  Color color = Color::White();  // the text's final colour (labels), the tint (others)
  Color background = Color::White();  // the background tint in force (windows, buttons)
  int windowId = -1;         // the window the call was made in, -1 outside windows
  int depth = 0;
  Matrix4x4 matrix = Matrix4x4(1.0f);
  const Texture* texture = nullptr;
  GuiScaleMode scaleMode = GuiScaleMode::STRETCH_TO_FILL;
  bool pressed = false;      // buttons
};

struct GuiWindowRecord {
  int id = 0;
  Rect rect;  // as returned
  std::string title;
  bool draggable = false;
};

// Everything one GUI pass drew, in call order.
struct GuiPass {
  int frame = 0;
  std::vector<GuiRecord> records;
  std::vector<GuiWindowRecord> windows;

  std::vector<const GuiRecord*> Labels(int windowId = -2) const;  // -2: in any window or none
  const GuiRecord* FindLabel(std::string_view text) const;
  // The first label whose text contains `fragment`.
  const GuiRecord* FindLabelContaining(std::string_view fragment) const;
  const GuiRecord* FindButton(std::string_view text) const;
  const GuiWindowRecord* FindWindow(int id) const;
  int Count(GuiRecordKind kind) const;
};

class GuiRecorder final : public GuiBackend {
 public:
  static constexpr float kLineHeight = 20.0f;

  GuiRecorder();

  void SetScreenSize(const Vector2& size) { screen_ = size; }
  Vector2 ScreenSize() const override { return screen_; }

  // ---- What the last finished pass drew --------------------------------------------------
  const GuiPass& LastPass() const { return last_; }
  int PassCount() const { return passes_; }

  // ---- Scripted input for the next pass ---------------------------------------------------
  // The next button with this text (in window `windowId`, or anywhere with -2) reads pressed once.
  void PressButton(std::string text, int windowId = -2);
  // Window `id` moves by `delta` in the next pass, when it let itself be dragged in the last one.
  void DragWindowBy(int id, const Vector2& delta);
  // The next scroll view opened returns this position.
  void ScrollTo(const Vector2& position);

  // ---- Backend ----------------------------------------------------------------------------
  void BeginPass() override;
  void EndPass() override;
  void Label(const std::optional<Rect>& rect, std::string_view text, const GuiTextStyle& style,
             const GuiState& state) override;
  bool Button(const std::optional<Rect>& rect, std::string_view text, const GuiState& state) override;
  void DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool alphaBlend, float imageAspect,
                   const GuiState& state) override;
  Rect MoveWindow(int id, std::string_view title, const Rect& rect) override;
  void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) override;
  void EndWindow() override;
  void DragWindow(const Rect& area) override;
  void BeginArea(const Rect& rect, const GuiState& state) override;
  void EndArea() override;
  Vector2 BeginScrollView(const Vector2& position, bool expandWidth, bool expandHeight,
                          const GuiState& state) override;
  void EndScrollView() override;

 private:
  // A box that layout calls stack their items in, top to bottom.
  struct Container {
    Rect rect;
    float cursor = 0.0f;
    int windowId = -1;
    GuiRecordKind kind = GuiRecordKind::AREA;
  };
  struct PendingPress {
    std::string text;
    int windowId;
  };
  struct PendingDrag {
    int id;
    Vector2 delta;
  };
  Rect Place(const std::optional<Rect>& rect, float height, bool& laidOut);
  GuiRecord& Add(GuiRecordKind kind, const Rect& rect, bool laidOut, const GuiState& state);
  int CurrentWindow() const;

  Vector2 screen_{1280.0f, 720.0f};
  GuiPass current_;
  GuiPass last_;
  int passes_ = 0;
  std::vector<Container> containers_;
  std::vector<PendingPress> presses_;
  std::vector<PendingDrag> drags_;
  std::optional<Vector2> scroll_;
  std::vector<int> draggableLastPass_;
};

}  // namespace engine
