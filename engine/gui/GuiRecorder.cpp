/*
 * Turns each GUI call into a record with its final screen rectangle, and answers from queued
 * scripted input instead of a mouse. Between BeginPass and EndPass, calls fill current_ while a
 * stack of containers supplies the offset, the layout cursor and the window id of whatever is
 * drawn inside. EndPass swaps the finished pass into last_, where the GuiPass queries search it.
 * Begin and end calls must nest, because only the innermost container can be closed.
 */
#include "engine/gui/GuiRecorder.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

const char* ToString(GuiRecordKind kind) {
  switch (kind) {
    case GuiRecordKind::LABEL: return "LABEL";
    case GuiRecordKind::BUTTON: return "BUTTON";
    case GuiRecordKind::TEXTURE: return "TEXTURE";
    case GuiRecordKind::WINDOW: return "WINDOW";
    case GuiRecordKind::AREA: return "AREA";
    case GuiRecordKind::SCROLL_VIEW: return "SCROLL_VIEW";
  }
  // Reached only by a value cast from an integer that names no enumerator.
  return "UNKNOWN";
}

// The pointers refer into this pass's records and die when those are cleared or grow. A windowId
// of -1 selects labels drawn outside windows.
std::vector<const GuiRecord*> GuiPass::Labels(int windowId) const {
  std::vector<const GuiRecord*> out;
  for (const auto& r : records) {
    if (r.kind == GuiRecordKind::LABEL && (windowId == -2 || r.windowId == windowId)) out.push_back(&r);
  }
  return out;
}

const GuiRecord* GuiPass::FindLabel(std::string_view text) const {
  for (const auto& r : records) {
    if (r.kind == GuiRecordKind::LABEL && r.text == text) return &r;
  }
  return nullptr;
}

const GuiRecord* GuiPass::FindLabelContaining(std::string_view fragment) const {
  for (const auto& r : records) {
    if (r.kind == GuiRecordKind::LABEL && r.text.find(fragment) != std::string::npos) return &r;
  }
  return nullptr;
}

const GuiRecord* GuiPass::FindButton(std::string_view text) const {
  for (const auto& r : records) {
    if (r.kind == GuiRecordKind::BUTTON && r.text == text) return &r;
  }
  return nullptr;
}

// Ids may repeat under different titles; the first window opened wins.
const GuiWindowRecord* GuiPass::FindWindow(int id) const {
  for (const auto& w : windows) {
    if (w.id == id) return &w;
  }
  return nullptr;
}

int GuiPass::Count(GuiRecordKind kind) const {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [kind](const GuiRecord& r) { return r.kind == kind; }));
}

GuiRecorder::GuiRecorder() {
  current_.records.reserve(64);
  last_.records.reserve(64);
}

// Presses and drags outlive BeginPass, so an entry waits until a matching button or window turns
// up.
void GuiRecorder::PressButton(std::string text, int windowId) { presses_.push_back({std::move(text), windowId}); }
void GuiRecorder::DragWindowBy(int id, const Vector2& delta) { drags_.push_back({id, delta}); }
void GuiRecorder::ScrollTo(const Vector2& position) { scroll_ = position; }

void GuiRecorder::BeginPass() {
  current_.records.clear();
  current_.windows.clear();
  current_.frame = Time::FrameCount();
  // Drops containers left open by the last pass, including the implicit screen box, so layout
  // starts at the top again.
  containers_.clear();
}

void GuiRecorder::EndPass() {
  // Must run before the swap, while current_ is still the pass just drawn.
  draggableLastPass_.clear();
  for (const auto& w : current_.windows) {
    if (w.draggable) draggableLastPass_.push_back(w.id);
  }
  std::swap(last_, current_);
  ++passes_;
}

// Searches from the innermost container outwards, so an area or scroll view nested in a window
// still reports that window.
int GuiRecorder::CurrentWindow() const {
  for (auto it = containers_.rbegin(); it != containers_.rend(); ++it) {
    if (it->kind == GuiRecordKind::WINDOW) return it->windowId;
  }
  return -1;
}

// An explicit rect is offset by the innermost box and leaves the cursor alone; a missing one takes
// the box's full width at the cursor. Two 20-high buttons laid out in an empty screen box land at
// y 0 and y 20.
Rect GuiRecorder::Place(const std::optional<Rect>& rect, float height, bool& laidOut) {
  laidOut = !rect.has_value();
  if (rect) {
    // Positions inside a window or area are relative to it.
    if (containers_.empty()) return *rect;
    const Rect& box = containers_.back().rect;
    return Rect(box.x + rect->x, box.y + rect->y, rect->width, rect->height);
  }
  if (containers_.empty()) {
    // Layout calls outside any area stack down the whole screen.
    containers_.push_back(Container{Rect(0.0f, 0.0f, screen_.x, screen_.y), 0.0f, -1, GuiRecordKind::AREA});
  }
  Container& c = containers_.back();
  const Rect placed(c.rect.x, c.rect.y + c.cursor, c.rect.width, height);
  c.cursor += height;
  return placed;
}

// The reference is valid only until the next Add, which may reallocate the records. Containers
// must be pushed after Add, or a record would count as being inside itself.
GuiRecord& GuiRecorder::Add(GuiRecordKind kind, const Rect& rect, bool laidOut, const GuiState& state) {
  GuiRecord& r = current_.records.emplace_back();
  r.kind = kind;
  r.rect = rect;
  r.laidOut = laidOut;
  r.windowId = CurrentWindow();
  r.depth = state.depth;
  r.matrix = state.matrix;
  r.color = state.color;
  r.background = state.backgroundColor;
  return r;
}

void GuiRecorder::Label(const std::optional<Rect>& rect, std::string_view text, const GuiTextStyle& style,
                        const GuiState& state) {
  const int size = style.fontSize > 0 ? style.fontSize : GuiTextStyle::kDefaultFontSize;
  bool laidOut = false;
  // Font size 20 gives a height of 30, while size 12 gives 18 and is raised to the 20 minimum.
  const Rect placed = Place(rect, std::max(kLineHeight, size * 1.5f), laidOut);
  GuiRecord& r = Add(GuiRecordKind::LABEL, placed, laidOut, state);
  r.text.assign(text);
  r.style = style;
  // Replaces the plain tint that Add stored.
  r.color = state.TextColor(style.textColor);
}

bool GuiRecorder::Button(const std::optional<Rect>& rect, std::string_view text, const GuiState& state) {
  bool laidOut = false;
  const Rect placed = Place(rect, kLineHeight, laidOut);
  GuiRecord& r = Add(GuiRecordKind::BUTTON, placed, laidOut, state);
  r.text.assign(text);
  const int window = r.windowId;
  for (auto it = presses_.begin(); it != presses_.end(); ++it) {
    if (it->text == text && (it->windowId == -2 || it->windowId == window)) {
      // One press serves one button: of two with the same text, the first drawn takes it. The
      // erase invalidates the iterator, hence the break.
      presses_.erase(it);
      r.pressed = true;
      break;
    }
  }
  return r.pressed;
}

void GuiRecorder::DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool, float,
                              const GuiState& state) {
  bool laidOut = false;
  GuiRecord& r = Add(GuiRecordKind::TEXTURE, Place(rect, 0.0f, laidOut), false, state);
  r.texture = texture;
  r.scaleMode = mode;
}

Rect GuiRecorder::MoveWindow(int id, std::string_view, const Rect& rect) {
  Rect result = rect;
  for (auto it = drags_.begin(); it != drags_.end(); ++it) {
    if (it->id != id) continue;
    if (std::find(draggableLastPass_.begin(), draggableLastPass_.end(), id) != draggableLastPass_.end()) {
      result.x += it->delta.x;
      result.y += it->delta.y;
    }
    // The drag is used up even if the window was not draggable. The moved position is not stored,
    // so the caller must pass the returned rect next time to keep it.
    drags_.erase(it);
    break;
  }
  return result;
}

void GuiRecorder::BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) {
  const Rect result = rect;
  GuiRecord& r = Add(GuiRecordKind::WINDOW, result, false, state);
  r.text.assign(title);
  // Add ran before this window's container existed, so it stored the enclosing window or -1.
  r.windowId = id;
  current_.windows.push_back(GuiWindowRecord{id, result, std::string(title), false});
  // The body's own coordinates start below a title bar.
  containers_.push_back(Container{Rect(result.x, result.y + kLineHeight, result.width, std::max(0.0f, result.height - kLineHeight)),
                                  0.0f, id, GuiRecordKind::WINDOW});
}

void GuiRecorder::EndWindow() {
  if (!containers_.empty() && containers_.back().kind == GuiRecordKind::WINDOW) containers_.pop_back();
}

// Takes effect in the next pass, through the list EndPass builds.
void GuiRecorder::DragWindow(const Rect&) {
  const int id = CurrentWindow();
  for (auto& w : current_.windows) {
    if (w.id == id) w.draggable = true;
  }
}

void GuiRecorder::BeginArea(const Rect& rect, const GuiState& state) {
  bool laidOut = false;
  const Rect placed = Place(rect, 0.0f, laidOut);
  Add(GuiRecordKind::AREA, placed, false, state);
  containers_.push_back(Container{placed, 0.0f, CurrentWindow(), GuiRecordKind::AREA});
}

void GuiRecorder::EndArea() {
  if (!containers_.empty() && containers_.back().kind == GuiRecordKind::AREA) containers_.pop_back();
}

Vector2 GuiRecorder::BeginScrollView(const Vector2& position, bool, bool, const GuiState& state) {
  bool laidOut = false;
  Rect placed = Place(std::nullopt, 0.0f, laidOut);
  if (!containers_.empty()) {
    // The view fills what is left of its box.
    const Container& box = containers_.back();
    // In a 720-high box after one 20-high button, the view starts at y 20 and is 700 high.
    placed.height = std::max(0.0f, box.rect.YMax() - placed.y);
  }
  const Vector2 result = scroll_.value_or(position);
  // Only one view gets the scripted position; later ones return their own.
  scroll_.reset();
  Add(GuiRecordKind::SCROLL_VIEW, placed, true, state);
  // The record keeps the visible rectangle, while the container is shifted up by the scroll: a
  // view at y 20 scrolled by 50 places its first item at y -30.
  containers_.push_back(Container{Rect(placed.x, placed.y - result.y, placed.width, placed.height), 0.0f,
                                  CurrentWindow(), GuiRecordKind::SCROLL_VIEW});
  return result;
}

void GuiRecorder::EndScrollView() {
  if (!containers_.empty() && containers_.back().kind == GuiRecordKind::SCROLL_VIEW) containers_.pop_back();
}

}  // namespace engine
