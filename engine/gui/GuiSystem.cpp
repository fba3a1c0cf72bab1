/*
 * Keeps one GUI pass at a time: GUI_BEGIN resets the state and publishes the system through
 * active_, and GUI_END closes leftover scopes, runs the queued windows and then withdraws it.
 * Windows wait in windows_ with a snapshot of the drawing state, while open_ and depth_ form the
 * stack that pairs begin calls with end calls. The windows run while active_ is still set, so
 * their bodies can draw like any hook.
 */
#include "engine/gui/GuiSystem.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GuiSystem* GuiSystem::active_ = nullptr;

GuiSystem::GuiSystem() : backend_(std::make_unique<GuiRecorder>()) {}

GuiSystem::~GuiSystem() {
  if (active_ == this) active_ = nullptr;
}

GuiSystem& GuiSystem::Of(World& world) {
  if (auto* s = world.GetSystem<GuiSystem>()) return *s;
  return world.AddSystem<GuiSystem>();
}

void GuiSystem::SetBackend(std::unique_ptr<GuiBackend> backend) {
  // A null backend becomes a recorder, so backend_ can be dereferenced unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<GuiRecorder>();
}

void GuiSystem::RunStage(FrameStage stage, World&) {
  if (stage == FrameStage::GUI_BEGIN) {
    state_ = GuiState{};
    depth_ = 0;
    overflow_ = 0;
    windowCount_ = 0;
    active_ = this;
    backend_->BeginPass();
    return;
  }
  if (stage == FrameStage::GUI_END && active_ == this) EndPass();
}

void GuiSystem::QueueWindow(int id, const Rect& rect, std::string_view title, std::function<void(int)> body) {
  if (windowCount_ == windows_.size()) windows_.emplace_back();
  // Slots below windowCount_ belong to this pass; later ones are leftovers whose storage is
  // reused.
  PendingWindow& w = windows_[windowCount_++];
  w.id = id;
  w.rect = rect;
  w.title.assign(title);
  w.body = std::move(body);
  w.state = state_;
}

void GuiSystem::RunWindows() {
  // A body may open further windows; they run in turn.
  for (std::size_t i = 0; i < windowCount_; ++i) {
    state_ = windows_[i].state;
    backend_->BeginWindow(windows_[i].id, windows_[i].rect, windows_[i].title, state_);
    const int mark = depth_;
    Open(Scope::WINDOW);
    // Moved to a local because a body that queues a window may grow windows_ and relocate its
    // elements while it runs.
    std::function<void(int)> body = std::move(windows_[i].body);
    if (body) {
      try {
        body(windows_[i].id);
      } catch (const std::exception& e) {
        Log::Exception(std::string("ImmediateGui window body: ") + e.what());
      }
    }
    windows_[i].body = std::move(body);
    // Scopes the body left open are closed with its window.
    while (depth_ > mark + 1) {
      Log::Error("ImmediateGui: a window body left an area or scroll view open");
      switch (open_[--depth_]) {
        case Scope::WINDOW: backend_->EndWindow(); break;
        case Scope::AREA: backend_->EndArea(); break;
        case Scope::SCROLL_VIEW: backend_->EndScrollView(); break;
      }
    }
    if (depth_ == mark + 1) --depth_;
    backend_->EndWindow();
  }
  // Captures are released only after the last window has run.
  for (std::size_t i = 0; i < windowCount_; ++i) windows_[i].body = nullptr;
  windowCount_ = 0;
}

void GuiSystem::EndPass() {
  if (depth_ > 0 || overflow_ > 0) {
    Log::Error("ImmediateGui: the GUI pass ended with " + std::to_string(depth_ + overflow_) +
               " window, area or scroll view left open");
  }
  // Close what was left open, innermost first, so the backend's nesting stays whole.
  overflow_ = 0;
  while (depth_ > 0) {
    switch (open_[--depth_]) {
      case Scope::WINDOW: backend_->EndWindow(); break;
      case Scope::AREA: backend_->EndArea(); break;
      case Scope::SCROLL_VIEW: backend_->EndScrollView(); break;
    }
  }
  RunWindows();
  backend_->EndPass();
  active_ = nullptr;
}

void GuiSystem::Open(Scope scope) {
  if (depth_ < static_cast<int>(std::size(open_))) {
    open_[depth_++] = scope;
  } else {
    // Scopes beyond the 32 recorded are only counted: 34 opens give depth_ 32 and overflow_ 2.
    ++overflow_;
  }
}

bool GuiSystem::Close(Scope scope) {
  // Uncounted first, since these are the innermost; their kind was not recorded, so it cannot be
  // checked.
  if (overflow_ > 0) {
    --overflow_;
    return true;
  }
  if (depth_ == 0 || open_[depth_ - 1] != scope) {
    Log::Error("ImmediateGui: an end call without its begin");
    return false;
  }
  --depth_;
  return true;
}

}  // namespace engine
