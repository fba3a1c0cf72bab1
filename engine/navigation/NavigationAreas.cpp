/*
 * Keeps a fixed table of area names and costs, looked up by index or by name, and checks a change
 * before storing any of it. A refused change leaves the table and the version counter as they
 * were.
 */
#include "engine/navigation/NavigationAreas.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kNoName;
}

NavigationAreas::NavigationAreas() {
  entries_[0] = {"Walkable", 1.0f};
  entries_[1] = {"Not Walkable", 1.0f};
  entries_[2] = {"Jump", 2.0f};
  entries_[3] = {"Ladder", 1.0f};
  entries_[4] = {"BigJump", 1.0f};
}

int NavigationAreas::AreaFromName(std::string_view name) const {
  // Free slots hold an empty name, so without this test an empty search would return the first of
  // them, slot 5 after construction.
  if (name.empty()) return -1;
  for (int i = 0; i < kMaxAreas; ++i) {
    if (entries_[i].name == name) return i;
  }
  return -1;
}

const std::string& NavigationAreas::AreaName(int area) const {
  if (area < 0 || area >= kMaxAreas) return kNoName;
  return entries_[area].name;
}

float NavigationAreas::AreaCost(int area) const {
  if (area < 0 || area >= kMaxAreas) return 1.0f;
  return entries_[area].cost;
}

bool NavigationAreas::SetArea(int area, std::string name, float cost) {
  if (area < 0 || area >= kMaxAreas || name.empty()) {
    Log::Error(fmt::format("Navigation area {} \"{}\" cannot be set: indices run from 0 to {} and need a name",
                           area, name, kMaxAreas - 1));
    return false;
  }
  const int other = AreaFromName(name);
  // A match on the area itself passes, so an area can be set again under its own name.
  if (other >= 0 && other != area) {
    Log::Error(fmt::format("Navigation area name \"{}\" is already area {}", name, other));
    return false;
  }
  // The cost goes first because it can still be refused; the old name then stays.
  if (!SetAreaCost(area, cost)) return false;
  entries_[area].name = std::move(name);
  ++version_;
  return true;
}

bool NavigationAreas::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= kMaxAreas || !std::isfinite(cost) || cost < 1.0f) {
    Log::Error(fmt::format("Navigation area {} cannot cost {}: costs are 1 or more", area, cost));
    return false;
  }
  entries_[area].cost = cost;
  ++version_;
  return true;
}

}  // namespace engine
