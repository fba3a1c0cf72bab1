#pragma once
// The named areas of the navigation mesh and their travel costs. An area index is also the
// bit of that area in an area mask.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class NavigationAreas {
 public:
  // Detour's polygon flags are 16 bits wide: one bit per area.
  static constexpr int kMaxAreas = 16;
  static constexpr int kWalkable = 0;
  static constexpr int kNotWalkable = 1;
  static constexpr int kJump = 2;

  // "Walkable", "Not Walkable", "Jump", "Ladder", "BigJump"; the other slots are free.
  NavigationAreas();

  // The index of a named area, -1 for an unknown (or empty) name.
  int AreaFromName(std::string_view name) const;
  // Empty for a free or out-of-range index.
  const std::string& AreaName(int area) const;
  // 1 for an out-of-range index.
  float AreaCost(int area) const;
  // False (and a logged error) for an index outside 0..kMaxAreas-1, an empty name or a cost
  // below 1: Detour's search needs costs of at least the distance.
  bool SetArea(int area, std::string name, float cost);
  bool SetAreaCost(int area, float cost);

  // Bumped whenever a name or cost changes, so that cached query filters refresh.
  uint32_t Version() const { return version_; }

 private:
  struct Entry {
    std::string name;
    float cost = 1.0f;
  };
  std::array<Entry, kMaxAreas> entries_;
  uint32_t version_ = 1;
};

}  // namespace engine
