/*
 * Starts tweens on canvas components by giving Tweens small getters and setters for one property.
 * OnComponent carries the value tweens: it holds the component through a Ref, so nothing is
 * touched once the component is gone, and passes it as the target. Type goes to the typing tween
 * instead, which needs only a setter.
 */
#include "engine/tween/UiTweens.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A value of a component read and written through a handle, harmless once it is gone.
template <class T, class C, class Read, class Write>
TweenHandle OnComponent(C& component, const T& end, float duration, Read read, Write write) {
  const Ref<C> ref(component);
  return Tweens::To(
      [ref, read]() -> T {
        C* c = ref.Get();
        return c != nullptr ? read(*c) : T{};
      },
      [ref, write](const T& v) {
        if (C* c = ref.Get()) write(*c, v);
      },
      end, duration, &component);
}

}  // namespace

TweenHandle UiTweens::AnchorPos(ui::RectTransform& rect, const Vector2& end, float duration) {
  return OnComponent<Vector2>(
      rect, end, duration, [](ui::RectTransform& r) { return r.AnchoredPosition(); },
      [](ui::RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

// Each write takes y from the rect as it is now, so an X and a Y tween can run side by side: x
// reaching 40 while y stands at 25 writes (40, 25).
TweenHandle UiTweens::AnchorPosX(ui::RectTransform& rect, float end, float duration) {
  return OnComponent<float>(
      rect, end, duration, [](ui::RectTransform& r) { return r.AnchoredPosition().x; },
      [](ui::RectTransform& r, const float& x) { r.SetAnchoredPosition(Vector2(x, r.AnchoredPosition().y)); });
}

TweenHandle UiTweens::AnchorPosY(ui::RectTransform& rect, float end, float duration) {
  return OnComponent<float>(
      rect, end, duration, [](ui::RectTransform& r) { return r.AnchoredPosition().y; },
      [](ui::RectTransform& r, const float& y) { r.SetAnchoredPosition(Vector2(r.AnchoredPosition().x, y)); });
}

// Within this class Color names the function, so the type has to be written engine::Color.
TweenHandle UiTweens::Color(ui::Graphic& graphic, const engine::Color& end, float duration) {
  return OnComponent<engine::Color>(
      graphic, end, duration, [](ui::Graphic& g) { return g.GetColor(); },
      [](ui::Graphic& g, const engine::Color& c) { g.SetColor(c); });
}

TweenHandle UiTweens::Fade(ui::Graphic& graphic, float endAlpha, float duration) {
  return OnComponent<float>(
      graphic, endAlpha, duration, [](ui::Graphic& g) { return g.GetColor().a; },
      [](ui::Graphic& g, const float& a) {
        // Read afresh on each write, so changes made to the other channels during the fade are
        // kept. A Color tween on the same graphic writes alpha as well, and the later write wins.
        engine::Color c = g.GetColor();
        c.a = a;
        g.SetColor(c);
      });
}

TweenHandle UiTweens::FadeMaterial(ui::Graphic& graphic, float endAlpha, float duration) {
  return OnComponent<float>(
      graphic, endAlpha, duration, [](ui::Graphic& g) { return g.material.color.a; },
      [](ui::Graphic& g, const float& a) {
        g.material.color.a = a;
        // The tint is a member written directly, so the graphic is told of the change here.
        g.SetVerticesDirty();
      });
}

TweenHandle UiTweens::Type(ui::Text& target, std::string text, float duration, bool richText) {
  // The content already in the component is not read; typing replaces it.
  const Ref<ui::Text> ref(target);
  return Tweens::Type(
      [ref](const std::string& s) {
        if (ui::Text* t = ref.Get()) t->SetText(s);
      },
      std::move(text), duration, richText, &target);
}

}  // namespace engine
