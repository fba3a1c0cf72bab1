#pragma once
// The 32 layers: names by index and index by name, and which layers collide with which.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // Empty for an unnamed layer or an index outside 0..31.
  static const std::string& NameOf(int layer);
  // -1 for an unknown name.
  static int IndexOf(std::string_view name);
  // Names a user layer (content declares them); standard layers keep their names.
  static bool SetName(int layer, std::string_view name);

  // The project's collision matrix (content declares it): bit b of CollisionMask(a) says layers a
  // and b collide; every pair does until told otherwise. A physics world takes it when it is made.
  static uint32_t CollisionMask(int layer);
  // Layer `layer` collides with exactly the layers of `mask`, both ways.
  static void SetCollisionMask(int layer, uint32_t mask);

  // Bit mask of the named layers; unknown names are left out.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
};

}  // namespace engine
