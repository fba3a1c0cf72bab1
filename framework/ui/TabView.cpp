/*
 * Finds the current tab from the state of the tabs' toggles and announces it by index and name.
 * Listen hooks a tab's toggle and records the listener in bindings_, so that RemoveTab and
 * OnDestroy can unhook it. When a toggle goes on, RefreshTabs searches the list for the current
 * tab before the announcement. MakeTab builds the objects for new tabs and its callers set their
 * size. OnFirstFrame looks up the toggle group, which tabs made later join.
 */
#include "framework/ui/TabView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "framework/ui/ContainerCells.h"

namespace Daruvex::UI {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Toggle;

namespace {

// Over the whole parent, the far corner `offsetMax` beyond it.
void CoverParent(RectTransform& r, const Vector2& offsetMax) {
  r.SetPivot(Vector2(0.5f, 0.5f));
  r.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  r.SetOffsetMin(Vector2(0.0f, 0.0f));
  r.SetOffsetMax(offsetMax);
}

// The "SwitchOn" child that MakeTab gave the tab.
RectTransform& SwitchOnRect(SceneObject& tab) {
  return engine::ui::RequireRect(tab.GetTransform().FindChild(TabView::kSwitchOnName)->GetSceneObject());
}

}  // namespace

void TabView::OnCreate() { bindings_.clear(); }  // a copy hears its own toggles

void TabView::OnFirstFrame() {
  _toggleGroup = GetComponent<engine::ui::ToggleGroup>();
  if (!_toggleGroup) {
    engine::Log::Error("TabView '" + Name() + "': no toggle group on its object; added tabs are not grouped", this);
  }
  for (const engine::Ref<SceneObject>& entry : _tabs) {
    if (SceneObject* tab = entry.Get()) Listen(*tab);
  }
  // Sets the starting index without raising onTabChanged.
  RefreshTabs();
}

void TabView::OnDestroy() {
  for (const Binding& b : bindings_) {
    // A toggle may be gone before the view is, so each handle is resolved before use.
    if (Toggle* t = b.toggle.Get()) t->onValueChanged.RemoveListener(b.listener);
  }
  bindings_.clear();
}

void TabView::Listen(SceneObject& tab) {
  Toggle* toggle = tab.GetComponent<Toggle>();
  // A tab without a toggle is accepted but can never become current, because RefreshTabs skips it
  // too.
  if (toggle == nullptr) return;
  const engine::Ref<Toggle> ref(toggle);
  // Makes repeated calls harmless: InitTabsOnInspetor can pass tabs that are already hooked, and a
  // second listener would announce each change twice.
  if (std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.toggle == ref; })) return;
  // The listener holds a handle: a destroyed view is never called.
  const engine::Ref<TabView> self(this);
  const engine::ListenerId id = toggle->onValueChanged.AddListener([self](bool on) {
    if (TabView* view = self.Get()) view->OnValueChanged(on);
  });
  bindings_.push_back(Binding{ref, id});
}

void TabView::StopListening(SceneObject& tab) {
  const engine::Ref<Toggle> ref(tab.GetComponent<Toggle>());
  std::erase_if(bindings_, [&](const Binding& b) {
    if (!(b.toggle == ref)) return false;
    // The listener is removed inside the predicate because the record holding its id is erased
    // right afterwards.
    if (Toggle* t = b.toggle.Get()) t->onValueChanged.RemoveListener(b.listener);
    return true;
  });
}

void TabView::RefreshTabs() {
  // Reset first, so that a list with no toggle on ends with no current tab. If several are on, the
  // lowest index wins.
  _curTabIdx = -1;
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    const SceneObject* tab = _tabs[i].Get();
    const Toggle* toggle = tab != nullptr ? tab->GetComponent<Toggle>() : nullptr;
    if (toggle != nullptr && toggle->IsOn()) {
      _curTabIdx = static_cast<int>(i);
      return;
    }
  }
}

// One switch can announce more than once: if tab 0 goes off before tab 2 goes on, listeners hear
// index 0 again and then 2.
void TabView::OnValueChanged(bool on) {
  // A toggle going off leaves the current tab as it is: it is announced again.
  if (on) RefreshTabs();
  if (const SceneObject* tab = CurTab()) OnTabChanged(_curTabIdx, tab->Name());
}

void TabView::OnTabChanged(int idx, const std::string& name) { onTabChanged.Invoke(idx, name); }

SceneObject* TabView::CurTab() const {
  if (_tabs.empty() || _curTabIdx < 0) return nullptr;
  return CellAt(_tabs, _curTabIdx);
}

SceneObject& TabView::MakeTab(const std::string& name, engine::Sprite* switchOff, engine::Sprite* switchOn) {
  engine::World& world = GetWorld();
  RectTransform* parent = contents.Get();
  // Without contents the tab is still created, but under no parent.
  SceneObject& tab = parent != nullptr ? world.CreateObject(name, parent->GetTransform()) : world.CreateObject(name);
  engine::ui::RequireRect(tab);
  auto& offImage = tab.AddComponent<engine::ui::Image>();
  offImage.SetSprite(switchOff);
  SceneObject& onObject = world.CreateObject(kSwitchOnName, tab.GetTransform());
  engine::ui::RequireRect(onObject);
  auto& onImage = onObject.AddComponent<engine::ui::Image>();
  onImage.SetSprite(switchOn);
  auto& toggle = tab.AddComponent<Toggle>();
  toggle.targetGraphic = &offImage;
  toggle.graphic = &onImage;
  toggle.SetIsOnWithoutNotify(toggle.IsOn());  // shows the on-image as the state says
  toggle.SetGroup(_toggleGroup.Get());
  // Hooked last, so that setting the state and the group above cannot reach OnValueChanged.
  Listen(tab);
  return tab;
}

SceneObject& TabView::AddTab(const std::string& name, engine::Sprite* switchOff, engine::Sprite* switchOn) {
  SceneObject& tab = MakeTab(name, switchOff, switchOn);
  CoverParent(engine::ui::RequireRect(tab), Vector2(1.0f, 1.0f));
  CoverParent(SwitchOnRect(tab), Vector2(0.0f, 0.0f));
  // The tab joins the end of the list, so existing indices stay valid; the current index is not
  // recomputed here.
  _tabs.emplace_back(&tab);
  return tab;
}

// The new tab is not added to _tabs; InitTabsOnInspetor stores it in the slot it is filling.
SceneObject& TabView::CreateTabOnInspector() {
  SceneObject& tab = MakeTab("New Tab", nullptr, nullptr);
  CoverParent(SwitchOnRect(tab), Vector2(1.0f, 1.0f));
  return tab;
}

void TabView::InitTabsOnInspetor() {
  if (!IsActiveAndEnabled()) return;
  RectTransform* parent = contents.Get();
  if (parent == nullptr) return;
  parent->GetTransform().DetachChildren();
  // Compared with the list as it was, so that an entry the editor duplicated twice gives two
  // new tabs rather than the original again.
  const std::vector<engine::Ref<SceneObject>> original = _tabs;
  for (std::size_t i = 0; i < original.size(); ++i) {
    SceneObject* tab = original[i].Get();
    // Only neighbours are compared: the list A, A, B keeps the first A and B and gets a new tab in
    // the middle. Empty entries are filled with new tabs in the same way.
    const bool repeat = i > 0 && original[i] == original[i - 1];
    if (tab != nullptr && !repeat) {
      tab->GetTransform().SetParent(&parent->GetTransform(), true);
      Listen(*tab);
    } else {
      _tabs[i] = &CreateTabOnInspector();
    }
  }
}

SceneObject* TabView::GetTab(std::string_view name) const { return CellNamed(_tabs, name); }

void TabView::RemoveTab(SceneObject* tab) {
  if (tab == nullptr) return;
  // Only the view's own tabs: a wrong call must not destroy someone else's object.
  if (!TakeOut(_tabs, *tab)) {
    engine::Log::Warning("TabView '" + Name() + "': '" + tab->Name() + "' is not one of its tabs; left alone", this);
    return;
  }
  // Done while the tab still exists, since its toggle is looked up through it; a tab that is kept
  // alive would otherwise go on calling this view.
  StopListening(*tab);
  if (_destroyOnRemove) {
    DetachAndDestroy(*tab);
  } else {
    tab->GetTransform().SetParent(nullptr, true);
  }
  // Removing an entry shifts those behind it: if tab 2 is on and tab 0 is removed, the current
  // index becomes 1. No event is raised for this.
  RefreshTabs();
}

// The current index and the listener records are not visited; OnFirstFrame establishes them from
// the tabs.
void TabView::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_tabs", _tabs);
  engine::VisitField(v, "contents", contents);
  engine::VisitField(v, "_destroyOnRemove", _destroyOnRemove);
}

}  // namespace Daruvex::UI
