#pragma once
// A number shown in bitmap digits: one child image per digit, most significant first, each
// showing its sprite from a NumFontAsset. It may pad on the left to a fixed number of places,
// with visible zeros or with invisible placeholders that keep the places' width. A layout group
// on the same object (a horizontal one, as a rule) arranges the row.
//
// The child objects, named "Num", come from one pool shared by every number font of the run.
#include <cstdint>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/foundation/collection/Pool.h"
#include "framework/ui/NumFontAsset.h"

namespace Daruvex::UI {

class NumFont : public engine::CopyableComponent<NumFont> {
 public:
  static constexpr int kPoolCapacity = 10;
  static constexpr const char* kDigitName = "Num";

  // The number shown (editor-set).
  std::uint64_t _val = 0;
  engine::AssetRef<NumFontAsset> _numFontAsset;
  // Number of places; 0 means no padding and no length limit.
  int fixedNumLength = 0;
  // Pad with visible zeros instead of invisible placeholders.
  bool paddingByZero = false;

  std::uint64_t Value() const { return _val; }
  // Shows `value` when it fits the fixed length and differs from the one shown; a value with
  // more places than fixedNumLength is ignored.
  void SetValue(std::uint64_t value);
  // Editor command: shows the stored value again.
  void RefreshOnInspector();

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // Whether `value` fits in fixedNumLength places (always with 0, never below 0).
  bool CheckVal(std::uint64_t value) const;
  // Returns the children to the pool and builds `value`.
  void ShowValue(std::uint64_t value);
  void CreateImage(std::uint64_t value, bool first);
  // A digit showing `sprite`, or a placeholder without one.
  void AddNumObj(engine::Sprite* sprite);
  engine::Sprite* DigitSprite(int digit) const;

  static inline Collection::Pool<engine::SceneObject> _pool{kPoolCapacity};
};

}  // namespace Daruvex::UI
