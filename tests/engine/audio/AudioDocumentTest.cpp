/*
 * Checks that clips named in content documents reach the objects built from them. A test writes a
 * scene or data asset as JSON, has the content library build it, and then looks at the clip
 * reference, at the events noted by the audio system's recorder, and at the log. Clips are bound
 * while the document is read, so a source can start playing as soon as it is created. Problems
 * have to be reported against the document that holds the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WavBytes.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/ContentAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetRef;
using engine::AudioClip;

// A data asset holding the sounds of a screen.
struct ScreenSounds : engine::Reflected {
  // The two fields are bound in the same read, one to a file that exists and one to a file that
  // does not.
  AssetRef<AudioClip> enterSound;
  AssetRef<AudioClip> missingSound;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "enterSound", enterSound);
    engine::VisitField(v, "missingSound", missingSound);
  }
};

class AudioDocuments : public ::testing::Test {
 protected:
  // Lays out the directories first, because Write below opens files without creating their
  // folders. Types and loaders are registered here so that the tests can build documents at once.
  AudioDocuments() {
    root = fs::temp_directory_path() /
           (std::string("vorlat-audio-doc-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "media" / "ui");
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "assets");
    // 2000 samples at 8000 a second, so the clip lasts a quarter of a second.
    const auto wav = test::SilentWav16(8000, 2000);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before anything loads it.
    std::ofstream(root / "media/ui/enter.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    engine::RegisterAudioTypes(types);
    types.Register<ScreenSounds>("ScreenSounds");
    library = &world.AddSystem<engine::ContentLibrary>(world, root, types);
    engine::RegisterAudioAssetLoaders(engine::AssetCache::Of(world));
  }
  ~AudioDocuments() override { fs::remove_all(root); }

  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  fs::path root;
  engine::TypeRegistry types;
  engine::World world;
  // Points to the system owned by the world, so it is valid for as long as the world is.
  engine::ContentLibrary* library = nullptr;
};

TEST_F(AudioDocuments, ASceneSourceHasItsClipBeforeItsCreationHookAndPlaysAtOnce) {
  Write("scenes/Menu.json", R"({"objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "fields": {"clip": {"path": "media/ui/enter.wav"}, "loop": true, "volume": 0.5}}]}]})");
  engine::Scene& scene = world.CreateScene("Menu");
  // Finds the document by the name "Menu" and fills the scene made just before, which has to exist
  // first.
  ASSERT_TRUE(engine::ContentAssets::BuildScene(*library, "Menu", scene));
  auto* music = world.Find("Music");
  ASSERT_NE(music, nullptr);
  auto* source = music->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->Name(), "enter");
  // The test neither calls Play nor steps a frame. The source can be playing here just because its
  // clip was bound before its creation hook ran.
  EXPECT_TRUE(source->IsPlaying());
  // The recorder keeps what the audio system was asked to do, so loop and volume can be checked
  // without a sound device.
  const auto* played = engine::AudioSystem::Of(world).Recorder()->Last(engine::AudioEventKind::PLAY);
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->sourceName, "Music");
  EXPECT_TRUE(played->loop);
  EXPECT_FLOAT_EQ(played->volume, 0.5f);
}

TEST_F(AudioDocuments, AClipPathOutsideTheContentIsReportedOnceAgainstTheSceneFile) {
  engine::LogCapture log;
  Write("scenes/Bad.json", R"({"objects": [{"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": {"path": "../../etc/passwd"}}}]}]})");
  engine::Scene& scene = world.CreateScene("Bad");
  // Building succeeds even though one field could not be bound.
  ASSERT_TRUE(engine::ContentAssets::BuildScene(*library, "Bad", scene));
  auto* source = world.Find("Speaker")->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);  // the component stays, its clip empty
  EXPECT_FALSE(source->clip);
  // This counts all errors and the next line those that name the scene and a field. Both being 1
  // means the fault was reported once and in the right words.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Bad.json: field"), 1);
  // A source without a clip must not ask for playback when it is created.
  EXPECT_EQ(engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::PLAY), 0);
}

TEST_F(AudioDocuments, ADataAssetsClipsAreSharedAndAMissingFileIsWarnedAboutByItsAssetFile) {
  engine::LogCapture log;
  // The "length" next to the second path is the declared length, which comes into use because that
  // file does not exist.
  Write("assets/Sounds.json", R"({"type": "ScreenSounds", "fields": {
      "enterSound": {"path": "media/ui/enter.wav"},
      "missingSound": {"path": "media/ui/none.wav", "length": 2}}})");
  auto* sounds = engine::ContentAssets::DataAsset<ScreenSounds>(*library, "Sounds");
  ASSERT_NE(sounds, nullptr);
  ASSERT_TRUE(sounds->enterSound);
  // The same object as the cache gives for the path, so the data asset holds no clip of its own.
  EXPECT_EQ(sounds->enterSound.Get(), engine::AssetCache::Of(world).Load<AudioClip>("media/ui/enter.wav").get());
  ASSERT_TRUE(sounds->missingSound);
  EXPECT_TRUE(sounds->missingSound->IsSilentStandIn());
  EXPECT_FLOAT_EQ(sounds->missingSound->Length(), 2.0f);
  // The field path starts with 'fields.' because a data asset keeps its values under that key,
  // beside "type".
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "Sounds.json: field 'fields.missingSound'"), 1);
}

}  // namespace
