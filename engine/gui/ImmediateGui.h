#pragma once
// The immediate-mode GUI calls for debug windows and overlays, made from OnGui hooks. Outside
// the GUI pass they draw nothing. Coordinates are pixels from the top-left corner, y down;
// inside a window or an area they are relative to it.
#include <functional>
#include <string_view>

#include "engine/gui/GuiSystem.h"
#include "engine/gui/GuiTextStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture;

class ImmediateGui {
 public:
  // ---- State of the pass (reset at its start) ---------------------------------------------
  static Color GetColor();
  static void SetColor(const Color& c);
  static Color BackgroundColor();
  static void SetBackgroundColor(const Color& c);
  static Color ContentColor();
  static void SetContentColor(const Color& c);
  static int Depth();
  static void SetDepth(int depth);
  static Matrix4x4 GetMatrix();
  static void SetMatrix(const Matrix4x4& m);
  // Scales what follows about `pivot` (screen pixels), on top of the present matrix.
  static void ScaleAroundPivot(const Vector2& scale, const Vector2& pivot);
  // The screen in pixels (zero outside the pass).
  static Vector2 ScreenSize();

  // ---- Placed calls -------------------------------------------------------------------------
  static void Label(const Rect& rect, std::string_view text, const GuiTextStyle& style = {});
  // True in the pass in which the button was pressed.
  static bool Button(const Rect& rect, std::string_view text);
  static void DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode = GuiScaleMode::STRETCH_TO_FILL,
                          bool alphaBlend = true, float imageAspect = 0.0f);
  // Window `id` at `rect` titled `title`; returns the rectangle the window has now, moved when
  // it was dragged. Its body, body(id), runs later in the pass, after every OnGui hook, with the
  // colours in force at this call; whatever it captures must live to the end of the frame.
  static Rect Window(int id, const Rect& rect, std::function<void(int)> body, std::string_view title);
  // Inside a window body: the window can be dragged by `area` (window coordinates; the whole
  // window when none is given).
  static void DragWindow(const Rect& area);
  static void DragWindow();

  // ---- Layout calls: placed one below the other in the present area or window --------------
  static void BeginArea(const Rect& rect);
  static void EndArea();
  static void LayoutLabel(std::string_view text, const GuiTextStyle& style = {});
  static bool LayoutButton(std::string_view text);
  // Returns the scroll position after this pass.
  static Vector2 BeginScrollView(const Vector2& position, bool expandWidth = true, bool expandHeight = true);
  static void EndScrollView();
};

}  // namespace engine
