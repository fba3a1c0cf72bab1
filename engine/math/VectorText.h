#pragma once
// The text form vectors take in log lines: "(1.0, -2.5, 30.0)", a fixed number of decimals.
#include <string>

#include "engine/math/Vector.h"

namespace engine {

std::string ToString(const Vector3& v, int decimals = 1);

}  // namespace engine
