/*
 * Combines and tests touch directions as bits of an int, so one value can hold several: SIDES |
 * BELOW is 5.
 */
#pragma once
// Where a character controller's move touched something; a bit set.

namespace engine {

enum class CollisionFlags : int {
  NONE = 0,
  SIDES = 1,
  ABOVE = 2,
  BELOW = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
// One shared bit is enough, even for a combined flag; asking for NONE gives false.
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) { return (set & flag) != CollisionFlags::NONE; }

}  // namespace engine
