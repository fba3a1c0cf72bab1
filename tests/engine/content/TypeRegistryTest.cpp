/*
 * Checks the two-way link between names and reflected types. A name creates an instance, and a
 * type or an instance gives back its name. A refused registration throws and leaves the registry
 * unchanged.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/TypeRegistry.h"

namespace {

struct Node : engine::Reflected {
  int id = 7;
};
struct Leaf : Node {};
struct Other : engine::Reflected {};

TEST(TypeRegistry, CreatesByNameAndNamesInstances) {
  engine::TypeRegistry r;
  r.Register<Node>("Daruvex.AI.BT.Node");
  r.Register<Leaf>("Leaf");

  auto leaf = r.Create("Leaf");
  ASSERT_NE(leaf, nullptr);
  EXPECT_NE(dynamic_cast<Leaf*>(leaf.get()), nullptr);
  EXPECT_EQ(r.NameOf(*leaf), "Leaf");
  EXPECT_EQ(r.NameOf<Node>(), "Daruvex.AI.BT.Node");
  EXPECT_TRUE(r.Contains("Daruvex.AI.BT.Node"));

  // Exact text only: no suffix or case matching.
  EXPECT_EQ(r.Create("Node"), nullptr);
  EXPECT_EQ(r.Create("leaf"), nullptr);
  // An unregistered type yields an empty optional, not an exception.
  EXPECT_FALSE(r.NameOf(Other{}).has_value());

  EXPECT_NE(r.CreateAs<Node>("Leaf"), nullptr);
  // Leaf derives from Node but not from Other, so this typed create gives null.
  EXPECT_EQ(r.CreateAs<Other>("Leaf"), nullptr);
}

TEST(TypeRegistry, DuplicatesAreProgrammingErrors) {
  engine::TypeRegistry r;
  r.Register<Node>("Node");
  EXPECT_THROW(r.Register<Leaf>("Node"), std::logic_error);
  // Node already has a name, and a second one is refused even though that name is free.
  EXPECT_THROW(r.Register<Node>("NodeAgain"), std::logic_error);
  EXPECT_THROW(r.Register<Other>(""), std::logic_error);
  // The failed calls left the registry as it was.
  EXPECT_EQ(r.Names(), std::vector<std::string>{"Node"});
  EXPECT_FALSE(r.Contains("NodeAgain"));
}

}  // namespace
