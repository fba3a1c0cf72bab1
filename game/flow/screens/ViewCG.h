#pragma once
// The cutscene overlay: the skip button, the stage title fading in and out, the dialog box with
// the speaker's head, name and words (each line shown for 2 s), and the scope mask.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/flow/FlowEnums.h"

class ViewCG final : public Daruvex::UI::View {
 public:
  static constexpr float kTitleFadeIn = 1.0f;
  static constexpr float kTitleHold = 3.0f;
  static constexpr float kTitleFadeOut = 2.0f;

  explicit ViewCG(int uiID);
  ~ViewCG() override;

  void Init() override;
  // Hides the dialog box, the title (back to scale 1) and the scope mask.
  void Open(bool asLastSibling) override;
  void Close() override;
  // Hides the dialog box once its line has been shown long enough.
  void OnUpdate() override;

  // Shows the line for 2 s, replacing the one shown. A speaker without a role entry (reported
  // by the flow controller) is shown without a head or a name.
  void DisplayDialog(RoleType roleType, const std::string& words);
  // Scales the title by (xScale, yScale, 1) on top of its current scale, then fades it in, holds
  // and fades it out; it stays there, transparent.
  void DisplayStageName(engine::Texture* texture, float xScale, float yScale);
  void DisplayTelescope();
  // Sends SKIP_CG.
  void OnClickSkip();

 private:
  engine::Ref<engine::ui::Button> _btnSkip;
  engine::Ref<engine::ui::RawImage> _stageName;
  engine::Ref<engine::SceneObject> _dialog;
  engine::Ref<engine::ui::RawImage> _head;
  engine::Ref<engine::ui::Text> _roleName;
  engine::Ref<engine::ui::Text> _words;
  float _wordsLife = 2.0f;
  float _wordsDisappearTimer = 0.0f;
  engine::Ref<engine::ui::RawImage> _telescope;
  engine::SequenceHandle titleSeq_;
};
