/*
 * Runs the engine's media loaders on small files written to a temporary content directory. Curves
 * come from JSON documents, while textures and sprites come from PNG files that consist of little
 * more than a header. Good files are checked by the values they yield, and bad ones by an empty
 * result and one matching error in the log.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using engine::AssetRef;

class MediaAssets : public ::testing::Test {
 protected:
  MediaAssets() {
    cache.SetContentRoot(content.root);
    engine::MediaAssetLoaders::Register(cache);
  }
  test::TempContent content;
  engine::World world;
  engine::AssetCache& cache = engine::AssetCache::Of(world);
};

TEST_F(MediaAssets, ACurveFileLoadsAsACurve) {
  content.Write("curves/fade.json",
                R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                             {"time": 2, "value": 2, "inTangent": 1, "outTangent": 1}]})");
  auto curve = cache.Load<engine::AnimationCurve>("curves/fade.json", "assets/AssetRole.json");
  ASSERT_NE(curve, nullptr);
  // The keys (0, 0) and (2, 2) with tangents of 1 describe a straight line, so halfway at time 1
  // the value is 1.
  EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 1.0f);
}

TEST_F(MediaAssets, ABrokenCurveFileIsAnError) {
  engine::LogCapture log;
  content.Write("curves/bad.json", R"({"keys": 3})");
  // The file is valid JSON, but its keys are a number and not a list, so the loader has to refuse
  // it by shape.
  EXPECT_EQ(cache.Load<engine::AnimationCurve>("curves/bad.json", "assets/AssetRole.json"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "assets/AssetRole.json"), 1);
}

TEST_F(MediaAssets, ATextureKeepsItsImageSizeAndASpriteSharesIt) {
  content.WriteBytes("media/ui/stamp.png", test::PngHeader(64, 32));
  AssetRef<engine::Texture> tex("media/ui/stamp.png");
  AssetRef<engine::Sprite> sprite("media/ui/stamp.png");
  ASSERT_TRUE(cache.Resolve(tex, "assets/AssetUI.json"));
  // The same path is resolved as another type. That gives a second asset, a sprite, which refers
  // to the texture already loaded and does not make its own.
  ASSERT_TRUE(cache.Resolve(sprite, "assets/AssetRole.json"));
  EXPECT_EQ(tex->Width(), 64);
  EXPECT_EQ(tex->Height(), 32);
  EXPECT_EQ(sprite->GetTexture(), tex.Get());
  // A sprite made from a whole file covers the full image, in pixels.
  EXPECT_EQ(sprite->GetRect(), engine::Rect(0.0f, 0.0f, 64.0f, 32.0f));
  // The sprite keeps its texture alive when no texture field does.
  tex = AssetRef<engine::Texture>();
  // The texture field was cleared above, so the sprite is the one holder that can keep the texture
  // from being released here.
  cache.ReleaseUnused();
  EXPECT_NE(sprite->GetTexture(), nullptr);
}

TEST_F(MediaAssets, AFileThatIsNoImageIsAnErrorAndLeavesTheFieldEmpty) {
  engine::LogCapture log;
  // The name ends in .png, so it has to be the content that gives the file away.
  content.Write("media/ui/fake.png", "GIF89a....................");
  AssetRef<engine::Texture> tex("media/ui/fake.png");
  EXPECT_FALSE(cache.Resolve(tex, "assets/AssetUI.json", "stageImg"));
  EXPECT_FALSE(tex);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "not a PNG image"), 1);
}

}  // namespace
