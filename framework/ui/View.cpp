#include "framework/ui/View.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Daruvex::UI {

namespace {

// The screen registry, in registration order; a handful of entries, so a linear search.
std::vector<std::pair<int, View*>>& Views() {
  static std::vector<std::pair<int, View*>> views;
  return views;
}

}  // namespace

View::View(int uiID) : uiID_(uiID) { Add(uiID, this); }

View::~View() {
  // A screen that dies must not stay behind in the registry as a dangling entry.
  if (Get(uiID_) == this) Remove(uiID_);
}

void View::Add(int uiID, View* view) {
  for (const auto& e : Views()) {
    if (e.first == uiID) throw std::logic_error("View: a screen is already registered under id " + std::to_string(uiID));
  }
  Views().emplace_back(uiID, view);
}

void View::Remove(int uiID) {
  std::erase_if(Views(), [uiID](const auto& e) { return e.first == uiID; });
}

View* View::Get(int uiID) {
  for (const auto& e : Views()) {
    if (e.first == uiID) return e.second;
  }
  return nullptr;
}

void View::UpdateAll() {
  auto& views = Views();
  // By index: a screen's step may open or close others, which is read as the walk goes on.
  for (std::size_t i = 0; i < views.size(); ++i) {
    View* view = views[i].second;
    if (view != nullptr && view->Active()) view->OnUpdate();
  }
}

void View::Init() {
  engine::SceneObject* root = UIRoot();
  canvas_ = engine::Ref<engine::ui::Canvas>(root != nullptr ? root->GetComponentInParent<engine::ui::Canvas>() : nullptr);
}

engine::ui::Canvas* View::Canvas() const { return canvas_.Get(); }

void View::Open(bool asLastSibling) {
  active_ = true;
  _closeTimer = 0.0f;
  if (asLastSibling) {
    if (engine::SceneObject* root = UIRoot()) root->GetTransform().SetAsLastSibling();
  }
}

void View::Close() {
  active_ = false;
  _closeTimer = engine::Time::TimeSinceSceneLoad();
  closedAt_ = engine::Time::TimeSinceStartup();
}

float View::GetEllapseTimeSinceClose() const {
  if (_closeTimer == 0.0f) return 0.0f;
  return engine::Time::TimeSinceStartup() - closedAt_;
}

}  // namespace Daruvex::UI
