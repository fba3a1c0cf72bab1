/*
 * Forwards static queries to the default mesh of the current NavigationSystem, and area lookups
 * and edits to that system's area table. Each mesh query finds the system first, then its mesh,
 * and passes on a filter the system supplies for that mesh and mask. Without a system or a mesh
 * nothing is computed, and the caller gets a fallback that depends on the call.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {


bool Navigation::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavigationPath& path) {
  // Cleared before the mesh lookup, so that a false return for a missing mesh does not leave an
  // older path behind.
  path.Clear();
  NavigationSystem* system = NavigationSystem::Current();
  NavigationMesh* mesh = system != nullptr ? system->DefaultMesh() : nullptr;
  if (mesh == nullptr) return false;
  return mesh->CalculatePath(source, target, system->FilterFor(*mesh, areaMask), path);
}

std::optional<NavigationHit> Navigation::SamplePosition(const Vector3& position, float maxDistance, int areaMask) {
  NavigationSystem* system = NavigationSystem::Current();
  NavigationMesh* mesh = system != nullptr ? system->DefaultMesh() : nullptr;
  if (mesh == nullptr) return std::nullopt;
  return mesh->SamplePosition(position, maxDistance, system->FilterFor(*mesh, areaMask));
}

NavigationHit Navigation::Raycast(const Vector3& source, const Vector3& target, int areaMask) {
  NavigationSystem* system = NavigationSystem::Current();
  NavigationMesh* mesh = system != nullptr ? system->DefaultMesh() : nullptr;
  if (mesh == nullptr) {
    // With no mesh the walk counts as blocked at its start, so a caller does not take the answer
    // for a clear line.
    NavigationHit none;
    none.hit = true;
    none.position = source;
    return none;
  }
  return mesh->Raycast(source, target, system->FilterFor(*mesh, areaMask));
}

std::optional<NavigationHit> Navigation::FindClosestEdge(const Vector3& position, int areaMask) {
  NavigationSystem* system = NavigationSystem::Current();
  NavigationMesh* mesh = system != nullptr ? system->DefaultMesh() : nullptr;
  if (mesh == nullptr) return std::nullopt;
  return mesh->FindClosestEdge(position, system->FilterFor(*mesh, areaMask));
}

int Navigation::AreaFromName(std::string_view name) {
  NavigationSystem* system = NavigationSystem::Current();
  return system != nullptr ? system->Areas().AreaFromName(name) : -1;
}

float Navigation::AreaCost(int area) {
  NavigationSystem* system = NavigationSystem::Current();
  // Without a system every area costs 1.
  return system != nullptr ? system->Areas().AreaCost(area) : 1.0f;
}

bool Navigation::SetAreaCost(int area, float cost) {
  NavigationSystem* system = NavigationSystem::Current();
  return system != nullptr && system->Areas().SetAreaCost(area, cost);
}

bool Navigation::SetArea(int area, std::string name, float cost) {
  NavigationSystem* system = NavigationSystem::Current();
  return system != nullptr && system->Areas().SetArea(area, std::move(name), cost);
}

}  // namespace engine
