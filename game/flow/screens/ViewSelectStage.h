#pragma once
// The stage selection over the saved progress: the selected stage's name, picture and typed
// description, a lock over stages not yet unlocked, and Last, Next, Hint, Enter and Exit.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

class ViewSelectStage final : public Daruvex::UI::View {
 public:
  static constexpr float kTypingDelay = 0.2f;

  explicit ViewSelectStage(int uiID);
  ~ViewSelectStage() override;

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;

  // Shows the selected stage and which buttons apply to it.
  void Display();
  // Types the description from empty, after a short pause; the escapes backslash-n,
  // backslash-u3000 and backslash-u00a0 become their characters.
  void PrintStageDesc(const std::string& words);

  void OnClickLast();
  void OnClickNext();
  void OnClickHint();
  void OnClickEnter();
  void OnClickExit();

  // The description as typed in full, and how long typing it takes (without the pause).
  static std::string ExpandEscapes(const std::string& words);
  // UTF-16 code units of UTF-8 text: the unit the typing time is counted in.
  static int Utf16Length(const std::string& text);
  float TypingDuration(const std::string& expanded) const { return Utf16Length(expanded) * _oneWordTime; }
  const engine::SequenceHandle& DescSequence() const { return _seq; }

 private:
  engine::Ref<engine::ui::Button> _btnLast;
  engine::Ref<engine::ui::Button> _btnNext;
  engine::Ref<engine::SceneObject> _lock;
  engine::Ref<engine::ui::Button> _btnHint;
  engine::Ref<engine::ui::Button> _btnEnter;
  engine::Ref<engine::ui::Button> _btnExit;
  engine::Ref<engine::ui::Text> _stageName;
  engine::Ref<engine::ui::Text> _stageDesc;
  engine::Ref<engine::ui::RawImage> _stageImg;
  float _oneWordTime = 0.1f;  // seconds per UTF-16 unit
  engine::SequenceHandle _seq;
};
