// Data asset documents named by path from other fields, with the asset references inside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempContent.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/DataAssetLoader.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace {

using engine::AssetRef;

// The defaults are what a document gets for fields it leaves out. The pictures are references of
// their own, so loading a badge has to load further assets.
struct Badge : engine::Reflected {
  std::string title = "none";
  int rank = 1;
  std::vector<AssetRef<engine::Sprite>> pictures;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "title", title);
    engine::VisitField(v, "rank", rank);
    engine::VisitField(v, "pictures", pictures);
  }
};

class DataAssetLoader : public ::testing::Test {
 protected:
  // The media loaders are needed as well as the one for Badge, because a badge's pictures are
  // bound through the same cache. The name given here is what a document's "type" has to match.
  DataAssetLoader() {
    cache.SetContentRoot(content.root);
    engine::MediaAssetLoaders::Register(cache);
    engine::RegisterDataAssetLoader<Badge>(cache, "Badge");
    content.WriteBytes("media/gold.png", test::PngHeader(8, 4));
  }
  test::TempContent content;
  engine::World world;
  engine::AssetCache& cache = engine::AssetCache::Of(world);
};

TEST_F(DataAssetLoader, ADocumentOfItsTypeLoadsOnceWithItsPictures) {
  content.Write("assets/Gold.json",
                R"({"type": "Badge", "fields": {"title": "Gold", "pictures": ["media/gold.png", null]}})");
  AssetRef<Badge> a("assets/Gold.json");
  AssetRef<Badge> b("assets/Gold.json");
  ASSERT_TRUE(cache.Resolve(a, "scenes/Hall.json"));
  ASSERT_TRUE(cache.Resolve(b, "scenes/Hall.json"));
  EXPECT_EQ(a.Get(), b.Get());
  EXPECT_EQ(a->title, "Gold");
  EXPECT_EQ(a->rank, 1);  // absent: the default
  // The null entry keeps its place in the list as an empty reference, so the list has two items,
  // not one.
  ASSERT_EQ(a->pictures.size(), 2u);
  ASSERT_TRUE(a->pictures[0]);
  // The width comes from the 8 by 4 header written by the fixture.
  EXPECT_EQ(a->pictures[0]->GetRect().width, 8.0f);
  EXPECT_FALSE(a->pictures[1]);
}

TEST_F(DataAssetLoader, BadDocumentsAreReportedAgainstTheirFile) {
  // `loads` separates two kinds of fault. A document that cannot be read as a Badge leaves the
  // reference empty, while a bad field or picture inside a good document is logged and the Badge
  // still loads.
  const struct {
    const char* name;
    const char* text;
    bool loads;
    const char* message;
  } cases[] = {
      {"missing", nullptr, false, "no such file"},
      {"broken", R"({"type": "Badge", )", false, "not a readable JSON file"},
      {"a list", R"([1, 2])", false, "an object with"},
      {"no type", R"({"fields": {}})", false, "names its type"},
      {"another type", R"({"type": "Medal", "fields": {}})", false, "of type 'Medal'"},
      {"a field that does not fit", R"({"type": "Badge", "fields": {"rank": "high", "title": "Tin"}})", true,
       "fields.rank"},
      {"a missing picture", R"({"type": "Badge", "fields": {"pictures": ["media/none.png"]}})", true,
       "media/none.png"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A path of its own for each case, so that a result cached for an earlier case cannot answer
    // for this one.
    const std::string path = "assets/Case" + std::to_string(n++) + ".json";
    // A null text means that no file is written, which makes the missing case.
    if (c.text != nullptr) content.Write(path, c.text);
    // Made anew in each round, so the counts below cover this case alone.
    engine::LogCapture log;
    AssetRef<Badge> ref(path);
    EXPECT_EQ(cache.Resolve(ref, "scenes/Hall.json"), c.loads) << c.name;
    EXPECT_GE(log.CountContaining(engine::LogKind::ERROR, c.message), 1) << c.name;
    if (c.loads) {
      // A fault inside a document has to name that document, not just the scene that referred to
      // it.
      EXPECT_GE(log.CountContaining(engine::LogKind::ERROR, path), 1) << c.name;
    }
  }
}

}  // namespace
