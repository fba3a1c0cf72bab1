/*
 * Feeds JSON texts to BTJsonReader and compares the outcome with engine::ReadJsonText, which
 * serves as the reference. Read returns nullopt on success and a problem text otherwise, so a
 * verdict is just whether a problem came back. Two further tests cover a type with a colour field
 * and one reader used for several records in a row.
 */
#include <gtest/gtest.h>

#include "BtTestTypes.h"
#include "engine/content/JsonFields.h"
#include "framework/ai/BTJsonReader.h"
#include "framework/ai/BTJsonRefs.h"

namespace Daruvex::AI::BT {
namespace {

using testing::ProbeImpl;

// The document reader's fast path must agree with the content reader: the same verdict, and on
// success the same field values.
class AgreesWithTheContentReader : public ::testing::TestWithParam<const char*> {};

TEST_P(AgreesWithTheContentReader, SameVerdictAndValues) {
  const std::string text = GetParam();
  // Both probes start from the same defaults, so a field that the text leaves out still compares
  // equal.
  ProbeImpl fast;
  ProbeImpl slow;
  BTJsonReader reader;
  const std::optional<std::string> problem = reader.Read(text, fast);
  BTJsonRefs refs;
  engine::JsonReadResult result;
  try {
    result = engine::ReadJsonText(text, slow, &refs);
  } catch (const std::exception& ex) {  // a number overflow escapes the content reader
    // Recording the exception as an error makes the case count as a rejected read, like one that
    // ReadJsonText reports itself.
    result.errors.push_back({"", ex.what()});
  }
  // When the verdicts differ, exactly one reader failed, and the message shows the text of that
  // one. The wording of the two is not compared.
  ASSERT_EQ(!problem.has_value(), result.Ok()) << (problem ? *problem : result.Message());
  if (result.Ok()) {
    // Written with the same refs, so a difference in the dumps comes from the field values. After
    // a rejected read the fields are not compared.
    EXPECT_EQ(engine::WriteJson(fast, &refs).dump(), engine::WriteJson(slow, &refs).dump());
  }
}

// No expected verdict is listed: a case passes when both readers accept or both reject. Raw
// strings keep the backslashes, so JSON escapes reach the parsers undecoded. Several numbers sit
// at 32-bit limits: 4294967295 is the largest unsigned value and 4294967296 one past it, while
// 2147483648 is one past the largest signed value. Cases are named by index, so inserting one in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Json, AgreesWithTheContentReader,
    ::testing::Values(
        R"({})", R"( { } )", R"({"unknown": [1, {"a": null}], "count": 4})",
        R"({"flag": true, "count": -12, "speed": 2.5e-1, "label": "a\"b\\c\/d\n\t\u00e9\ud83d\ude00", "mood": 2})",
        R"({"targetPosition": {"x": 1, "y": -2.5, "z": 1e3}, "offsets": {"offset": [1, 2, 3], "weight": 7}})",
        R"({"targetPosition": {"x": 1}})", R"({"layers": -1})", R"({"layers": 4294967295})", R"({"layers": 4294967296})",
        R"({"tags": ["a", "", "c"]})", R"({"tags": []})", R"({"tags": "a"})", R"({"tags": [1]})",
        R"({"_target": {"_dynamic": true, "value": {"instanceID": 12}, "name": "global:x"}})",
        R"({"waypoints": [{"name": "0:A"}, {"_dynamic": true, "name": "b"}], "tar": {"id": 3}})",
        R"({"count": 1e2})", R"({"count": 1.5})", R"({"count": 2147483648})", R"({"count": -2147483648})",
        R"({"count": 99999999999999999999})", R"({"count": "3"})", R"({"count": null})", R"({"speed": "fast"})",
        R"({"speed": 1e400})", R"({"flag": 1})", R"({"flag": {}})", R"({"label": 5})", R"({"mood": 1.0})",
        R"({"targetPosition": [1, 2]})", R"({"targetPosition": {"q": 1}})", R"({"targetPosition": 3})",
        R"({"offsets": 3})", R"({"count": 1, "count": 2})", R"({"count": -0})", R"({"speed": -0.0})", "",
        "[]", "3", R"({"count": 1} x)", R"({"count": 1,})", R"({"count" 1})", R"({count: 1})", R"({"count": 01})",
        R"({"count": .5})", R"({"count": 1.})", R"({"count": -})", R"({"label": "tab	inside"})",
        R"({"label": "\x"})", R"({"label": "\ud83d"})", R"({"label": "open)", R"({"flag": tru})",
        R"({"flag": nul})", R"({"a": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]})"));

class Tinted : public engine::Reflected {
 public:
  // Starts at 1 in each channel, so reading 0.5 into r proves that the colour was written.
  engine::Color color{1, 1, 1, 1};
  int count = 0;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "count", count);
    engine::VisitField(v, "color", color);
  }
};

TEST(BTJsonReader, KindsWithoutFastRulesGoThroughTheContentReader) {
  Tinted t;
  BTJsonReader reader;
  EXPECT_EQ(reader.Read(R"({"count": 3, "color": {"r": 0.5, "g": 0, "b": 0, "a": 1}})", t), std::nullopt);
  EXPECT_EQ(t.count, 3);
  EXPECT_FLOAT_EQ(t.color.r, 0.5f);
  EXPECT_NE(reader.Read(R"({"color": "purple"})", t), std::nullopt);
}

TEST(BTJsonReader, BuffersAreReusedAcrossRecords) {
  ProbeImpl a;
  ProbeImpl b;
  BTJsonReader reader;
  EXPECT_EQ(reader.Read(R"({"label": "first\nline", "tags": ["x"]})", a), std::nullopt);
  EXPECT_EQ(reader.Read(R"({"label": "second"})", b), std::nullopt);
  // The first record is checked after the second read, so reused buffers that disturbed its
  // strings would show here. The escaped newline must arrive decoded.
  EXPECT_EQ(a.label, "first\nline");
  EXPECT_EQ(a.tags, (std::vector<std::string>{"x"}));
  EXPECT_EQ(b.label, "second");
}

}  // namespace
}  // namespace Daruvex::AI::BT
