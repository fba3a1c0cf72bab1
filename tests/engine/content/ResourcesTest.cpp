/*
 * Checks that resources are found by their path under the resources directory, as text or as a
 * built object, and that a path leading out of it is refused with an error. The fixture writes a
 * small content tree and adds a ContentLibrary to a World. The path rule is also tested directly
 * through ConfinedPath, which can say why it refused.
 */
#include <gtest/gtest.h>

#include "engine/platform/ConfinedPath.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestKit.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : library(world.AddSystem<engine::ContentLibrary>(world, content.Root(), types)) {
    contenttest::RegisterTestTypes(types);
    content.Write("resources/BTAssets/enemy.xml", "<BehaviorTree/>");
    // Also starts with "enemy.", so a lookup without extension that matched by prefix could return
    // the wrong file.
    content.Write("resources/BTAssets/enemy.bak.txt", "not this one");
    content.Write("resources/Prefabs/Crate.json", R"({"root": {"name": "Crate", "components": [{"type": "Marker"}]}})");
    content.Write("secret.txt", "outside");
  }

  engine::TypeRegistry types;
  contenttest::TempContent content;
  engine::World world;
  // Its initializer uses world, content and types, so it has to be declared after them.
  engine::ContentLibrary& library;
};

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
  EXPECT_EQ(library.LoadResourceText("BTAssets/enemy"), "<BehaviorTree/>");
  EXPECT_EQ(library.LoadResourceText("BTAssets/enemy.xml"), "<BehaviorTree/>");
  engine::LogCapture log;
  EXPECT_EQ(library.LoadResourceText("BTAssets/friend"), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);  // absence is the caller's to report

  engine::SceneObject* crate = library.InstantiateResource("Prefabs/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Name(), "Crate(Clone)");
  EXPECT_NE(crate->GetComponent<contenttest::Marker>(), nullptr);
}

TEST_F(ResourcesTest, PathsLeavingTheResourcesDirectoryAreRefused) {
  // Both links lie inside resources by name but lead outside, so checking the text of the path is
  // not enough.
  std::filesystem::create_symlink(content.Root() / "secret.txt", content.Root() / "resources/link.txt");
  std::filesystem::create_directory_symlink(content.Root(), content.Root() / "resources/up");
  const std::string absolute = (content.Root() / "secret.txt").string();
  const char* const refused[] = {"../secret.txt", "../secret", "BTAssets/../../secret.txt", "link.txt", "link",
                                 "up/secret.txt", "", absolute.c_str(), "/etc/passwd"};
  for (const char* path : refused) {
    // A new capture for each path. An empty path counts as refused and logs an error, unlike a
    // file that is merely absent.
    engine::LogCapture log;
    EXPECT_EQ(library.LoadResourceText(path), std::nullopt) << path;
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "refused"), 1) << path;
  }
  // Inside is fine, even through a step that comes back.
  EXPECT_TRUE(engine::ConfinedPath(content.Root() / "resources", "BTAssets/./enemy.xml"));
}

TEST(ConfinedPath, SaysWhyItRefuses) {
  std::string why;
  EXPECT_FALSE(engine::ConfinedPath("/tmp", "a/../../b", &why));
  EXPECT_EQ(why, "'..' in path");
  EXPECT_FALSE(engine::ConfinedPath("/tmp", "/tmp/x", &why));
  EXPECT_EQ(why, "absolute path");
  // The explicit length keeps the zero byte inside the view; without it the path would end at "a".
  EXPECT_FALSE(engine::ConfinedPath("/tmp", std::string_view("a\0b", 3), &why));
}

}  // namespace
