#include "framework/ui/NumFont.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace Daruvex::UI {

bool NumFont::CheckVal(std::uint64_t value) const {
  if (fixedNumLength == 0) return true;
  if (fixedNumLength < 0) return false;
  // Counted exactly: a float comparison would round 99,999,999 up to 10^8.
  int places = 1;
  for (std::uint64_t rest = value / 10; rest != 0; rest /= 10) ++places;
  return places <= fixedNumLength;
}

void NumFont::SetValue(std::uint64_t value) {
  // The new value is checked, not the stored one: a value that did not fit is never stored, so
  // the font can always take the next one that does.
  if (!CheckVal(value) || value == _val) return;
  ShowValue(value);
}

void NumFont::RefreshOnInspector() {
  if (IsActiveAndEnabled() && CheckVal(_val)) ShowValue(_val);
}

void NumFont::OnFirstFrame() {
  if (!CheckVal(_val)) return;
  engine::Transform& t = GetTransform();
  while (t.ChildCount() > 0) GetWorld().DestroyImmediate(t.GetChild(t.ChildCount() - 1)->GetSceneObject());
  CreateImage(_val, true);
}

void NumFont::ShowValue(std::uint64_t value) {
  _val = value;
  engine::Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    engine::SceneObject& child = t.GetChild(i)->GetSceneObject();
    child.SetActive(false);
    // The pool holds ten; the rest would pile up inactive in the scene.
    if (!_pool.Collect(&child)) GetWorld().Destroy(child);
  }
  t.DetachChildren();
  CreateImage(value, true);
}

engine::Sprite* NumFont::DigitSprite(int digit) const {
  const NumFontAsset* asset = _numFontAsset.Get();
  return asset != nullptr ? asset->Sprite(digit) : nullptr;
}

void NumFont::CreateImage(std::uint64_t value, bool first) {
  if (value >= 10) CreateImage(value / 10, false);
  if (engine::Sprite* sprite = DigitSprite(static_cast<int>(value % 10))) AddNumObj(sprite);
  if (!first) return;
  for (int missing = fixedNumLength - GetTransform().ChildCount(); missing > 0; --missing) AddNumObj(nullptr);
}

void NumFont::AddNumObj(engine::Sprite* sprite) {
  engine::SceneObject* o = _pool.Get();
  if (o == nullptr) return;
  o->SetLayer(GetSceneObject().Layer());
  o->SetName(kDigitName);
  engine::Transform& t = o->GetTransform();
  t.SetParent(&GetTransform(), true);
  t.SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  t.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  engine::ui::Image* image = o->GetComponent<engine::ui::Image>();
  if (image == nullptr) image = &o->AddComponent<engine::ui::Image>();
  engine::Color c = image->GetColor();
  if (sprite != nullptr) {
    image->SetSprite(sprite);
    c.a = 1.0f;
    image->SetColor(c);
    o->SetActive(true);
    return;
  }
  // Placeholders stand left of the digits and show the zero, so that they take its width.
  t.SetAsFirstSibling();
  image->SetSprite(DigitSprite(0));
  // A pooled object may have been another font's invisible placeholder: a padding zero must
  // be seen.
  c.a = paddingByZero ? 1.0f : 0.0f;
  image->SetColor(c);
  o->SetActive(true);
}

void NumFont::VisitFields(engine::FieldVisitor& v) {
  // Documents carry numbers as doubles: exact up to 2^53.
  const double stored = static_cast<double>(_val);
  double val = stored;
  engine::VisitField(v, "_val", val);
  if (val != stored) {
    if (!(val >= 0.0)) {
      // Ten digit pictures have no sign to show.
      engine::Log::Warning("NumFont: " + std::to_string(val) + " is not a number of places to show; 0 is shown");
      _val = 0;
    } else if (val >= 18446744073709551615.0) {
      _val = UINT64_MAX;
    } else {
      _val = static_cast<std::uint64_t>(std::floor(val));
    }
  }
  engine::VisitField(v, "_numFontAsset", _numFontAsset);
  engine::VisitField(v, "fixedNumLength", fixedNumLength);
  engine::VisitField(v, "paddingByZero", paddingByZero);
}

}  // namespace Daruvex::UI
