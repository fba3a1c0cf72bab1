#pragma once
// Tweens of canvas elements: a rect's anchored position, a graphic's colour and alpha, the alpha
// of a graphic's material, and a text typed character by character.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace ui {
class Graphic;
class RectTransform;
class Text;
}  // namespace ui

class UiTweens {
 public:
  static TweenHandle AnchorPos(ui::RectTransform& rect, const Vector2& end, float duration);
  static TweenHandle AnchorPosX(ui::RectTransform& rect, float end, float duration);
  static TweenHandle AnchorPosY(ui::RectTransform& rect, float end, float duration);
  // The whole colour, alpha included.
  static TweenHandle Color(ui::Graphic& graphic, const engine::Color& end, float duration);
  // The colour's alpha alone.
  static TweenHandle Fade(ui::Graphic& graphic, float endAlpha, float duration);
  // The alpha of the graphic's material tint (the vertex colour stays).
  static TweenHandle FadeMaterial(ui::Graphic& graphic, float endAlpha, float duration);
  // Types `text` into the text from empty to complete, a code point at a time; with `richText`
  // tags appear whole. Linear unless eased otherwise.
  static TweenHandle Type(ui::Text& target, std::string text, float duration, bool richText = true);
};

}  // namespace engine
