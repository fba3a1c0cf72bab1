/*
 * Turns SDL events into the engine's input state in two steps. Queue copies the mouse, key and
 * finger events as the window pumps them, and Update later replays them in arrival order into the
 * InputState, then empties the queue. Update converts positions to screen pixels and keys through
 * KeyOf.
 */
#include "engine/window/SdlInputBackend.h"

#include <SDL.h>

namespace engine {

KeyCode SdlInputBackend::KeyOf(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values; the cast relies on KeyCode using
  // the same numbers.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_RETURN: return KeyCode::RETURN;
    case SDLK_ESCAPE: return KeyCode::ESCAPE;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_DELETE: return KeyCode::DELETE;
    case SDLK_KP_DIVIDE: return KeyCode::KEYPAD_DIVIDE;
    case SDLK_KP_MULTIPLY: return KeyCode::KEYPAD_MULTIPLY;
    case SDLK_KP_MINUS: return KeyCode::KEYPAD_MINUS;
    case SDLK_KP_PLUS: return KeyCode::KEYPAD_PLUS;
    case SDLK_KP_ENTER: return KeyCode::KEYPAD_ENTER;
    case SDLK_UP: return KeyCode::UP_ARROW;
    case SDLK_DOWN: return KeyCode::DOWN_ARROW;
    case SDLK_RIGHT: return KeyCode::RIGHT_ARROW;
    case SDLK_LEFT: return KeyCode::LEFT_ARROW;
    case SDLK_RSHIFT: return KeyCode::RIGHT_SHIFT;
    case SDLK_LSHIFT: return KeyCode::LEFT_SHIFT;
    case SDLK_RCTRL: return KeyCode::RIGHT_CONTROL;
    case SDLK_LCTRL: return KeyCode::LEFT_CONTROL;
    case SDLK_RALT: return KeyCode::RIGHT_ALT;
    case SDLK_LALT: return KeyCode::LEFT_ALT;
    default: break;
  }
  // Relies on F1 to F12 being consecutive in both enums: F3 is F1 + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  return KeyCode::NONE;
}

void SdlInputBackend::Queue(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      pending_.push_back(event);
      break;
    default:
      break;
  }
}

void SdlInputBackend::Update(InputState& state, World&) {
  int w = 0;
  int h = 0;
  int pw = 0;
  int ph = 0;
  // Without a window the sizes stay 0 and both scales below fall back to 1.
  if (window_ != nullptr) {
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
  }
  // Mouse events come in window points, the screen is in drawable pixels (more on high-density
  // displays); screen pixels count from the bottom-left corner, SDL's from the top-left.
  const float sx = w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
  // For a window of 800x600 points with 1600x1200 pixels both scales are 2, and the point (10, 20)
  // becomes (20, 1159), as 1200 - 1 - 40 = 1159.
  const float sy = h > 0 && ph > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
  auto toScreen = [=](float x, float y) {
    return Vector2(x * sx, static_cast<float>(ph > 0 ? ph : h) - 1.0f - y * sy);
  };
  for (const SDL_Event& e : pending_) {
    switch (e.type) {
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as fingers too
        state.SetMousePosition(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // SDL numbers left, middle, right; the engine left, right, middle.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        // The position goes in before the button, so a press lands where it happened. Buttons
        // other than these three still move the pointer.
        state.SetMousePosition(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        if (button >= 0) state.SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL:
        // A flipped wheel reports its values with the opposite sign; negating them gives both
        // settings the same direction.
        state.AddScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat sends more key-downs for a key already held; only the real press and release
        // count.
        if (e.key.repeat != 0) break;
        const KeyCode key = KeyOf(e.key.keysym.sym);
        if (key != KeyCode::NONE) state.SetKey(key, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                                 : e.type == SDL_FINGERUP ? TouchPhase::ENDED : TouchPhase::MOVED;
        // The mask drops the high bits of SDL's 64-bit id so that it fits a non-negative int.
        // Finger positions run from 0 to 1 across the window, so they are scaled to window points
        // before toScreen makes them pixels.
        state.SetTouch(static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF), phase,
                       toScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)));
        break;
      }
      default:
        break;
    }
  }
  // Each event is applied once; clearing keeps the vector's storage for the next frame.
  pending_.clear();
}

}  // namespace engine
