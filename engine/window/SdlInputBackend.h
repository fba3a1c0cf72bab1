#pragma once
// Input from SDL events: mouse motion (the "Mouse X"/"Mouse Y" axes and the UI's primary
// pointer), the wheel ("Mouse ScrollWheel"), buttons, keys and touches. Events are queued as
// the window pumps them and written into the state in the INPUT stage.
#include <vector>

#include <SDL_events.h>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;

namespace engine {

class SdlInputBackend final : public InputBackend {
 public:
  explicit SdlInputBackend(SDL_Window* window) : window_(window) { pending_.reserve(64); }

  // Called for every SDL event the window pumps.
  void Queue(const SDL_Event& event);
  void Update(InputState& state, World& world) override;

  // The engine's key for an SDL key; NONE for keys it has no name for.
  static KeyCode KeyOf(SDL_Keycode key);

 private:
  SDL_Window* window_;
  std::vector<SDL_Event> pending_;
};

}  // namespace engine
