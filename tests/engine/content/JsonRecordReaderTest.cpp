// Hand-written record reading: members by key, checked by the field reader's own value rules,
// problems logged as "FILE: PATH: problem".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/JsonRecordReader.h"
#include "engine/core/Log.h"

namespace {

using engine::Json;
using engine::JsonRecordReader;
using engine::LogCapture;
using engine::LogKind;

// Keeps the errors in the order they were logged, so a comparison checks wording, order and count
// at once. Entries of other kinds are left out.
std::vector<std::string> Errors(const LogCapture& log) {
  std::vector<std::string> out;
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.kind == LogKind::ERROR) out.push_back(e.text);
  }
  return out;
}

// One record of every scalar kind, for the field reader's side of the agreement below.
struct Scalars : engine::Reflected {
  // The starting values of i, f, d and s match nothing in the table below, so a refused value can
  // be told from a stored one.
  bool b = true;
  int i = 7;
  float f = 0.5f;
  double d = 0.25;
  std::string s = "keep";
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "b", b);
    engine::VisitField(v, "i", i);
    engine::VisitField(v, "f", f);
    engine::VisitField(v, "d", d);
    engine::VisitField(v, "s", s);
  }
};

// The record reader and the field reader take and refuse the same values, in the same words:
// one set of rules for every JSON record.
TEST(JsonRecordReaderTest, MembersFollowTheFieldReadersRules) {
  // Ten texts against five keys give 50 pairs. 3.0 and 2.5 part whole numbers from fractions, and
  // 1e10 is whole but larger than a 32-bit int can hold.
  const char* const values[] = {"true", "3", "3.0", "2.5", "-4", "1e10", "\"x\"", "null", "[1]", "{}"};
  for (const char* key : {"b", "i", "f", "d", "s"}) {
    for (const char* text : values) {
      SCOPED_TRACE(std::string(key) + " = " + text);
      const Json member = Json::parse(text);
      Scalars byFields;
      const engine::JsonReadResult fieldResult = engine::ReadJson(Json::object({{key, member}}), byFields);

      Scalars byHand;
      const Json record = Json::object({{key, member}});
      // A new capture for each pair, so the list compared below holds the messages of this pair
      // alone.
      LogCapture log;
      JsonRecordReader in("r.json");
      bool fits = false;
      // Each key is a single letter, so its first character picks the member, and the member's
      // type picks how Get reads the value.
      switch (*key) {
        case 'b': fits = in.Get(record, key, "rec", byHand.b); break;
        case 'i': fits = in.Get(record, key, "rec", byHand.i); break;
        case 'f': fits = in.Get(record, key, "rec", byHand.f); break;
        case 'd': fits = in.Get(record, key, "rec", byHand.d); break;
        default: fits = in.Get(record, key, "rec", byHand.s); break;
      }

      EXPECT_EQ(fits, fieldResult.Ok());
      EXPECT_EQ(in.ErrorCount(), fits ? 0 : 1);
      // Comparing whole records also shows a refused value that was partly stored, or one that
      // landed in another member.
      EXPECT_EQ(engine::WriteJson(byHand), engine::WriteJson(byFields));
      if (!fits) {
        // Must stop the test here on a mismatch, because the next check reads errors[0].
        ASSERT_EQ(fieldResult.errors.size(), 1u);
        EXPECT_EQ(Errors(log), std::vector<std::string>{"r.json: rec." + std::string(key) + ": " +
                                                        fieldResult.errors[0].message});
      }
    }
  }
}

TEST(JsonRecordReaderTest, IntegralNumbersAreIntegersAndOthersAreNot) {
  // 4.0 is whole and fits an int. 3000000000 is whole too, but exceeds 2147483647, so it fails on
  // range and not on type.
  const Json record = Json::parse(R"({"a": 4.0, "b": 4.5, "c": 3000000000, "d": -2})");
  LogCapture log;
  JsonRecordReader in("r.json");
  int a = 0, b = 1, c = 2, d = 3;
  EXPECT_TRUE(in.Get(record, "a", "", a));
  EXPECT_FALSE(in.Get(record, "b", "", b));
  EXPECT_FALSE(in.Get(record, "c", "", c));
  EXPECT_TRUE(in.Get(record, "d", "", d));
  // True means that nothing was wrong, not that a value was read. A caller that needs the member
  // has to look for it separately.
  EXPECT_TRUE(in.Get(record, "absent", "", d));  // absent keeps the value
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(d, -2);
  // With an empty parent path the place is the bare key, "b", with no leading dot.
  EXPECT_EQ(Errors(log), (std::vector<std::string>{"r.json: b: expected an integer, got number",
                                                   "r.json: c: integer out of range"}));
}

TEST(JsonRecordReaderTest, ListsObjectsAndUnknownKeysAreReportedAtTheirOwnPlace) {
  const Json doc = Json::parse(R"({"items": [{"name": "a", "colour": 1}, 5], "extra": 1, "notList": {}})");
  LogCapture log;
  JsonRecordReader in("doc.json");
  in.CheckKeys(doc, "", {"items", "notList"});
  // A missing list and a member of the wrong type both give null, but just the second logs an
  // error, as the four messages below show.
  EXPECT_EQ(in.List(doc, "absent", ""), nullptr);
  EXPECT_EQ(in.List(doc, "notList", ""), nullptr);
  const Json* items = in.List(doc, "items", "");
  ASSERT_NE(items, nullptr);
  for (std::size_t i = 0; i < items->size(); ++i) {
    // Builds the path in two steps: "" and "items" give "items", then index 0 gives "items[0]".
    const std::string at = JsonRecordReader::At(JsonRecordReader::At("", "items"), i);
    // ExpectObject logs the element 5 and returns false, so CheckKeys runs on real objects and the
    // loop goes on after a bad element.
    if (in.ExpectObject((*items)[i], at)) in.CheckKeys((*items)[i], at, {"name"});
  }
  EXPECT_EQ(in.ErrorCount(), 4);
  EXPECT_EQ(Errors(log), (std::vector<std::string>{
                             "doc.json: extra: unknown key",
                             "doc.json: notList: expected an array, got object",
                             "doc.json: items[0].colour: unknown key",
                             "doc.json: items[1]: expected an object, got integer",
                         }));
}

TEST(JsonRecordReaderTest, FieldReadProblemsAreReportedAtTheirPaths) {
  Scalars target;
  engine::JsonFieldReader fields;
  LogCapture log;
  JsonRecordReader in("doc.json");
  // The path handed to Read is already in front of each problem it returns, so Report has just the
  // file name to add.
  in.Report(fields.Read(Json::parse(R"({"i": "seven", "typo": 1})"), target, "entries[2].fields"));
  EXPECT_EQ(Errors(log), (std::vector<std::string>{"doc.json: entries[2].fields.i: expected an integer, got string",
                                                   "doc.json: entries[2].fields.typo: unknown field"}));
  // The refused string left the default in place.
  EXPECT_EQ(target.i, 7);
}

TEST(JsonRecordReaderTest, EnumeratorsAreFoundByTheirExactName) {
  enum class Mode : int { HOLD = 0, LOOP = 1 };
  constexpr std::pair<const char*, Mode> kModes[] = {{"HOLD", Mode::HOLD}, {"LOOP", Mode::LOOP}};
  EXPECT_EQ(engine::EnumByName("LOOP", kModes), Mode::LOOP);
  // Case counts, and a name that is not in the table gives no value instead of the first
  // enumerator.
  EXPECT_EQ(engine::EnumByName("loop", kModes), std::nullopt);
  EXPECT_EQ(engine::EnumByName("", kModes), std::nullopt);
}

}  // namespace
