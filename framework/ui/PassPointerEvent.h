#pragma once
// Re-sends the chosen pointer events of its element to the receivers beneath it, or only to
// `target`. It handles all ten kinds whether their flags are set or not, so the element takes
// every pointer event it is the topmost receiver of.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::UI {

class PassPointerEvent : public engine::CopyableComponent<PassPointerEvent>, public engine::ui::PointerHandler {
 public:
  bool passPointerEnter = false;
  bool passPointerExit = false;
  bool passPointerDown = false;
  bool passPointerUp = false;
  bool passPointerClick = false;
  bool passBeginDrag = false;
  bool passDrag = false;
  bool passEndDrag = false;
  bool passDrop = false;
  bool passScroll = false;
  // The only receiver of the forwarded events; none for every receiver beneath.
  engine::Ref<engine::SceneObject> target;

  std::uint32_t HandledKinds() const override;
  void OnBeginDrag(engine::ui::PointerEvent& e) override { Pass(passBeginDrag, e, Kind::BEGIN_DRAG); }
  void OnDrag(engine::ui::PointerEvent& e) override { Pass(passDrag, e, Kind::DRAG); }
  void OnEndDrag(engine::ui::PointerEvent& e) override { Pass(passEndDrag, e, Kind::END_DRAG); }
  void OnDrop(engine::ui::PointerEvent& e) override { Pass(passDrop, e, Kind::DROP); }
  void OnPointerUp(engine::ui::PointerEvent& e) override { Pass(passPointerUp, e, Kind::UP); }
  void OnPointerDown(engine::ui::PointerEvent& e) override { Pass(passPointerDown, e, Kind::DOWN); }
  void OnPointerClick(engine::ui::PointerEvent& e) override { Pass(passPointerClick, e, Kind::CLICK); }
  void OnPointerEnter(engine::ui::PointerEvent& e) override { Pass(passPointerEnter, e, Kind::ENTER); }
  void OnPointerExit(engine::ui::PointerEvent& e) override { Pass(passPointerExit, e, Kind::EXIT); }
  void OnScroll(engine::ui::PointerEvent& e) override { Pass(passScroll, e, Kind::SCROLL); }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  using Kind = engine::ui::PointerEventKind;
  void Pass(bool enabled, engine::ui::PointerEvent& e, Kind kind);
};

}  // namespace Daruvex::UI
