/*
 * Generates the built-in shapes in code and wraps them in meshes and scene objects. Builder
 * gathers positions, uvs and triangle indices; CreatePrimitiveMesh chooses the helper calls for a
 * shape, hands the finished lists to a new Mesh and then has normals, tangents and bounds
 * recalculated. A triangle (p, q, r) faces cross(q - p, r - p), and the helpers order their
 * indices by that rule. CreatePrimitiveObject puts such a mesh on a new object together with a
 * material of its own.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// PrimitiveTypeFromName compares against these spellings and new meshes take them as names, so
// changing one also changes which names are accepted. A value outside the enum gives "?".
const char* ToString(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::SPHERE: return "Sphere";
    case PrimitiveType::CAPSULE: return "Capsule";
    case PrimitiveType::CYLINDER: return "Cylinder";
    case PrimitiveType::CUBE: return "Cube";
    case PrimitiveType::PLANE: return "Plane";
    case PrimitiveType::QUAD: return "Quad";
  }
  return "?";
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
  // The list is written by hand: a type added to the enum is not found by name until it is added
  // here too. The match is exact, so "cube" finds nothing.
  for (PrimitiveType t : {PrimitiveType::SPHERE, PrimitiveType::CAPSULE, PrimitiveType::CYLINDER, PrimitiveType::CUBE,
                          PrimitiveType::PLANE, PrimitiveType::QUAD}) {
    if (name == ToString(t)) return t;
  }
  return std::nullopt;
}

namespace {

// Index i in `t` stands for both v[i] and uv[i], so the two lists must grow together; adding
// vertices through Add keeps them in step. The helpers only append, so one shape can be put
// together from several calls.
struct Builder {
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> t;

  int Add(const Vector3& p, const Vector2& u) {
    v.push_back(p);
    uv.push_back(u);
    return static_cast<int>(v.size()) - 1;
  }
  // A face of centre c spanned by ±a and ±b, facing cross(b, a).
  void Quad(const Vector3& c, const Vector3& a, const Vector3& b) {
    // Four new vertices per face: a cube gets 24, not 8, so that its faces share no vertex and
    // each corner can have separate uvs and normals on the three faces that meet there.
    const int p0 = Add(c - a - b, {0, 0});
    const int p1 = Add(c - a + b, {0, 1});
    const int p2 = Add(c + a - b, {1, 0});
    const int p3 = Add(c + a + b, {1, 1});
    t.insert(t.end(), {p0, p1, p2, p2, p1, p3});
  }
  // Rows of a surface of revolution around y: each row a ring at `radius` and `y`.
  void Rings(const std::vector<Vector2>& rows, int segments, float vStart, float vEnd) {
    // Indices below are offset by the vertices already present, so Rings can follow other parts.
    const int first = static_cast<int>(v.size());
    const int n = static_cast<int>(rows.size());
    for (int r = 0; r < n; ++r) {
      // One vertex more than there are segments: the last lies on the first but has u = 1 instead
      // of 0. Without it the final segment would run the texture backwards from near 1 to 0.
      for (int s = 0; s <= segments; ++s) {
        const float phi = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
        // v follows the row number, not the height. The max keeps a single row from dividing by
        // zero.
        Add(Vector3(rows[r].x * std::cos(phi), rows[r].y, rows[r].x * std::sin(phi)),
            Vector2(static_cast<float>(s) / static_cast<float>(segments),
                    vStart + (vEnd - vStart) * static_cast<float>(r) / static_cast<float>(std::max(n - 1, 1))));
      }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < n; ++r) {
      for (int s = 0; s < segments; ++s) {
        const int a = first + r * stride + s;
        const int b = a + 1;
        const int c = a + stride;
        const int d = c + 1;
        // With rows given from top to bottom, this order faces away from the axis; rows from
        // bottom to top would face inwards.
        t.insert(t.end(), {a, b, c, c, b, d});
      }
    }
  }
  // A disc at height y facing up or down.
  void Cap(float y, float radius, int segments, bool up) {
    // The rim gets its own vertices even where a ring already lies there, so the side and the cap
    // keep separate normals and uvs along the edge.
    const int centre = Add(Vector3(0, y, 0), {0.5f, 0.5f});
    const int first = static_cast<int>(v.size());
    for (int s = 0; s <= segments; ++s) {
      const float phi = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
      Add(Vector3(radius * std::cos(phi), y, radius * std::sin(phi)),
          Vector2(0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)));
    }
    for (int s = 0; s < segments; ++s) {
      if (up) {
        // The angle runs from +x towards +z, so taking s + 1 before s gives a normal along +y; the
        // other branch reverses it.
        t.insert(t.end(), {centre, first + s + 1, first + s});
      } else {
        t.insert(t.end(), {centre, first + s, first + s + 1});
      }
    }
  }
  // Turns every triangle of a shape that is convex around the origin to face outwards.
  void FaceOutwards() {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3& a = v[t[i]];
      const Vector3& b = v[t[i + 1]];
      const Vector3& c = v[t[i + 2]];
      const Vector3 n = glm::cross(b - a, c - a);
      // a + b + c is three times the triangle's centre, and only the sign of the dot product
      // matters. A triangle without area, as at a pole, gives 0 and stays as it is.
      if (glm::dot(n, a + b + c) < 0.0f) std::swap(t[i + 1], t[i + 2]);
    }
  }
};

std::vector<Vector2> SphereRows(int rings, float radius, float topOffset, float bottomOffset) {
  // Rows from the top pole to the bottom pole; a capsule splits the sphere at its equator.
  std::vector<Vector2> rows;
  for (int r = 0; r <= rings; ++r) {
    const float theta = static_cast<float>(r) / static_cast<float>(rings) * kPi;
    const float y = radius * std::cos(theta);
    // At the equator a capsule needs two rows of full radius, one for each half. With 16 rings and
    // offsets of 0.5 and -0.5, r = 8 emits y = 0.5 and then y = -0.5, and the band between them is
    // the straight side. This needs an even ring count, as an odd one has no row at the equator. A
    // sphere has equal offsets and gets 17 rows, a capsule 18.
    if (r * 2 == rings && topOffset != bottomOffset) rows.emplace_back(radius, y + topOffset);
    rows.emplace_back(radius * std::sin(theta), y + (r * 2 < rings ? topOffset : bottomOffset));
  }
  return rows;
}

}  // namespace

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
  Builder b;
  constexpr int kSegments = 24;
  switch (type) {
    case PrimitiveType::CUBE: {
      // Half the edge length. The order of the two spans differs from face to face because Quad
      // faces cross(b, a); swapping them would turn a face inwards.
      const float h = 0.5f;
      b.Quad({h, 0, 0}, {0, 0, h}, {0, h, 0});
      b.Quad({-h, 0, 0}, {0, h, 0}, {0, 0, h});
      b.Quad({0, h, 0}, {h, 0, 0}, {0, 0, h});
      b.Quad({0, -h, 0}, {0, 0, h}, {h, 0, 0});
      b.Quad({0, 0, h}, {0, h, 0}, {h, 0, 0});
      b.Quad({0, 0, -h}, {h, 0, 0}, {0, h, 0});
      break;
    }
    case PrimitiveType::QUAD:
      b.Quad({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});  // faces -z, towards a camera looking along +z
      break;
    case PrimitiveType::PLANE: {
      // 10 x 10 cells of size 1 need 11 x 11 vertices; subtracting 5 centres them on the origin.
      constexpr int n = 10;
      for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
          b.Add(Vector3(static_cast<float>(i) - 5.0f, 0.0f, static_cast<float>(j) - 5.0f),
                Vector2(static_cast<float>(i) / n, static_cast<float>(j) / n));
        }
      }
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          const int a = j * (n + 1) + i;
          // Vertices lie in rows of n + 1, so a + n + 1 is the neighbour at the next z. The first
          // cell gives (0, 11, 1) and (1, 11, 12), both facing +y.
          b.t.insert(b.t.end(), {a, a + n + 1, a + 1, a + 1, a + n + 1, a + n + 2});
        }
      }
      break;
    }
    case PrimitiveType::SPHERE:
      b.Rings(SphereRows(16, 0.5f, 0.0f, 0.0f), kSegments, 1.0f, 0.0f);
      b.FaceOutwards();
      break;
    case PrimitiveType::CAPSULE:
      // The halves move 0.5 up and down, so the capsule reaches from y = 1 to y = -1.
      b.Rings(SphereRows(16, 0.5f, 0.5f, -0.5f), kSegments, 1.0f, 0.0f);
      b.FaceOutwards();
      break;
    case PrimitiveType::CYLINDER:
      b.Rings({Vector2(0.5f, 1.0f), Vector2(0.5f, -1.0f)}, kSegments, 1.0f, 0.0f);
      b.Cap(1.0f, 0.5f, kSegments, true);
      b.Cap(-1.0f, 0.5f, kSegments, false);
      b.FaceOutwards();
      break;
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = ToString(type);
  mesh->SetVertices(b.v);
  mesh->SetUvs(b.uv);
  mesh->SetTriangles(b.t);
  // Runs after the vertices, uvs and triangles are set, since the results are derived from them.
  mesh->RecalculateNormals();
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  return mesh;
}

SceneObject& CreatePrimitiveObject(World& world, PrimitiveType type, std::string name) {
  SceneObject& object = world.CreateObject(name.empty() ? std::string(ToString(type)) : std::move(name));
  // Each call builds a new mesh and material, so changing those of one object leaves other
  // primitives alone.
  object.AddComponent<MeshFilter>().SetSharedMesh(CreatePrimitiveMesh(type));
  object.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
  return object;
}

}  // namespace engine
