#pragma once
// Runs the immediate-mode GUI pass of each frame: the GUI_BEGIN stage opens it, the components'
// OnGui hooks draw through ImmediateGui, the GUI_END stage closes it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiState.h"

namespace engine {

class World;

class GuiSystem final : public WorldSystem {
 public:
  GuiSystem();
  ~GuiSystem() override;

  // The system of `world`, added with a recorder backend on first use.
  static GuiSystem& Of(World& world);
  // The system whose pass is running, or null outside a GUI pass.
  static GuiSystem* Active() { return active_; }

  uint32_t Stages() const override { return StageBit(FrameStage::GUI_BEGIN) | StageBit(FrameStage::GUI_END); }
  void RunStage(FrameStage stage, World& world) override;

  void SetBackend(std::unique_ptr<GuiBackend> backend);
  GuiBackend& Backend() { return *backend_; }
  // The recorder, when it is the backend.
  GuiRecorder* Recorder() { return dynamic_cast<GuiRecorder*>(backend_.get()); }

  GuiState& State() { return state_; }

  // A window whose body runs once every OnGui hook of the pass has run, as immediate-mode
  // windows do: changes the body makes to the caller's rectangle outlast the caller's own
  // assignment of the returned one.
  void QueueWindow(int id, const Rect& rect, std::string_view title, std::function<void(int)> body);

  // Nesting bookkeeping of windows, areas and scroll views, so a pass left unbalanced by a
  // faulty caller is closed (and reported) at its end.
  enum class Scope : int { WINDOW = 0, AREA = 1, SCROLL_VIEW = 2 };
  void Open(Scope scope);
  // False when the innermost open scope is not `scope` (nothing is closed then).
  bool Close(Scope scope);

 private:
  void EndPass();
  void RunWindows();

  struct PendingWindow {
    int id = 0;
    Rect rect;
    std::string title;
    std::function<void(int)> body;
    GuiState state;
  };

  static GuiSystem* active_;
  std::unique_ptr<GuiBackend> backend_;
  GuiState state_;
  Scope open_[32];
  int depth_ = 0;
  int overflow_ = 0;
  std::vector<PendingWindow> windows_;  // reused from pass to pass
  std::size_t windowCount_ = 0;
};

}  // namespace engine
