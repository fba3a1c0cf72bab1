/*
 * Writes sequence documents into a temporary content folder and checks how directors find, load
 * and play them: on start, by an explicit Play or from a scene document. SetUp points CurrentLog
 * at the fixture's own log and adds a ContentLibrary over the folder. Test clips write to that
 * log, so the order of their callbacks can be compared line by line. TearDown detaches the log and
 * deletes the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/sequence/SequenceSystem.h"
#include "tests/engine/sequence/SequenceTestKit.h"

using namespace engine;
using namespace sequencetest;

namespace {

class SequenceContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClips(types);
    types.Register<SequenceDirector>("SequenceDirector");
    CurrentLog() = &log;
    root = std::filesystem::temp_directory_path() /
           ("vorlat_sequence_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sequences");
    world.AddSystem<ContentLibrary>(world, root, types);
  }
  void TearDown() override {
    // Done while log still exists, so the pointer behind CurrentLog does not outlast the fixture.
    CurrentLog() = nullptr;
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative) << text;
  }

  TypeRegistry types;
  CallLog log;
  bool stopped = false;  // before the world: listeners may run while it shuts down
  World world;
  std::filesystem::path root;
};

TEST_F(SequenceContentTest, ADirectorPlaysItsNamedDocumentOnStart) {
  Write("sequences/Open1.json", R"({"duration": 1, "tracks": [{"clips": [
      {"type": "RecordingClip", "duration": 1, "fields": {"label": "Open"}}]}]})");
  SequenceDirector& d = world.CreateObject("Cut").AddComponent<SequenceDirector>();
  // The name has no folder or extension: "Open1" stands for sequences/Open1.json.
  d.sequence = "Open1";
  world.Step();  // first frame: play on start, evaluated in the same frame
  EXPECT_TRUE(d.IsPlaying());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Open start", "Open play 0", "Open prepare 0", "Open process 0"}));
  EXPECT_DOUBLE_EQ(d.Duration(), 1.0);
  // Two directors of one document share the parsed sequence.
  EXPECT_EQ(SequenceSystem::Of(world).LoadSequence("Open1").get(), d.Sequence());
}

TEST_F(SequenceContentTest, MissingBrokenOrEscapingDocumentsAreErrorsAndNothingPlays) {
  Write("sequences/Broken.json", "{\"duration\": ");
  // This document exists and parses, so "../outside" has to fail because the name leads out of the
  // sequences folder.
  Write("outside.json", R"({"duration": 1})");
  for (const char* name : {"Missing", "Broken", "../outside"}) {
    // A new capture for each name, so each count starts at 0.
    LogCapture capture;
    SequenceDirector& d = world.CreateObject(name).AddComponent<SequenceDirector>();
    d.playOnStart = false;
    d.sequence = name;
    d.Play();
    EXPECT_FALSE(d.IsPlaying()) << name;
    EXPECT_EQ(capture.Count(LogKind::ERROR), 1) << name;
    d.Play();  // reported once per run
    EXPECT_EQ(capture.Count(LogKind::ERROR), 1) << name;
  }
}

TEST_F(SequenceContentTest, ADirectorInASceneDocumentNamesItsSequence) {
  Write("sequences/Cut.json", R"({"duration": 0.5})");
  const Json scene = Json::parse(R"({"objects": [{"name": "Cut", "components": [
      {"type": "SequenceDirector", "fields": {"sequence": "Cut", "updateMode": 1}}]}]})");
  ContentLibrary* library = world.GetSystem<ContentLibrary>();
  ASSERT_TRUE(library->BuildScene(scene, "scene.json", world.ActiveScene()));
  auto* d = world.FindObjectOfType<SequenceDirector>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->updateMode, DirectorUpdateMode::UNSCALED_TIME);
  d->stopped.AddListener([&](SequenceDirector&) { stopped = true; });
  // The 40 frames have to cover the 0.5 s sequence at the world's default frame length, which this
  // test leaves as it is.
  world.StepFrames(40);
  EXPECT_TRUE(stopped);
}

}  // namespace
