#pragma once
// Base of the components that hold a character's animator parameter ids. The ids are hashes of
// the parameter names, computed once when the holder is created.
#include "engine/core/Component.h"

class AnimParams : public engine::Component {
 public:
  ~AnimParams() override = 0;

 protected:
  AnimParams() = default;
  AnimParams(const AnimParams&) = default;
};

inline AnimParams::~AnimParams() = default;
