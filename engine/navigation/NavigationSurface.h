#pragma once
// Marks what a scene walks on: the box and mesh colliders on this object and under it, plus
// walkable boxes and triangles given by code, built into the scene's navigation mesh with the
// agent settings held here.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationBuildSettings.h"

namespace engine {

class NavigationGeometry;

class NavigationSurface final : public CopyableComponent<NavigationSurface> {
 public:
  NavigationBuildSettings settings;
  int defaultArea = 0;                 // area of collected colliders without a modifier
  bool collectChildren = true;         // also the colliders of the descendants
  uint32_t layerMask = 0xffffffffu;    // layers whose colliders are collected

  // Extra geometry in this object's local space; the mesh is rebuilt on the next query or frame.
  void AddWalkableBox(const Vector3& center, const Vector3& size, const Quaternion& rotation = QuaternionIdentity(),
                      int area = 0);
  void AddWalkableTriangles(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices, int area = 0);
  void ClearExtraGeometry();
  // Asks for the scene's mesh to be built again (after colliders changed).
  void Rebuild();

  // Appends this surface's triangles in world space.
  void CollectGeometry(NavigationGeometry& out) const;
  int SceneHandle() const { return sceneHandle_; }

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ExtraBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int area = 0;
  };
  struct ExtraMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    int area = 0;
  };
  std::vector<ExtraBox> boxes_;
  std::vector<ExtraMesh> meshes_;
  int sceneHandle_ = 0;
};

}  // namespace engine
