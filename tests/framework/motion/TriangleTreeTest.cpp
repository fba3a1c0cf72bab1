#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/TriangleList.h"
#include "framework/motion/TriangleTree.h"
#include "tests/framework/motion/TestMeshes.h"

namespace {

using Daruvex::Mesh::TriangleTree;
using engine::Vector3;
using Node = TriangleTree::Node;

void ForEachLeaf(const Node& n, const std::function<void(const Node&)>& fn) {
  if (n.IsLeaf()) {
    fn(n);
    return;
  }
  for (const Node& c : *n.Children) ForEachLeaf(c, fn);
}

// Every valid triangle sits in at least one leaf, and only in leaves its box meets.
void ExpectEveryTriangleStored(const TriangleTree& tree) {
  std::vector<int> leavesHolding(tree.Triangles.size(), 0);
  ForEachLeaf(tree.Root, [&](const Node& leaf) {
    for (int t : leaf.Triangles) {
      EXPECT_TRUE(Node::IntersectsTriangle(leaf, tree.Triangles[t])) << "triangle " << t;
      ++leavesHolding[t];
    }
  });
  for (int t = 0; t < tree.TriangleCount; ++t) EXPECT_GT(leavesHolding[t], 0) << "triangle " << t << " is lost";
}

TEST(TriangleTree, RootCubeAndLeafSize) {
  const TriangleTree tree(*test::BoxMesh(Vector3(10.0f, 4.0f, 6.0f)));
  EXPECT_EQ(tree.TriangleCount, 12);
  EXPECT_EQ(tree.VertexCount, 8);
  EXPECT_FLOAT_EQ(tree.Size, 10.0f);
  EXPECT_EQ(tree.Root.Min(), Vector3(-10.0f));
  EXPECT_EQ(tree.Root.Max(), Vector3(10.0f));
  // Children of a node that a triangle missed are never visited, so only leaves that hold
  // triangles are sure to be small.
  int holding = 0;
  ForEachLeaf(tree.Root, [&](const Node& leaf) {
    if (leaf.Triangles.empty()) return;
    ++holding;
    EXPECT_LE(leaf.Extents.x, 1.0f);
  });
  EXPECT_GT(holding, 8);
  ExpectEveryTriangleStored(tree);
}

TEST(TriangleTree, MeshAwayFromItsOriginIsStoredWhole) {
  // Its bounds are 10 across but reach 15 from the origin: a cube of half-size 10 would miss half.
  auto mesh = test::BoxMesh(Vector3(10.0f, 2.0f, 2.0f));
  for (Vector3& v : mesh->vertices) v.x += 10.0f;
  const TriangleTree tree(*mesh);
  EXPECT_GE(tree.Size, 15.0f);
  ExpectEveryTriangleStored(tree);
}

TEST(TriangleTree, TriangleAcrossAChildBoundaryIsFoundFromEitherSide) {
  auto mesh = std::make_shared<engine::TriangleList>();
  mesh->vertices = {{-0.5f, 0.2f, 0.2f}, {0.5f, 0.2f, 0.2f}, {0.0f, 0.2f, 0.6f}, {3.5f, 3.5f, 3.5f}};
  mesh->indices = {0, 1, 2, 3, 3, 3};
  const TriangleTree tree(*mesh);
  std::vector<int> found;
  for (const Vector3& p : {Vector3(-1.5f, 0.2f, 0.3f), Vector3(1.5f, 0.2f, 0.3f)}) {
    // Radius 1.2 reaches only nodes on p's side of x = 0.
    ASSERT_EQ(tree.FindClosestTriangles(p, 1.2f, found), 1) << p.x;
    EXPECT_EQ(found[0], 0);
  }
  // Far from both: only the point-like triangle's leaf.
  ASSERT_EQ(tree.FindClosestTriangles(Vector3(3.4f), 0.2f, found), 1);
  EXPECT_EQ(found[0], 1);
  EXPECT_EQ(tree.FindClosestTriangles(Vector3(-3.0f, -3.0f, -3.0f), 0.5f, found), 0);
  std::vector<const Node*> nodes;
  EXPECT_GE(tree.FindClosestNodes(Vector3(0.0f, 0.2f, 0.3f), 0.1f, nodes), 2);
  for (const Node* n : nodes) EXPECT_FALSE(n->Triangles.empty());
}

TEST(TriangleTree, BoxAndSphereTests) {
  Node n;
  n.Init(Vector3(0.0f), Vector3(1.0f));
  const struct {
    const char* name;
    Vector3 min, max;
    bool meets;
  } boxes[] = {
      {"inside", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"touching the +x face", {1.0f, 0.0f, 0.0f}, {2.0f, 0.5f, 0.5f}, true},
      {"touching the -y face", {0.0f, -3.0f, 0.0f}, {0.5f, -1.0f, 0.5f}, true},
      {"just past +x", {1.001f, 0.0f, 0.0f}, {2.0f, 0.5f, 0.5f}, false},
      {"apart on z only", {0.0f, 0.0f, -3.0f}, {0.5f, 0.5f, -1.5f}, false},
  };
  for (const auto& b : boxes) {
    TriangleTree::Triangle t;
    t.Center = (b.min + b.max) * 0.5f;
    t.Extents = (b.max - b.min) * 0.5f;
    EXPECT_EQ(Node::IntersectsTriangle(n, t), b.meets) << b.name;
  }
  EXPECT_TRUE(Node::IntersectsSphere(n, Vector3(2.0f, 0.0f, 0.0f), 1.0f));  // touching
  EXPECT_FALSE(Node::IntersectsSphere(n, Vector3(2.0f, 2.0f, 0.0f), 1.4f));  // the corner is 1.414 away
  EXPECT_TRUE(Node::IntersectsSphere(n, Vector3(0.2f), 0.0f));
  const engine::Bounds b = TriangleTree::FromPoints(std::vector<Vector3>{{1, 2, 3}, {-1, 0, 5}, {0, 4, 4}});
  EXPECT_EQ(b.center, Vector3(0.0f, 2.0f, 4.0f));
  EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 1.0f));
}

TEST(TriangleTree, TrianglesOutsideTheVertexListAreSkipped) {
  auto mesh = std::make_shared<engine::TriangleList>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->indices = {0, 1, 9, 0, 1, 2};
  const TriangleTree tree(*mesh);
  std::vector<int> found;
  ASSERT_EQ(tree.FindClosestTriangles(Vector3(0.2f, 0.0f, 0.2f), 1.0f, found), 1);
  EXPECT_EQ(found[0], 1);
}

TEST(TriangleTree, LargeFloorStaysWithinItsMemory) {
  // Splitting before the test subdivides every child an insertion visits; a 100-unit floor of
  // 20,000 triangles must still stay a few megabytes.
  const auto floor = test::GridMesh(100, 100, 1.0f, [](float, float) { return 0.0f; });
  const TriangleTree tree(*floor);
  EXPECT_EQ(tree.TriangleCount, 20000);
  const int nodes = tree.NodeCount();
  EXPECT_LT(static_cast<std::size_t>(nodes) * sizeof(Node), 16u << 20) << nodes << " nodes";
  ExpectEveryTriangleStored(tree);
}

}  // namespace
