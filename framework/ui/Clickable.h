#pragma once
// Raises onClick on every click of its element.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::UI {

class Clickable : public engine::CopyableComponent<Clickable>, public engine::ui::PointerHandler {
 public:
  using ClickEvent = engine::ui::Event<>;

  ClickEvent onClick;
  // Re-send the click to the receivers beneath, after onClick.
  bool passEvent = false;

  std::uint32_t HandledKinds() const override { return engine::ui::KindBit(engine::ui::PointerEventKind::CLICK); }
  void OnPointerClick(engine::ui::PointerEvent& e) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::UI
