/*
 * Answers each static read from the input state of the current world, or with a neutral value when
 * there is no world or no input system. The system is looked up again on every call, so a change
 * of current world takes effect at the next read. The two cursor setters are the only writes, and
 * they are dropped when there is no system.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputState* State() {
  const InputSystem* s = InputSystem::Current();
  return s != nullptr ? &s->State() : nullptr;
}
InputState* MutableState() {
  InputSystem* s = InputSystem::Current();
  return s != nullptr ? &s->State() : nullptr;
}
}  // namespace

float Input::GetAxis(std::string_view name) {
  const InputState* s = State();
  return s != nullptr ? s->GetAxis(name) : 0.0f;
}
Vector2 Input::MousePosition() {
  const InputState* s = State();
  return s != nullptr ? s->MousePosition() : Vector2(0.0f, 0.0f);
}
bool Input::GetMouseButton(int b) { const InputState* s = State(); return s != nullptr && s->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { const InputState* s = State(); return s != nullptr && s->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { const InputState* s = State(); return s != nullptr && s->GetMouseButtonUp(b); }
bool Input::GetKey(KeyCode k) { const InputState* s = State(); return s != nullptr && s->GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { const InputState* s = State(); return s != nullptr && s->GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { const InputState* s = State(); return s != nullptr && s->GetKeyUp(k); }
bool Input::AnyKey() { const InputState* s = State(); return s != nullptr && s->AnyKey(); }
bool Input::AnyKeyDown() { const InputState* s = State(); return s != nullptr && s->AnyKeyDown(); }
int Input::TouchCount() { const InputState* s = State(); return s != nullptr ? s->TouchCount() : 0; }
Touch Input::GetTouch(int index) {
  const InputState* s = State();
  // Checked here because InputState::GetTouch uses at(), which throws on a bad index. The default
  // touch has phase BEGAN, so callers should test TouchCount() rather than the phase to learn
  // whether a touch exists.
  if (s == nullptr || index < 0 || index >= s->TouchCount()) return Touch{};
  return s->GetTouch(index);
}
bool Input::IsMobilePlatform() { const InputState* s = State(); return s != nullptr && s->IsMobilePlatform(); }
// The null test is reversed from the other reads: without an input system the cursor counts as
// visible.
bool Input::CursorVisible() { const InputState* s = State(); return s == nullptr || s->CursorVisible(); }
void Input::SetCursorVisible(bool visible) {
  if (InputState* s = MutableState()) s->SetCursorVisible(visible);
}
CursorLockMode Input::CursorLock() {
  const InputState* s = State();
  return s != nullptr ? s->CursorLock() : CursorLockMode::NONE;
}
void Input::SetCursorLock(CursorLockMode mode) {
  if (InputState* s = MutableState()) s->SetCursorLock(mode);
}

}  // namespace engine
