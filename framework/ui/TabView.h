#pragma once
// Toggles in a toggle group acting as tabs. Each tab carries a toggle, an image shown while it is
// off and a child "SwitchOn" whose image shows while it is on. When a tab's toggle changes and a
// tab is current, onTabChanged names the current tab; switching from tab A to tab B therefore
// raises it for A (A going off) and then for B.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Daruvex::UI {

// The current tab's index and object name.
using EventTabChanged = engine::ui::Event<int, const std::string&>;

class TabView : public engine::CopyableComponent<TabView> {
 public:
  static constexpr const char* kSwitchOnName = "SwitchOn";

  std::vector<engine::Ref<engine::SceneObject>> _tabs;
  engine::Ref<engine::ui::RectTransform> contents;
  // On this object, found before the first frame.
  engine::Ref<engine::ui::ToggleGroup> _toggleGroup;
  EventTabChanged onTabChanged;
  int _curTabIdx = 0;  // -1 when no tab is on
  bool _destroyOnRemove = true;

  // The current tab, or null when there are no tabs or none is on.
  engine::SceneObject* CurTab() const;
  // Rebuilds the children of `contents` from the list (for editors; only while active and
  // enabled): a missing entry, or one repeating the entry before it, becomes a new tab.
  void InitTabsOnInspetor();
  // A new tab under `contents`, listed last.
  engine::SceneObject& AddTab(const std::string& name, engine::Sprite* switchOff, engine::Sprite* switchOn);
  engine::SceneObject* GetTab(std::string_view name) const;
  // Takes one of the view's tabs out (destroying it when _destroyOnRemove); raises nothing.
  void RemoveTab(engine::SceneObject* tab);
  // The current tab is the first listed one whose toggle is on.
  void RefreshTabs();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  struct Binding {
    engine::Ref<engine::ui::Toggle> toggle;
    engine::ListenerId listener = 0;
  };

  engine::SceneObject& CreateTabOnInspector();
  // A tab object with its toggle and "SwitchOn" child, under `contents`.
  engine::SceneObject& MakeTab(const std::string& name, engine::Sprite* switchOff, engine::Sprite* switchOn);
  void OnValueChanged(bool on);
  void OnTabChanged(int idx, const std::string& name);
  // Hears the tab's toggle (once however often it is asked).
  void Listen(engine::SceneObject& tab);
  void StopListening(engine::SceneObject& tab);

  std::vector<Binding> bindings_;
};

}  // namespace Daruvex::UI
