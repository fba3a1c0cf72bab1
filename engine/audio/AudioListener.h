#pragma once
// Where the scene's sound is heard from: the transform of the enabled listener.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public CopyableComponent<AudioListener> {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
