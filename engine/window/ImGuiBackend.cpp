/*
 * Turns GUI calls into ImGui calls between BeginPass and EndPass, which open and close a host
 * window inside a running ImGui frame. Rectangles go through the state's matrix and are then
 * offset by the top of origins_, a stack that windows, areas and scroll views push and pop in
 * matching pairs. Widget ids and scroll memories are matched by call order within the pass,
 * windows by id and title. Dragging spans passes: DragWindow marks the window whose body is
 * running, and later MoveWindow calls shift its rectangle until the button is released.
 */
#include "engine/window/ImGuiBackend.h"

#include <imgui.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/gui/GuiTexturePlacement.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

ImU32 ToImColor(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// A GUI rect through the state's matrix (GUI space to screen pixels; scale and offset).
Rect Placed(const Rect& r, const GuiState& state) {
  // Two opposite corners are enough for scale and offset. With scale 2 and offset 10, x 5 and
  // width 20 become 20 to 60, so width 40. Taking minimum and maximum keeps the size positive
  // under a mirroring scale.
  const Vector4 a = state.matrix * Vector4(r.x, r.y, 0.0f, 1.0f);
  const Vector4 b = state.matrix * Vector4(r.x + r.width, r.y + r.height, 0.0f, 1.0f);
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The style's colour `which` tinted by the background colour in force, pushed for what follows.
void PushTinted(ImGuiCol which, const GuiState& state) {
  // Reads the colour now in force, so a tint still pushed for the same entry is multiplied in as
  // well. Each call needs one PopStyleColor.
  const ImVec4 c = ImGui::GetStyle().Colors[which];
  const Color tint = state.backgroundColor * state.color;
  ImGui::PushStyleColor(which, ImVec4(c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a));
}

constexpr ImGuiCol kWindowColors[] = {ImGuiCol_WindowBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive};
constexpr ImGuiCol kButtonColors[] = {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive};

}  // namespace

Vector2 ImGuiBackend::ScreenSize() const {
  const ImVec2 s = ImGui::GetIO().DisplaySize;
  return Vector2(s.x, s.y);
}

void ImGuiBackend::BeginPass() {
  if (inPass_) return;
  inPass_ = true;
  // Ids and scroll slots count from zero in each pass, so the same sequence of calls meets the
  // same ImGui ids and memories again.
  nextId_ = 0;
  scrollCount_ = 0;
  window_ = -1;
  origins_.clear();
  // Remember sets the mark again for windows met in this pass; EndPass drops those left unmarked,
  // together with their drag state.
  for (WindowMemory& w : windows_) w.seen = false;
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##gui", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
}

void ImGuiBackend::EndPass() {
  if (!inPass_) return;
  inPass_ = false;
  ImGui::End();
  // Windows no longer drawn are forgotten.
  std::erase_if(windows_, [](const WindowMemory& w) { return !w.seen; });
  // Erasing shifts the entries, so an index taken during the pass would no longer fit.
  window_ = -1;
}

// Finds or creates the memory of a window and marks it as seen. A new entry may move the whole
// vector, so the reference holds only until the next call that adds one.
ImGuiBackend::WindowMemory& ImGuiBackend::Remember(int id, std::string_view title) {
  for (WindowMemory& w : windows_) {
    if (w.id == id && w.title == title) {
      w.seen = true;
      return w;
    }
  }
  WindowMemory& w = windows_.emplace_back();
  w.id = id;
  w.title.assign(title);
  w.seen = true;
  return w;
}

// Returns where the window should be drawn now. While dragging, the mouse movement of this frame
// is added: x 100 with a delta of 5 gives 105. The caller has to pass the result back next time,
// since only the drag flag is remembered here.
Rect ImGuiBackend::MoveWindow(int id, std::string_view title, const Rect& rect) {
  WindowMemory& w = Remember(id, title);
  if (!w.dragging) return rect;
  if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
    w.dragging = false;
    return rect;
  }
  const ImVec2 delta = ImGui::GetIO().MouseDelta;
  return Rect(rect.x + delta.x, rect.y + delta.y, rect.width, rect.height);
}

// Starts a drag of the window whose body is running; outside BeginWindow and EndWindow window_ is
// -1 and nothing happens. The movement itself begins with the next MoveWindow for that window.
void ImGuiBackend::DragWindow(const Rect& area) {
  if (window_ < 0 || static_cast<std::size_t>(window_) >= windows_.size()) return;
  // A press on the window's own free space: its buttons and scroll bars take theirs first.
  if (!ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive()) return;
  // A scroll view is a child window, so without this flag a press on free space inside one would
  // not count.
  if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) return;
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const ImVec2 corner = ImGui::GetWindowPos();
  // The area is relative to the window's corner, while ImGui gives the mouse in screen pixels.
  if (area.Contains(Vector2(mouse.x - corner.x, mouse.y - corner.y))) windows_[static_cast<std::size_t>(window_)].dragging = true;
}

void ImGuiBackend::Label(const std::optional<Rect>& given, std::string_view text, const GuiTextStyle& style,
                         const GuiState& state) {
  const ImU32 color = ToImColor(state.TextColor(style.textColor));
  ImFont* font = style.bold && bold_ != nullptr ? bold_ : ImGui::GetFont();
  // Without a rectangle the text becomes an ordinary ImGui item, which advances the cursor; with
  // one it is painted straight into the draw list and leaves the layout alone.
  if (!given) {
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    return;
  }
  const Rect placed = Placed(*given, state);
  const Rect* rect = &placed;
  const float size = style.fontSize > 0 ? static_cast<float>(style.fontSize) : ImGui::GetFontSize();
  const float wrap = style.wordWrap ? rect->width : 0.0f;
  // The huge maximum width keeps the text from being cut off; a wrap width of 0 means no wrapping.
  const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, wrap, text.data(), text.data() + text.size());
  const int a = static_cast<int>(style.alignment);
  // Alignment values count row by row, three to a row. Value 5 gives fx 1 and fy 0.5, right and
  // middle: text 80 wide in a rectangle 200 wide starts 120 from its left edge.
  const float fx = (a % 3) * 0.5f;
  const float fy = (a / 3) * 0.5f;
  const Vector2 o = Origin();
  const ImVec2 pos(o.x + rect->x + (rect->width - extent.x) * fx, o.y + rect->y + (rect->height - extent.y) * fy);
  ImGui::GetWindowDrawList()->AddText(font, size, pos, color, text.data(), text.data() + text.size(), wrap);
}

bool ImGuiBackend::Button(const std::optional<Rect>& given, std::string_view text, const GuiState& state) {
  const std::optional<Rect> rect = given ? std::optional<Rect>(Placed(*given, state)) : std::nullopt;
  // ImGui derives a button's id from its label, so two buttons with the same text would clash
  // without a number of their own.
  ImGui::PushID(nextId_++);
  ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(state.contentColor * state.color));
  for (const ImGuiCol c : kButtonColors) PushTinted(c, state);
  bool pressed = false;
  // ImGui reads the label up to a terminating zero, which a string_view need not have.
  const std::string label(text);
  if (rect) {
    const Vector2 o = Origin();
    ImGui::SetCursorScreenPos(ImVec2(o.x + rect->x, o.y + rect->y));
    pressed = ImGui::Button(label.c_str(), ImVec2(rect->width, rect->height));
  } else {
    pressed = ImGui::Button(label.c_str());
  }
  // One text colour plus the three button colours: the count must match the pushes above.
  ImGui::PopStyleColor(1 + static_cast<int>(std::size(kButtonColors)));
  ImGui::PopID();
  return pressed;
}

void ImGuiBackend::DrawTexture(const Rect& given, const Texture* texture, GuiScaleMode mode, bool, float imageAspect,
                               const GuiState& state) {
  const unsigned tex = textureOf_ ? textureOf_(texture) : 0;
  if (tex == 0) return;
  const float pictureAspect =
      texture->Height() > 0 ? static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()) : 0.0f;
  // A positive imageAspect overrides the picture's own ratio; a 200 by 100 texture otherwise
  // counts as 2. The placement returns both the screen rectangle and the part of the texture to
  // show in it.
  const GuiTexturePlacement place =
      PlaceTexture(Placed(given, state), imageAspect > 0.0f ? imageAspect : pictureAspect, mode);
  const Vector2 o = Origin();
  const ImVec2 a(o.x + place.rect.x, o.y + place.rect.y);
  const ImVec2 b(a.x + place.rect.width, a.y + place.rect.height);
  const ImVec2 uv0(place.uv.x, place.uv.y);
  const ImVec2 uv1(place.uv.x + place.uv.width, place.uv.y + place.uv.height);
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)), a, b, uv0, uv1,
                                       ToImColor(state.color));
}

void ImGuiBackend::BeginWindow(int id, const Rect& given, std::string_view title, const GuiState& state) {
  const Rect rect = Placed(given, state);
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
  // ImGui takes a size of 0 as a request to fit the contents, so the size is kept at 1 pixel or
  // more.
  ImGui::SetNextWindowSize(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
  // ImGui shows only the part before ## but makes the id from the whole name, so windows with
  // equal titles stay apart by their id.
  const std::string name = std::string(title) + "##window" + std::to_string(id);
  for (const ImGuiCol c : kWindowColors) PushTinted(c, state);
  // Moved by MoveWindow, never by ImGui itself: the caller's rectangle says where it is.
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize |
                   ImGuiWindowFlags_NoMove);
  origins_.push_back(Vector2(rect.x, rect.y));
  // Kept as an index, because a pointer would dangle once windows_ grows.
  window_ = static_cast<int>(&Remember(id, title) - windows_.data());
}

void ImGuiBackend::EndWindow() {
  if (!origins_.empty()) origins_.pop_back();
  ImGui::End();
  // The colours pushed in BeginWindow stay in force for the whole body and are taken back here.
  ImGui::PopStyleColor(static_cast<int>(std::size(kWindowColors)));
  window_ = -1;
}

void ImGuiBackend::BeginArea(const Rect& rect, const GuiState&) {
  const Vector2 o = Origin();
  // Areas nest: one at (10, 20) inside a window at (100, 50) puts its contents at (110, 70).
  origins_.push_back(Vector2(o.x + rect.x, o.y + rect.y));
}

void ImGuiBackend::EndArea() {
  if (!origins_.empty()) origins_.pop_back();
}

Vector2 ImGuiBackend::BeginScrollView(const Vector2& position, bool, bool, const GuiState&) {
  // Slots outlive the pass and are only added when a pass has more views than before; a view
  // inserted earlier in the order shifts the slots of those after it.
  if (scrollCount_ == scrolls_.size()) scrolls_.emplace_back();
  ScrollMemory& memory = scrolls_[scrollCount_++];
  ImGui::PushID(nextId_++);
  ImGui::BeginChild("##scroll", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
  // The position this view gave last comes back unless the caller moved it: then it goes there
  // (ImGui takes it on the next frame).
  Vector2 result(ImGui::GetScrollX(), ImGui::GetScrollY());
  if (position != memory.returned) {
    ImGui::SetScrollX(position.x);
    ImGui::SetScrollY(position.y);
    // ImGui still reports the old scroll in this frame. Returning the caller's position instead
    // keeps that old value from undoing the move on the next pass.
    result = position;
  }
  memory.returned = result;
  // The cursor already includes the scroll offset, so contents placed from this origin move with
  // the view.
  const ImVec2 start = ImGui::GetCursorScreenPos();
  origins_.push_back(Vector2(start.x, start.y));
  return result;
}

void ImGuiBackend::EndScrollView() {
  if (!origins_.empty()) origins_.pop_back();
  ImGui::EndChild();
  ImGui::PopID();
}

}  // namespace engine
