#pragma once
// Queries on the active scene's navigation mesh (built first when it is due), and the area
// table. Area masks hold one bit per area index; kAllAreas passes every area.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/navigation/NavigationHit.h"
#include "engine/navigation/NavigationPath.h"

namespace engine {

class Navigation {
 public:
  static constexpr int kAllAreas = -1;

  // A path from the mesh point nearest `source` to `target`: COMPLETE when it gets there,
  // PARTIAL when it ends at the reachable point nearest to the target. False for no path.
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavigationPath& path);
  // The mesh point nearest `position` within `maxDistance`.
  static std::optional<NavigationHit> SamplePosition(const Vector3& position, float maxDistance, int areaMask);
  // A straight walk over the mesh surface; `hit` tells whether an edge stopped it first.
  static NavigationHit Raycast(const Vector3& source, const Vector3& target, int areaMask);
  // The boundary edge nearest `position`.
  static std::optional<NavigationHit> FindClosestEdge(const Vector3& position, int areaMask);

  // Area index by name, -1 for an unknown name.
  static int AreaFromName(std::string_view name);
  static float AreaCost(int area);
  static bool SetAreaCost(int area, float cost);
  static bool SetArea(int area, std::string name, float cost);
};

}  // namespace engine
