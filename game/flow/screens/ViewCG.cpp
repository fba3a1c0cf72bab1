/*
 * Shows the parts of a cutscene overlay on request, once Init has looked the elements up by path.
 * The dialog box is timed by a deadline that OnUpdate polls, whereas the title runs on a tween
 * sequence that needs no polling here. Open clears what an earlier cutscene left behind, so it
 * belongs before the display calls.
 */
#include "game/flow/screens/ViewCG.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetRole.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

namespace {

// Null when there is no data manager, when the ROLE asset is missing or of another type, or when
// the role has no entry.
const RoleData* RoleOf(RoleType roleType) {
  AssetDataMgr* data = AssetDataMgr::Instance();
  auto* roles = data != nullptr ? dynamic_cast<AssetRole*>(data->Get(AssetDataType::ROLE)) : nullptr;
  return roles != nullptr ? roles->Get(roleType) : nullptr;
}

}  // namespace

ViewCG::ViewCG(int uiID) : View(uiID) {}

ViewCG::~ViewCG() { titleSeq_.Kill(); }

void ViewCG::Init() {
  View::Init();
  engine::SceneObject* root = UIRoot();
  _btnSkip = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "BtnSkip"));
  _stageName = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "StageName"));
  _dialog = engine::Ref<engine::SceneObject>(FindElementObject(root, "Dialog"));
  _head = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "Dialog/Head"));
  _roleName = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(root, "Dialog/RoleName"));
  _words = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(root, "Dialog/Words"));
  _telescope = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "Telescope"));
  Listen(_btnSkip.Get(), this, &ViewCG::OnClickSkip);
}

void ViewCG::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  SetShown(_dialog.Get(), false);
  // The sequence stops before its title is reset. The scale must return to 1 because
  // DisplayStageName multiplies it, so that titles would otherwise build on one another.
  titleSeq_.Kill();
  if (engine::ui::RawImage* title = _stageName.Get()) {
    title->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    SetShown(&title->GetSceneObject(), false);
  }
  SetShown(ObjectOf(_telescope.Get()), false);
}

void ViewCG::Close() {
  View::Close();
  SetShown(UIRoot(), false);
  SetShown(ObjectOf(_telescope.Get()), false);
}

void ViewCG::OnUpdate() {
  engine::SceneObject* dialog = _dialog.Get();
  if (dialog != nullptr && dialog->ActiveSelf() && engine::Time::TimeSinceSceneLoad() >= _wordsDisappearTimer) {
    SetShown(dialog, false);
  }
}

void ViewCG::DisplayDialog(RoleType roleType, const std::string& words) {
  SetShown(_dialog.Get(), true);
  const RoleData* role = RoleOf(roleType);
  const engine::Sprite* head = role != nullptr ? role->head.Get() : nullptr;
  // Without a portrait the texture is cleared, or the previous speaker's head would stay beside
  // the new words.
  if (engine::ui::RawImage* picture = _head.Get()) picture->SetTexture(head != nullptr ? head->GetTexture() : nullptr);
  if (engine::ui::Text* name = _roleName.Get()) name->SetText(role != nullptr ? role->name : std::string());
  if (engine::ui::Text* text = _words.Get()) text->SetText(words);
  // Each line restarts the wait: lines at 10.0 s and 11.5 s keep the box up until 13.5 s.
  _wordsDisappearTimer = engine::Time::TimeSinceSceneLoad() + _wordsLife;
}

void ViewCG::DisplayStageName(engine::Texture* texture, float xScale, float yScale) {
  engine::ui::RawImage* title = _stageName.Get();
  if (title == nullptr) return;
  SetShown(&title->GetSceneObject(), true);
  engine::Transform& t = title->GetTransform();
  const engine::Vector3 s = t.LocalScale();
  // With factors 1.5 and 2, scale 1 becomes (1.5, 2, 1); a second such call without Open in
  // between gives (2.25, 4, 1).
  t.SetLocalScale(engine::Vector3(s.x * xScale, s.y * yScale, s.z));
  title->SetTexture(texture);
  engine::Color c = title->GetColor();
  c.a = 0.0f;
  title->SetColor(c);
  // Two sequences would pull at the same alpha, so the old one goes first. The new one lasts 1 + 3
  // + 2 = 6 s.
  titleSeq_.Kill();
  titleSeq_ = engine::Tweens::Sequence();
  titleSeq_.Append(engine::UiTweens::Fade(*title, 1.0f, kTitleFadeIn));
  titleSeq_.AppendInterval(kTitleHold);
  titleSeq_.Append(engine::UiTweens::Fade(*title, 0.0f, kTitleFadeOut));
}

void ViewCG::DisplayTelescope() { SetShown(ObjectOf(_telescope.Get()), true); }

void ViewCG::OnClickSkip() { SendUIMessage(MsgSkipCG::pool.Get()); }
