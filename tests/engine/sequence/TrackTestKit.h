#pragma once
// A world on 1/8 s frames (exact in binary) and a director that plays sequence documents given
// as text, for the tests of the stock tracks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SequenceTypes.h"

namespace sequencetest {

class TrackTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  TrackTest() {
    world.SetFrameDelta(kFrame);
    engine::RegisterSequenceTypes(types);
    director = &world.CreateObject("Director").AddComponent<engine::SequenceDirector>();
    director->playOnStart = false;
  }

  // Reads `text` as the document "test.json" and starts playing it; the next frame shows time 0.
  std::shared_ptr<engine::SequenceAsset> Play(const std::string& text) {
    std::shared_ptr<engine::SequenceAsset> asset =
        engine::SequenceAsset::FromJson(engine::Json::parse(text), "test.json", "Test", types);
    director->SetSequence(asset);
    director->Play();
    frames_ = 0;
    return asset;
  }

  // Steps until the director has evaluated sequence time `t` (a multiple of the frame): the
  // first frame after Play shows time 0, each one after it a frame later.
  void StepTo(double t) {
    const int due = static_cast<int>(t / kFrame + 0.5) + 1;
    for (; frames_ < due; ++frames_) world.Step();
  }

  engine::LogCapture log{true};
  engine::TypeRegistry types;
  engine::World world;
  engine::SequenceDirector* director = nullptr;

 private:
  int frames_ = 0;
};

}  // namespace sequencetest
