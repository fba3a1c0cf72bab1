#pragma once
// A cartridge case: it goes back to the bullet manager's pool at the level time `expireTimer`.
#include "engine/core/Component.h"

class Shell final : public engine::CopyableComponent<Shell> {
 public:
  float expireTimer = 0.0f;  // 0: never

  void OnFrame() override;
};
