// Bone clip documents: what is read and sampled, and how broken parts are reported and left out.
#include <gtest/gtest.h>

#include "engine/animation/BoneClipReader.h"
#include "engine/core/Log.h"

namespace {

using engine::BoneBit;
using engine::HumanBone;
using engine::Json;

// Test data with no length field: the arm's last key is at 0.5 and the hips' at 0.8, so the length
// has to be the largest key time over all curves. The hips key y alone, and the arm's z has a
// single key, which holds 10 at any time.
constexpr const char* kWave = R"({"name": "Wave", "bones": [
  {"bone": "RightUpperArm", "rotation": {"x": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": -120}]},
                                         "z": {"keys": [{"time": 0, "value": 10}]}}},
  {"bone": "Hips", "position": {"y": {"keys": [{"time": 0, "value": 1}, {"time": 0.8, "value": 0.9}]}}}]})";

TEST(BoneClipReaderTest, ReadsBonesAndSamplesThemOverTheRestPose) {
  engine::LogCapture log;
  auto clip = engine::ReadBoneClip(Json::parse(kWave), "Clips/Wave.json", "File");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
  EXPECT_EQ(clip->name, "Wave");
  EXPECT_FLOAT_EQ(clip->Length(), 0.8f);  // the last key of any curve
  EXPECT_EQ(clip->AnimatedBones(), BoneBit(HumanBone::RIGHT_UPPER_ARM) | BoneBit(HumanBone::HIPS));

  // The hips get a rest pose that differs from zero on each position axis and in rotation, so a
  // value kept from the rest pose cannot be mistaken for one left at its default.
  engine::HumanPose rest{};
  const int hips = static_cast<int>(HumanBone::HIPS);
  const int arm = static_cast<int>(HumanBone::RIGHT_UPPER_ARM);
  rest[hips].position = engine::Vector3(0.1f, 1.0f, 0.2f);
  rest[hips].rotation = engine::Euler(0.0f, 90.0f, 0.0f);
  engine::HumanPose out{};
  // Time 0.5 is the arm's last x key, so its rotation is exact. The hips' y lies between keys of 1
  // and 0.9, so it is checked as below 1 without fixing the interpolation. The returned set names
  // the bones written.
  EXPECT_EQ(clip->Sample(0.5f, rest, out), clip->AnimatedBones());
  // Unkeyed position axes and a bone without rotation keys keep the rest pose; unkeyed rotation
  // axes of a keyed rotation are 0.
  EXPECT_FLOAT_EQ(out[hips].position.x, 0.1f);
  EXPECT_FLOAT_EQ(out[hips].position.z, 0.2f);
  EXPECT_LT(out[hips].position.y, 1.0f);
  EXPECT_LT(engine::Angle(out[hips].rotation, rest[hips].rotation), 0.1f);
  EXPECT_LT(engine::Angle(out[arm].rotation, engine::Euler(-120.0f, 0.0f, 10.0f)), 0.1f);
  EXPECT_EQ(out[static_cast<int>(HumanBone::HEAD)].position, engine::Vector3(0.0f));  // not written

  // With no name in the document the third argument is used, whereas "Wave" above won over "File".
  // With no curves the length can come from the document alone.
  auto unnamed = engine::ReadBoneClip(Json::parse(R"({"length": 2})"), "Clips/Still.json", "Still");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->name, "Still");
  EXPECT_FLOAT_EQ(unnamed->Length(), 2.0f);
  EXPECT_EQ(unnamed->AnimatedBones(), 0u);
}

TEST(BoneClipReaderTest, BrokenPartsAreReportedWithTheirPlaceAndLeftOut) {
  // Each document holds one fault beside otherwise usable content, so one error is expected and
  // the bones still moved can be checked exactly.
  struct Case {
    const char* what;
    const char* document;
    const char* message;  // a fragment of the one error
    engine::BoneSet bones;  // what the clip still moves
  };
  // A bad entry is dropped at the smallest level: an unknown bone loses its entry, a bad axis or
  // key loses just itself. A bone listed without curves still counts as animated, which is why
  // Head stays in each set. Indices in the messages are positions in the document, counting
  // dropped entries.
  const Case cases[] = {
      {"unknown bone", R"({"bones": [{"bone": "Tail"}, {"bone": "Head"}]})",
       "Clips/Bad.json: bones[0].bone: unknown bone 'Tail'", BoneBit(HumanBone::HEAD)},
      {"a bone twice", R"({"bones": [{"bone": "Head"}, {"bone": "Head"}]})",
       "Clips/Bad.json: bones[1].bone: bone 'Head' is listed twice", BoneBit(HumanBone::HEAD)},
      {"a value of the wrong kind", R"({"bones": [{"bone": "Head", "rotation": {"x": 5}}]})",
       "Clips/Bad.json: bones[0].rotation.x", BoneBit(HumanBone::HEAD)},
      {"an unknown key", R"({"bones": [{"bone": "Head", "rotaton": {}}]})",
       "Clips/Bad.json: bones[0].rotaton: unknown field", BoneBit(HumanBone::HEAD)},
      {"a negative length", R"({"length": -1, "bones": [{"bone": "Head"}]})",
       "Clips/Bad.json: length: a length cannot be negative", BoneBit(HumanBone::HEAD)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    auto clip = engine::ReadBoneClip(Json::parse(c.document), "Clips/Bad.json", "Bad");
    ASSERT_NE(clip, nullptr);
    // The total and the matching count are both 1, so a fault must not set off a second, follow-on
    // error.
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.message), 1)
        << (log.Entries().empty() ? "no error" : log.Entries()[0].text);
    EXPECT_EQ(clip->AnimatedBones(), c.bones);
    // This reads the stored field, not Length(), so a rejected -1 must not remain in the clip.
    EXPECT_GE(clip->length, 0.0f);
  }
  // A root of the wrong kind leaves nothing to keep, so here the result is null, unlike the faults
  // inside an object above.
  engine::LogCapture log;
  EXPECT_EQ(engine::ReadBoneClip(Json::parse("[]"), "Clips/Bad.json", "Bad"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Clips/Bad.json: a bone clip must be an object, got array"), 1);
}

}  // namespace
