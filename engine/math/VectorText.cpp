/*
 * Formats a vector as parenthesised text through a fixed stack buffer, holding the number of
 * decimals within 0 to 9.
 */
#include "engine/math/VectorText.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string ToString(const Vector3& v, int decimals) {
  const int d = std::clamp(decimals, 0, 9);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.*f, %.*f, %.*f)", d, static_cast<double>(v.x), d,
                static_cast<double>(v.y), d, static_cast<double>(v.z));
  return buffer;
}

}  // namespace engine
