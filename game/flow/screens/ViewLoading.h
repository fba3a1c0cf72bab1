#pragma once
// The loading screen: the percentage of a stage load, never reaching "100%" sooner than its
// minimum time, and the hold on the new scene released only once it does.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

class ViewLoading final : public Daruvex::UI::View {
 public:
  explicit ViewLoading(int uiID);

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;
  void OnUpdate() override;

  // The scene manager's progress and ready callbacks of the stage load.
  void OnLoading(float sceneLoadProgress) { _sceneLoadProgress = sceneLoadProgress; }
  void OnReady() { _sceneLoadProgress = 1.0f; }

  // What the screen shows for a shown fraction p (0..1), and whether it lets the scene in.
  static std::string ProgressText(float p);
  static bool IsDone(float p) { return p > 0.99f; }

 private:
  engine::Ref<engine::ui::Text> _progress;
  float _sceneLoadProgress = 0.0f;
  float _loadingStartTimer = 0.0f;
  float _minLodingTime = 2.0f;
  int shownPercent_ = -1;  // what the text shows now (100 for "100%"); -1 before the first frame
};
