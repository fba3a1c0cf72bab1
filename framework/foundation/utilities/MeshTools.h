#pragma once
// Procedural meshes and polylines: refills a mesh from arrays (ribbon trails), builds open cones
// and frustums with outside and inside surfaces (sensor volumes), and draws polylines that stop
// at the first obstacle (debug lines of sight). Reached through Instance(); writes no log lines.
//
// Cones and frustums are built in their object's local space: the axis is +z, the first ring
// lies at z = 0 and the second at z = length.
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class LineRenderer;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace Daruvex::Utilities {

class MeshTools : public Pattern::StandAloneSingleton<MeshTools> {
 public:
  MeshTools() = default;

  // ---- Meshes from arrays -----------------------------------------------------------------
  // Nothing for a missing mesh, fewer than 3 vertices or no triangles. Otherwise the mesh is
  // cleared and refilled (uvs and colours where given), with its bounds, normals and tangents
  // recalculated.
  void MakeMesh(engine::Mesh* mesh, std::span<const engine::Vector3> verts, std::span<const int> triangles,
                std::span<const engine::Vector2> uvs = {}, std::span<const engine::Color> colors = {});
  // The same on the filter's own mesh instance; nothing for a missing filter.
  void MakeMesh(engine::MeshFilter* meshFilter, std::span<const engine::Vector3> verts,
                std::span<const int> triangles, std::span<const engine::Vector2> uvs = {},
                std::span<const engine::Color> colors = {});

  // ---- Cones and open frustums (no caps) --------------------------------------------------
  // Apex at z = 0; the base at z = length, as wide as the opening angle (degrees) makes it.
  std::shared_ptr<engine::Mesh> MakeConeByAngle(float openingAngle = 30.0f, float length = 1.0f, int numVertices = 10,
                                                bool outside = true, bool inside = false);
  // Apex at z = 0; the base of `bottomRadius` at z = length.
  std::shared_ptr<engine::Mesh> MakeConeByRadius(float bottomRadius = 1.0f, float length = 1.0f, int numVertices = 10,
                                                 bool outside = true, bool inside = false);
  std::shared_ptr<engine::Mesh> MakeFrustum(int numVertices = 10, float radiusTop = 1.0f, float radiusBottom = 1.0f,
                                            float length = 1.0f, bool outside = true, bool inside = false);
  // A ring of `numVertices` at z = 0 of `radiusTop` joined to one at z = length of
  // `radiusBottom`; a radius of 0 makes that ring an apex. The outside surface comes first
  // (vertices and indices), then the inside one, wound the other way with negated normals.
  // `openingAngle` is not used. numVertices <= 0, or no surface, gives an empty mesh.
  static std::shared_ptr<engine::Mesh> MakeConeOrFrustum(int numVertices = 10, float radiusTop = 0.0f,
                                                         float radiusBottom = 1.0f, float length = 1.0f,
                                                         float openingAngle = 0.0f, bool outside = true,
                                                         bool inside = false);

  // ---- Polylines --------------------------------------------------------------------------
  // `pointCount` points (at least 2) evenly from `start` to `end`, drawn as by DrawCurve.
  void DrawLine(engine::LineRenderer& lineRenderer, const engine::Vector3& start, const engine::Vector3& end,
                int pointCount, bool checkCollision = true);
  // The points become the renderer's positions. With `checkCollision` the line ends at the first
  // obstacle (default ray-cast layers) that a segment meets: at its hit point.
  void DrawCurve(engine::LineRenderer& lineRenderer, std::span<const engine::Vector3> points,
                 bool checkCollision = true);

  // ---- Debug ------------------------------------------------------------------------------
  // A debug sphere at each vertex of the mesh of this service's own mesh filter, if it has one
  // (editor drawing: nothing shows in our builds).
  void DrawVerticles(const engine::Color& color, float radius);

 private:
  std::vector<engine::Vector3> linePoints_;  // DrawLine's points, reused
};

}  // namespace Daruvex::Utilities
