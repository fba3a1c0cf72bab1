#pragma once
// The title screen: a pulsing "press any key" prompt; the first tap of the run plays two sounds,
// shows the decal and, a moment later, asks for the stage selection.
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/View.h"

class ViewMainMenu final : public Daruvex::UI::View {
 public:
  explicit ViewMainMenu(int uiID);
  ~ViewMainMenu() override;

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;
  void OnUpdate() override;

  bool KeyPressed() const { return _keyPressed; }

 private:
  engine::Ref<engine::ui::RawImage> _pressAnyKey;
  engine::Ref<engine::ui::RawImage> _decal;
  bool _keyPressed = false;
  float _soundInterval = 0.3f;
  float _2ndSoundTimer = 0.0f;  // 0: not armed
  float _enterInterval = 2.0f;
  float _enterTimer = 0.0f;  // 0: not armed
  engine::TweenHandle pulse_;
};
