// The scope overlay and its range finder.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/world/Player.h"
#include "game/world/WeaponData.h"

using engine::ImmediateGui;

// The multiplier is the square root of 30 over the field of view, rounded up: 30 gives 1, 20 gives
// 2 (from 1.22) and 5 gives 3 (from 2.45). Anything wider than 30 still reads 1.
std::string Player::ZoomMultiText(float fieldOfView) {
  // A field of view of 0 or less cannot come from the zoom limits; it reads as the narrowest.
  const float fov = std::max(fieldOfView, 0.01f);
  return fmt::format("\u00d7{}", static_cast<int>(std::ceil(std::sqrt(30.0f / fov))));
}

std::string Player::DistanceText(float distance) {
  // Halves go to the even neighbour (12.5 shows 12, 13.5 shows 14), as the range finder's
  // readout always has; std::round would take them away from zero.
  return fmt::format("{}\u7c73", static_cast<long long>(std::nearbyint(distance)));
}

void Player::LayOutOverlay(const engine::Vector2& screen) {
  const float w = screen.x;
  const float h = screen.y;
  // Also the record of the size laid out for: OnGui compares it with the screen and lays out again
  // when they differ.
  _rectAimScope = engine::Rect(0.0f, 0.0f, w, h);
  const engine::Texture* dot = _aimDotTex.Get();
  _rectAimDot = engine::Rect(0.0f, 0.0f, dot != nullptr ? static_cast<float>(dot->Width()) : 0.0f,
                             dot != nullptr ? static_cast<float>(dot->Height()) : 0.0f);
  // Both labels take their size from the dot texture, so without one they shrink to nothing.
  const float labelW = 0.3f * _rectAimDot.width;
  const float labelH = 0.18f * _rectAimDot.height;
  // The labels sit diagonally around the centre, each 0.2 of its size away. On a 1000 wide screen
  // with a 500 wide dot, labelW is 150: the zoom label spans 320 to 470, the distance label starts
  // at 530. The alignments below push each text towards the centre.
  _rectZoomMulti = engine::Rect(w / 2.0f - 1.2f * labelW, h / 2.0f - 1.2f * labelH, labelW, labelH);
  _rectDist = engine::Rect(w / 2.0f + 0.2f * labelW, h / 2.0f + 0.2f * labelH, labelW, labelH);

  // Shrinks in proportion on screens narrower than the reference width and never exceeds 12.
  const int fontSize = std::min(12, static_cast<int>(std::ceil(w * 12.0f / kOverlayReferenceWidth)));
  _zoomMultiGUIStyle = engine::GuiTextStyle{};
  _zoomMultiGUIStyle.bold = true;
  _zoomMultiGUIStyle.fontSize = fontSize;
  _zoomMultiGUIStyle.textColor = engine::Color::White();
  _distGUIStyle = _zoomMultiGUIStyle;
  _zoomMultiGUIStyle.alignment = engine::GuiAlignment::LOWER_RIGHT;
  _distGUIStyle.alignment = engine::GuiAlignment::UPPER_LEFT;
}

engine::Routine Player::RangeFinder(float interval) {
  _nextRangeTime = 0.0f;
  while (!_combatFinished) {
    const float now = GetWorld().GetClock().TimeSinceSceneLoad();
    // The due time runs on while the player isn't aiming, so raising the scope after a long pause
    // measures at once. With an interval of 0.5, a measurement at 10.0 allows the next from 10.5.
    if (Aiming() && !InCG && !InBulletTime() && now >= _nextRangeTime) {
      MeasureRange();
      _nextRangeTime = now + interval;
    }
    // Awaited on every pass, measured or not; without it the loop would never yield.
    co_await engine::EndOfFrame{};
  }
}

void Player::MeasureRange() {
  const engine::Camera* cam = mainCam.Get();
  if (cam == nullptr) return;
  const engine::Transform& view = cam->GetTransform();
  const float range = weaponData != nullptr ? weaponData->range : 0.0f;
  const auto hit = engine::Physics::RayCast(view.Position(), view.Forward(), range, engine::Layers::kAllLayers);
  // A miss stores 0, so the readout drops to 0 instead of keeping the last distance.
  _distToTargetInAimScope = hit ? hit->distance : 0.0f;
}

void Player::OnGui() {
  if (_combatFinished || InBulletTime() || InCG || AttackStatus() != ::AttackStatus::AIM) return;
  const engine::Camera* cam = mainCam.Get();
  if (cam == nullptr) return;
  const engine::Vector2 screen = ImmediateGui::ScreenSize();
  // A window resized since the last layout gets the overlay laid out for its new size.
  if (screen != _rectAimScope.Size()) LayOutOverlay(screen);
  const float w = _rectAimScope.width;
  const float h = _rectAimScope.height;

  // Colour and matrix are shared drawing state, saved here because the steps below change both.
  const engine::Color oriColor = ImmediateGui::GetColor();
  const engine::Matrix4x4 oriMatrix = ImmediateGui::GetMatrix();
  ImmediateGui::SetDepth(0);
  ImmediateGui::DrawTexture(_rectAimScope, _aimScopeTex.Get(), engine::GuiScaleMode::SCALE_TO_FIT, true, 1.0f);

  ImmediateGui::SetColor(engine::Color::Red());
  if (const engine::Texture* dot = _aimDotTex.Get()) {
    _rectAimDot.x = w / 2.0f - static_cast<float>(dot->Width()) / 2.0f;
    // Half the height would centre the dot; 0.525 shifts it by a further 0.025, which is 10 units
    // for a texture 400 high.
    _rectAimDot.y = h / 2.0f - 0.525f * static_cast<float>(dot->Height());
  }
  const float scale = w / kOverlayReferenceWidth;
  // Set after the scope is drawn, whose rectangle already fills the screen; dot and labels are in
  // reference units and need it. Scaling about the centre keeps them around it: at half the
  // reference width a gap of 30 becomes 15.
  ImmediateGui::ScaleAroundPivot(engine::Vector2(scale, scale), engine::Vector2(w / 2.0f, h / 2.0f));
  ImmediateGui::DrawTexture(_rectAimDot, _aimDotTex.Get(), engine::GuiScaleMode::SCALE_TO_FIT, true, 1.0f);

  ImmediateGui::SetColor(engine::Color::White());
  ImmediateGui::Label(_rectZoomMulti, ZoomMultiText(cam->fieldOfView), _zoomMultiGUIStyle);
  ImmediateGui::Label(_rectDist, DistanceText(_distToTargetInAimScope), _distGUIStyle);

  ImmediateGui::SetColor(oriColor);
  // The scale is the overlay's own: hooks drawn after it keep the matrix they had.
  ImmediateGui::SetMatrix(oriMatrix);
}
