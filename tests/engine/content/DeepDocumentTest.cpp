// Documents nested far beyond anything real: each is reported with its file and the place inside
// it, what lies within the limits is built, and the run goes on.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestKit.h"

namespace {

// `levels` objects, each the only child of the one before: {"name": "L0", "children": [{...}]}.
std::string NestedObjects(int levels, const std::string& innermost = "") {
  // The closing part is the same text at each level, so it can be gathered in step with the
  // opening one. Two levels give {"name": "L0", "children": [{"name": "L1", "children": []}]},
  // with the innermost text placed in the last empty array.
  std::string open;
  std::string close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    close += "]}";
  }
  return open + innermost + close;
}

// Counts the given transform itself, so a leaf has depth 1. It recurses once per level and is
// meant for trees the builder has already limited.
int Depth(const engine::Transform& t) {
  int deepest = 0;
  for (int i = 0; i < t.ChildCount(); ++i) deepest = std::max(deepest, Depth(*t.GetChild(i)));
  return deepest + 1;
}

class DeepDocumentTest : public ::testing::Test {
 protected:
  // The library receives the registry while it is still empty; the types are added in the body,
  // before a test loads anything.
  DeepDocumentTest()
      : library(world.AddSystem<engine::ContentLibrary>(world, content.Root(), types)),
        loader(world.AddSystem<engine::SceneLoader>(world, library)) {
    contenttest::RegisterTestTypes(types);
  }

  // The order matters. The registry and the directory are initialised before the world's systems
  // are given them, and are destroyed after the world.
  engine::TypeRegistry types;
  contenttest::TempContent content;
  engine::World world;
  engine::ContentLibrary& library;
  engine::SceneLoader& loader;
};

// Each object adds two levels of JSON, itself and its children array, so 300 objects nest about
// 600 deep. That passes the limit of 1024 on the text and reaches the limit of 256 on objects.
TEST_F(DeepDocumentTest, ObjectsNestedTooDeepAreLeftOutWithTheirFileAndPath) {
  content.Write("build.json", R"({"scenes": ["Deep"]})");
  content.Write("scenes/Deep.json", R"({"objects": [)" + NestedObjects(300) + "]}");
  engine::LogCapture log;
  engine::Scene* scene = loader.LoadScene(0);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->RootCount(), 1);
  EXPECT_EQ(Depth(scene->GetRoot(0)->GetTransform()), engine::DocumentBuilder::kMaxObjectDepth);
  // One error covers the whole branch that was cut; the 44 objects left out are not reported one
  // by one.
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 1);
  const std::string& e = log.Entries().front().text;
  EXPECT_NE(e.find("Deep.json: objects[0].children[0].children[0]"), std::string::npos) << e;
  EXPECT_NE(e.find(".children[0]: objects nest deeper than 256 levels; this one and those under it are left out"),
            std::string::npos)
      << e;
  // The full path would repeat ".children[0]" 256 times, over 3000 characters, so the message must
  // shorten its middle. That is why the checks above look only at its start and its end.
  EXPECT_LT(e.size(), 400u);
}

// Past the limit on the text the scene is refused whole, unlike the object limit, which keeps the
// upper levels. The second scene shows that the same loader still works after a refusal.
TEST_F(DeepDocumentTest, ADocumentNestedThousandsOfLevelsIsRefusedWithItsPlace) {
  // 24,000 levels used to overflow the stack while the tree was built.
  content.Write("build.json", R"({"scenes": ["Deep", "Fine"]})");
  content.Write("scenes/Deep.json", R"({"objects": [)" + NestedObjects(24000) + "]}");
  content.Write("scenes/Fine.json", R"({"objects": [{"name": "Ground"}]})");
  engine::LogCapture log;
  EXPECT_EQ(loader.LoadScene(0), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Deep.json: line 1, column "), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, ": arrays and objects nest deeper than 1024 levels"), 1);
  EXPECT_NE(loader.LoadScene(1), nullptr);
}

TEST_F(DeepDocumentTest, TemplatesCountAtTheDepthTheyAreInstancedAt) {
  // Five templates of 60 levels, each instancing the next at its innermost object.
  for (int t = 0; t < 5; ++t) {
    // The last template instances nothing, which ends the chain at 5 x 60 = 300 levels.
    const std::string inner = t < 4 ? R"({"template": "T)" + std::to_string(t + 1) + R"("})" : "";
    content.Write("templates/T" + std::to_string(t) + ".json", R"({"root": )" + NestedObjects(60, inner) + "}");
  }
  engine::LogCapture log;
  engine::SceneObject* root = library.InstantiateTemplate("T0");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Depth(root->GetTransform()), engine::DocumentBuilder::kMaxObjectDepth);
  // The first four templates fill levels 1 to 240, so the limit of 256 falls inside the fifth. The
  // error names that file and a path counted from its own root.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "T4.json: root.children[0]"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "objects nest deeper than 256 levels"), 1);
}

TEST_F(DeepDocumentTest, ValuesNestedTooDeepAreRefusedBeforeTheyAreRead) {
  // Printing such a layer value for its error took a stack frame per level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* file;
    std::string text;
  };
  // The first case is balanced and would parse but for its depth. The second breaks the syntax at
  // its second brace, yet must be reported as too deep, so nesting has to be checked ahead of the
  // grammar.
  const Case cases[] = {
      {"scenes/Deep.json", R"({"objects": [{"name": "A", "layer": )" + deep + "}]}"},
      {"scenes/Deep.json", "{\"objects\": [\n" + std::string(2000, '{') + "]}"},
  };
  content.Write("build.json", R"({"scenes": ["Deep"]})");
  for (const Case& c : cases) {
    content.Write(c.file, c.text);
    // Both cases write the same file, so each gets its own world and library and nothing read for
    // the earlier one can be reused.
    engine::World fresh;
    auto& lib = fresh.AddSystem<engine::ContentLibrary>(fresh, content.Root(), types);
    auto& load = fresh.AddSystem<engine::SceneLoader>(fresh, lib);
    engine::LogCapture log;
    EXPECT_EQ(load.LoadScene(0), nullptr);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Deep.json: line "), 1);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, ": arrays and objects nest deeper than 1024 levels"), 1);
  }
  // Brackets inside strings are text, not nesting.
  content.Write("scenes/Deep.json", R"({"objects": [{"name": ")" + std::string(5000, '[') + R"("}]})");
  // The name holds 5000 brackets, well past the limit of 1024, so counting them would refuse the
  // scene.
  engine::World ok;
  auto& lib = ok.AddSystem<engine::ContentLibrary>(ok, content.Root(), types);
  engine::LogCapture log;
  EXPECT_NE(ok.AddSystem<engine::SceneLoader>(ok, lib).LoadScene(0), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
