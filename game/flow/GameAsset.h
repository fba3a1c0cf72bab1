#pragma once
// Base of the game's data assets (content/assets/NAME.json). An asset turns its lists into
// look-up tables each time it is enabled, which is when it is loaded and registered.
#include "engine/core/FieldVisitor.h"

class GameAsset : public engine::Reflected {
 public:
  // Rebuilds the tables from the lists and reports what is wrong with them.
  virtual void OnEnable() {}
};
