/*
 * Builds an octree over a mesh's triangles and answers sphere queries on it. The constructor sizes
 * the root cube, boxes each valid triangle and pushes it down from the root, splitting nodes on
 * the way, so that its index ends up in leaves. Queries descend the same nodes and prune those the
 * sphere misses. They collect whole leaves, so a returned triangle may itself lie outside the
 * sphere.
 */
#include "framework/motion/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/TriangleList.h"

namespace Daruvex::Mesh {

using engine::Vector3;

namespace {

// The half-size of the root cube around the mesh origin: the largest rounded-up dimension of the
// mesh-space bounds, and never less than the farthest coordinate, so that a mesh whose origin lies
// off its geometry still fits.
float RootSize(const std::vector<Vector3>& vertices) {
  if (vertices.empty()) return 0.0f;
  Vector3 min(std::numeric_limits<float>::max());
  Vector3 max = -min;
  for (const Vector3& v : vertices) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  const Vector3 size = max - min;
  const Vector3 reach = glm::max(glm::abs(min), glm::abs(max));
  float s = 0.0f;
  // With x from 2 to 5.5 the size rounds up to 4 but the reach to 6; a half-size of 4 would cut
  // the geometry off.
  for (int i = 0; i < 3; ++i) s = std::max({s, std::ceil(size[i]), std::ceil(reach[i])});
  return s;
}

int CountNodes(const TriangleTree::Node& n) {
  int count = 1;
  if (!n.IsLeaf()) {
    for (const TriangleTree::Node& c : *n.Children) count += CountNodes(c);
  }
  return count;
}

}  // namespace

// ---- Node -------------------------------------------------------------------------------------

void TriangleTree::Node::Init(const Vector3& center, const Vector3& extents) {
  Center = center;
  Extents = extents;
  Children.reset();
  Triangles.clear();
}

// A node splits only while its children keep a half-size above 0.5: 6 gives 3, 1.5 and 0.75, and
// 0.75 stays a leaf. Half-sizes do not change during insertion, so a leaf that holds triangles is
// not split by a later one.
void TriangleTree::Node::Insert(Node& n, const std::vector<Triangle>& ts, int t) {
  // Splitting comes before the test, as the tree has always been built: every child an
  // insertion visits is subdivided down to the leaf size.
  if (n.IsLeaf() && n.Extents.x * 0.5f > 0.5f) Split(n);
  if (!IntersectsTriangle(n, ts[t])) return;
  if (!n.IsLeaf()) {
    for (Node& child : *n.Children) Insert(child, ts, t);
    return;
  }
  n.Triangles.push_back(t);
}

void TriangleTree::Node::Split(Node& node) {
  // Both the children's half-size and their offset from the centre: a half-size of 4 gives centres
  // at ±2 with half-size 2.
  const Vector3 h = node.Extents * 0.5f;
  const Vector3& c = node.Center;
  node.Children = std::make_unique<std::array<Node, 8>>();
  std::array<Node, 8>& ch = *node.Children;
  ch[LEFT_TOP_FRONT].Init(c + Vector3(-h.x, h.y, h.z), h);
  ch[RIGHT_TOP_FRONT].Init(c + Vector3(h.x, h.y, h.z), h);
  ch[LEFT_TOP_BACK].Init(c + Vector3(-h.x, h.y, -h.z), h);
  ch[RIGHT_TOP_BACK].Init(c + Vector3(h.x, h.y, -h.z), h);
  ch[LEFT_BOTTOM_FRONT].Init(c + Vector3(-h.x, -h.y, h.z), h);
  ch[RIGHT_BOTTOM_FRONT].Init(c + Vector3(h.x, -h.y, h.z), h);
  ch[LEFT_BOTTOM_BACK].Init(c + Vector3(-h.x, -h.y, -h.z), h);
  ch[RIGHT_BOTTOM_BACK].Init(c + Vector3(h.x, -h.y, -h.z), h);
}

bool TriangleTree::Node::IntersectsTriangle(const Node& n, const Triangle& t) {
  const Vector3 nMin = n.Min(), nMax = n.Max(), tMin = t.Min(), tMax = t.Max();
  for (int i = 0; i < 3; ++i) {
    // Only boxes are compared, so a slanted triangle also lands in leaves its surface does not
    // touch: extra candidates, but none lost.
    if (!(nMin[i] <= tMax[i] && tMin[i] <= nMax[i])) return false;
  }
  return true;
}

bool TriangleTree::Node::IntersectsSphere(const Node& node, const Vector3& p, float radius) {
  // The offset from the box's nearest point, zero when `p` is inside. For a box of ±1 and `p` at x
  // = 3 it is 2 long, which a radius of 2 just meets.
  const Vector3 d = p - clampVector(p, node.Min(), node.Max());
  return glm::dot(d, d) <= radius * radius;
}

void TriangleTree::Node::FindClosestNodes(const Node& node, const Vector3& p, float r, std::vector<const Node*>& out) {
  if (!IntersectsSphere(node, p, r)) return;
  if (!node.Triangles.empty()) out.push_back(&node);
  if (node.IsLeaf()) return;
  for (const Node& child : *node.Children) FindClosestNodes(child, p, r, out);
}

void TriangleTree::Node::FindClosestTriangles(const Node& node, const Vector3& p, float r, std::vector<int>& out) {
  // Children lie within their parent's cube, so a miss here rules out the whole subtree.
  if (!IntersectsSphere(node, p, r)) return;
  out.insert(out.end(), node.Triangles.begin(), node.Triangles.end());
  if (node.IsLeaf()) return;
  for (const Node& child : *node.Children) FindClosestTriangles(child, p, r, out);
}

Vector3 TriangleTree::Node::clampVector(const Vector3& value, const Vector3& min, const Vector3& max) {
  return Vector3(std::clamp(value.x, min.x, max.x), std::clamp(value.y, min.y, max.y),
                 std::clamp(value.z, min.z, max.z));
}

// ---- Tree -------------------------------------------------------------------------------------

TriangleTree::TriangleTree(const engine::TriangleList& mesh)
    : TriangleCount(mesh.TriangleCount()),
      VertexCount(static_cast<int>(mesh.vertices.size())),
      Vertices(mesh.vertices),
      Size(RootSize(mesh.vertices)) {
  // Done in the body because `Root` is declared before `Size` and is therefore constructed first.
  Root.Init(Vector3(0.0f), Vector3(Size));
  Triangles.resize(static_cast<std::size_t>(TriangleCount));
  const auto vertexCount = static_cast<uint32_t>(VertexCount);
  for (int i = 0; i < TriangleCount; ++i) {
    const uint32_t* ix = &mesh.indices[3 * static_cast<std::size_t>(i)];
    // The skipped entry keeps its slot, so positions in `Triangles` still match the mesh's
    // triangle numbers; being in no leaf, it is not returned by queries.
    if (ix[0] >= vertexCount || ix[1] >= vertexCount || ix[2] >= vertexCount) continue;
    Triangle& t = Triangles[i];
    t.Index0 = static_cast<int>(ix[0]);
    t.Index1 = static_cast<int>(ix[1]);
    t.Index2 = static_cast<int>(ix[2]);
    const std::array<Vector3, 3> corners = GetTrianglePoints(i);
    const engine::Bounds box = FromPoints(corners);
    t.Center = box.center;
    t.Extents = box.extents;
    // The box must be filled in by now, since the descent tests it.
    Node::Insert(Root, Triangles, i);
  }
}

int TriangleTree::FindClosestTriangles(const Vector3& p, float r, std::vector<int>& out) const {
  out.clear();
  Node::FindClosestTriangles(Root, p, r, out);
  // A triangle across several leaves is met once per leaf.
  std::sort(out.begin(), out.end());
  // `unique` drops only adjacent repeats, hence the sort: 7, 2, 7 becomes 2, 7, 7 and then 2, 7.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return static_cast<int>(out.size());
}

int TriangleTree::FindClosestNodes(const Vector3& p, float r, std::vector<const Node*>& out) const {
  out.clear();
  Node::FindClosestNodes(Root, p, r, out);
  return static_cast<int>(out.size());
}

std::array<Vector3, 3> TriangleTree::GetTrianglePoints(int n) const {
  const Triangle& t = Triangles[static_cast<std::size_t>(n)];
  return {Vertices[t.Index0], Vertices[t.Index1], Vertices[t.Index2]};
}

engine::Bounds TriangleTree::FromPoints(std::span<const Vector3> points) {
  // Inverted start values let the first point set both bounds; an empty span would leave negative
  // extents.
  Vector3 min(std::numeric_limits<float>::max());
  Vector3 max = -min;
  for (const Vector3& p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  engine::Bounds b;
  b.center = (min + max) * 0.5f;
  b.extents = (max - min) * 0.5f;
  return b;
}

// Each split adds eight nodes: an unsplit root counts 1, a root split once 9.
int TriangleTree::NodeCount() const { return CountNodes(Root); }

}  // namespace Daruvex::Mesh
