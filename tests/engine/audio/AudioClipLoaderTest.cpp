/*
 * Checks how audio clips are loaded, mostly through the asset cache and once by calling the loader
 * directly. Clips differ from other assets in what a failure does: a missing or broken file still
 * yields a clip, a silent one, so the reference is bound and the log tells what went wrong. A path
 * that leaves the content directory, or an empty one, yields no clip at all. The fixture writes
 * WAV bytes into a directory of its own and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WavBytes.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetRef;
using engine::AudioClip;

class ClipLoading : public ::testing::Test {
 protected:
  ClipLoading() {
    // The test's name is part of the directory, so tests run side by side in separate processes do
    // not delete each other's files.
    root = fs::temp_directory_path() / ("vorlat-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that was broken off may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "media" / "ui");
    cache.SetContentRoot(root);
    engine::AudioClipLoader::Register(cache);
  }
  ~ClipLoading() override { fs::remove_all(root); }

  // Creates no directories, so a path has to lie in one the constructor has made, such as
  // media/ui.
  void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(root / path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path root;
  engine::World world;
  engine::AssetCache& cache = engine::AssetCache::Of(world);
};

TEST_F(ClipLoading, AWavFileLoadsOnceAndIsSharedByEveryField) {
  // 4000 samples at 8000 a second last 0.5 s, the length expected below.
  Write("media/ui/enter.wav", test::SilentWav16(8000, 4000));
  AssetRef<AudioClip> a("media/ui/enter.wav");
  AssetRef<AudioClip> b("media/ui/enter.wav");
  EXPECT_TRUE(cache.Resolve(a, "assets/AssetUI.json", "enterStageSound"));
  EXPECT_TRUE(cache.Resolve(b, "assets/AssetUI.json", "normalButtonSound"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a.Get(), b.Get());
  // The clip is named after its file, without directory or extension.
  EXPECT_EQ(a->Name(), "enter");
  EXPECT_FLOAT_EQ(a->Length(), 0.5f);
  EXPECT_FALSE(a->IsSilentStandIn());
  EXPECT_EQ(cache.LoadedCount(), 1);
}

TEST_F(ClipLoading, AMissingFileGivesASilentClipOfTheDeclaredLengthAndAWarning) {
  engine::LogCapture log;
  AssetRef<AudioClip> ref("media/ui/gone.wav");
  // The length to give the silent clip, as there is no file to take one from.
  ref.SetDeclaredLength(1.5f);
  // True although the file is missing, because the reference is bound to the silent clip. That is
  // also why the log holds a warning and no error.
  EXPECT_TRUE(cache.Resolve(ref, "assets/AssetUI.json", "successSound"));
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->IsSilentStandIn());
  EXPECT_FLOAT_EQ(ref->Length(), 1.5f);
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "media/ui/gone.wav"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(ClipLoading, ABrokenFileIsAnErrorNamingTheReferringFileAndStillPlaysSilence) {
  engine::LogCapture log;
  // Begins with the right four letters and then breaks off, so the file is recognised but cannot
  // be decoded.
  Write("media/ui/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  AssetRef<AudioClip> ref("media/ui/broken.wav");
  EXPECT_TRUE(cache.Resolve(ref, "scenes/MainMenu.json", "UIFacade.AudioSource.clip"));
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->IsSilentStandIn());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "scenes/MainMenu.json"), 1);
}

TEST_F(ClipLoading, PathsThatLeaveTheContentDirectoryAreRefused) {
  engine::LogCapture log;
  fs::create_directories(root.parent_path() / "outside");
  for (const char* path : {"../outside/x.wav", "/etc/passwd", "media/../../x.wav"}) {
    AssetRef<AudioClip> ref(path);
    // A file that was merely missing would give a silent clip and true. The false result and the
    // empty field show that the path itself was refused.
    EXPECT_FALSE(cache.Resolve(ref, "assets/AssetUI.json", "clip")) << path;
    EXPECT_FALSE(ref) << path;
  }
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "assets/AssetUI.json"), 3);
}

TEST_F(ClipLoading, AnEmptyPathLeavesTheFieldEmptyWithoutAWord) {
  engine::LogCapture log;
  // Made without a path, which means that no clip is wanted and is not a fault.
  AssetRef<AudioClip> ref;
  EXPECT_FALSE(cache.Resolve(ref, "assets/AssetUI.json"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST(ClipLoader, LoadsAFileDirectlyAndWarnsWhenItIsMissing) {
  engine::LogCapture log;
  // Works without a world or a cache. The path is taken as it is, with no content root, and the
  // second argument is the length of the silent clip.
  auto clip = engine::AudioClipLoader::Load("/nonexistent/vorlat/shot.wav", 0.25f);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "shot");
  EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
}

}  // namespace
