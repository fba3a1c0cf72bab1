/*
 * Writes reflected records to JSON and reads them back, checking the text, the values and the
 * errors. A record lists its fields once, in VisitFields, and the same list serves both directions
 * and any other visitor. Reading lays the JSON over an object that already has values, so the
 * defaults below are part of what is tested. Misfits are collected with the path of their field
 * instead of ending the read. The later groups add field kinds of their own through
 * ExtensionField.
 */
#include <gtest/gtest.h>

#include "engine/content/JsonFields.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::Json;

// Written as its number, so changing a value changes what stored JSON means.
enum class Mode : int { OFF = 0, LOW = 1, HIGH = 2 };

// The defaults are neither zero nor empty, so a field that was wrongly reset shows up in the
// tests.
struct Inner : engine::Reflected {
  int count = 1;
  std::string label = "inner";
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "count", count);
    engine::VisitField(v, "label", label);
  }
};

struct Base : engine::Reflected {
  bool flag = false;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "flag", flag); }
};

// One field of every kind.
struct AllKinds : Base {
  // Several tests rely on these defaults to tell a field that was kept from one that was read, so
  // changing one means changing the expectations too.
  int i = 3;
  float f = 0.5f;
  double d = 0.25;
  std::string s = "text";
  Mode mode = Mode::LOW;
  engine::Vector2 v2{1, 2};
  engine::Vector3 v3{1, 2, 3};
  engine::Vector4 v4{1, 2, 3, 4};
  engine::Quaternion q = engine::QuaternionIdentity();
  engine::Color color = engine::Color::White();
  uint32_t mask = 0xFFFFFFFFu;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  Inner inner;
  std::vector<int> ints{1, 2};
  std::vector<bool> bools{true};
  std::vector<Inner> records;
  std::vector<std::vector<float>> nested;
  // Its length is part of the type, so unlike a vector it cannot take an array of another length.
  float fixed[3] = {0, 0, 0};
  engine::Ref<engine::SceneObject> target;

  void VisitFields(engine::FieldVisitor& v) override {
    // Comes first so that the inherited fields lead in the written text.
    Base::VisitFields(v);
    engine::VisitField(v, "i", i);
    engine::VisitField(v, "f", f);
    engine::VisitField(v, "d", d);
    engine::VisitField(v, "s", s);
    engine::VisitField(v, "mode", mode);
    engine::VisitField(v, "v2", v2);
    engine::VisitField(v, "v3", v3);
    engine::VisitField(v, "v4", v4);
    engine::VisitField(v, "q", q);
    engine::VisitField(v, "color", color);
    // The type is a plain uint32_t, which does not say that the number is a set of layers; the
    // call has to name the kind.
    v.VisitLayerMask("mask", mask);
    engine::VisitField(v, "curve", curve);
    engine::VisitField(v, "inner", inner);
    engine::VisitField(v, "ints", ints);
    engine::VisitField(v, "bools", bools);
    engine::VisitField(v, "records", records);
    engine::VisitField(v, "nested", nested);
    engine::VisitField(v, "fixed", fixed);
    engine::VisitField(v, "target", target);
  }
};

// Holds only while the JSON type keeps insertion order; with sorted keys "bools" would come first.
// A new field in AllKinds must be added to the expected list at the place where it is visited.
TEST(JsonFields, WritesKeysInVisitOrderBaseFirst) {
  AllKinds a;
  const Json j = engine::WriteJson(a);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> expected = {"flag", "i", "f", "d", "s", "mode", "v2", "v3", "v4", "q",
                                             "color", "mask", "curve", "inner", "ints", "bools", "records",
                                             "nested", "fixed", "target"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j["mode"], 1);
  EXPECT_EQ(j["f"].dump(), "0.5");
  EXPECT_TRUE(j["target"].is_null());
}

// Goes through text and not just the JSON tree, so number formatting and string escaping are
// covered too. The values differ from the defaults where they can, or a field that was skipped
// could pass unnoticed.
TEST(JsonFields, EveryKindRoundTrips) {
  AllKinds a;
  a.flag = true;
  a.i = -42;
  // Has no exact binary form. The comparison below is exact, so enough digits must be written to
  // restore the same float.
  a.f = 0.1f;
  a.d = 1.0 / 3.0;
  // Holds a two-byte UTF-8 character and quotation marks, which have to be escaped in the text.
  a.s = "h\xC3\xA9llo \"quoted\"";
  a.mode = Mode::HIGH;
  a.v2 = {-1.5f, 2.25f};
  a.v3 = {0.1f, 0.2f, 0.3f};
  a.v4 = {5, 6, 7, 8};
  a.q = engine::AngleAxis(30.0f, engine::Vector3(0, 1, 0));
  a.color = engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
  // Has the top bit set, which makes it 2147483653, more than a signed 32-bit integer can hold.
  a.mask = 0x80000005u;
  a.curve = engine::AnimationCurve({{0, 1, 0, 2}, {2, 3, 4, 0}});
  a.curve.postWrapMode = engine::CurveWrapMode::PingPong;
  a.inner.count = 9;
  a.inner.label = "x";
  a.ints = {4, 5, 6};
  // A vector of bool hands out proxies instead of references to its elements, so it does not work
  // like the other lists.
  a.bools = {false, true, true};
  // The first record is left at its defaults and must come back with a count of 1.
  a.records.resize(2);
  a.records[1].count = 11;
  // The empty list in the middle must survive as an element and not be dropped.
  a.nested = {{1.5f}, {}, {2, 3}};
  a.fixed[0] = 1;
  a.fixed[2] = -1;

  const std::string text = engine::WriteJson(a).dump();
  AllKinds b;
  const engine::JsonReadResult r = engine::ReadJsonText(text, b);
  ASSERT_TRUE(r.Ok()) << r.Message();
  EXPECT_TRUE(r.unknownKeys.empty());
  EXPECT_EQ(b.flag, true);
  EXPECT_EQ(b.i, -42);
  EXPECT_EQ(b.f, 0.1f);
  EXPECT_EQ(b.d, 1.0 / 3.0);
  EXPECT_EQ(b.s, a.s);
  EXPECT_EQ(b.mode, Mode::HIGH);
  EXPECT_EQ(b.v2, a.v2);
  EXPECT_EQ(b.v3, a.v3);
  EXPECT_EQ(b.v4, a.v4);
  EXPECT_EQ(b.q, a.q);
  EXPECT_EQ(b.color, a.color);
  EXPECT_EQ(b.mask, a.mask);
  // Stops the test if a key is missing, because the next line reads the second one.
  ASSERT_EQ(b.curve.Length(), 2);
  EXPECT_EQ(b.curve.Keys()[1].inTangent, 4.0f);
  EXPECT_EQ(b.curve.postWrapMode, engine::CurveWrapMode::PingPong);
  EXPECT_EQ(b.curve.Evaluate(1.0f), a.curve.Evaluate(1.0f));
  EXPECT_EQ(b.inner.count, 9);
  EXPECT_EQ(b.inner.label, "x");
  EXPECT_EQ(b.ints, a.ints);
  EXPECT_EQ(b.bools, a.bools);
  ASSERT_EQ(b.records.size(), 2u);
  EXPECT_EQ(b.records[0].count, 1);
  EXPECT_EQ(b.records[1].count, 11);
  EXPECT_EQ(b.nested, a.nested);
  EXPECT_EQ(b.fixed[0], 1.0f);
  EXPECT_EQ(b.fixed[2], -1.0f);
  // Writing the copy gives the same text.
  EXPECT_EQ(engine::WriteJson(b).dump(), text);
}

TEST(JsonFields, ReadOverlaysDefaultsIgnoresUnknownAndReplacesArrays) {
  AllKinds a;
  a.ints = {9, 9, 9, 9};
  const engine::JsonReadResult r =
      engine::ReadJsonText(R"({"i": 8, "bogus": 1, "inner": {"label": "y", "extra": true}, "ints": [7],
                               "v3": {"y": 5}})",
                           a);
  ASSERT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(a.i, 8);
  EXPECT_EQ(a.s, "text");          // absent: default kept
  EXPECT_EQ(a.inner.count, 1);     // absent inside a record: default kept
  EXPECT_EQ(a.inner.label, "y");
  EXPECT_EQ(a.ints, std::vector<int>{7});  // whole array replaced
  // A vector given as an object is overlaid by component: only y is replaced in the default (1, 2,
  // 3).
  EXPECT_EQ(a.v3, engine::Vector3(1, 5, 3));
  // The nested key is listed first although "bogus" stands earlier in the text. A record's own
  // unknown keys are reported after its known fields have been read, and "inner" is one of those.
  EXPECT_EQ(r.unknownKeys, (std::vector<std::string>{"inner.extra", "bogus"}));
}

// Each text has one misfit and must give exactly one error, with the path down to the innermost
// value that failed. Nothing is converted to make it fit: 1.5 is not cut to an integer, 1 is not
// taken for true, and two numbers do not fill an array of three.
TEST(JsonFields, ValueThatDoesNotFitNamesTheField) {
  struct Case {
    const char* json;
    const char* path;
  };
  const Case cases[] = {
      {R"({"i": "three"})", "i"},
      {R"({"i": 1.5})", "i"},
      {R"({"i": 99999999999})", "i"},
      {R"({"flag": 1})", "flag"},
      {R"({"f": "x"})", "f"},
      {R"({"s": 4})", "s"},
      {R"({"mode": true})", "mode"},
      {R"({"v3": [1, 2]})", "v3"},
      {R"({"v3": {"q": 1}})", "v3"},
      {R"({"color": "#12"})", "color"},
      {R"({"mask": -5000000000})", "mask"},
      {R"({"curve": {"keys": 3}})", "curve"},
      {R"({"inner": []})", "inner"},
      {R"({"inner": {"count": "x"}})", "inner.count"},
      {R"({"ints": {}})", "ints"},
      {R"({"ints": [1, "two"]})", "ints[1]"},
      {R"({"records": [{}, {"label": 3}]})", "records[1].label"},
      {R"({"nested": [[1], [true]]})", "nested[1][0]"},
      {R"({"fixed": [1, 2]})", "fixed"},
      {R"({"target": "Player"})", "target"},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so values from one read cannot affect the next.
    AllKinds a;
    const engine::JsonReadResult r = engine::ReadJsonText(c.json, a);
    ASSERT_EQ(r.errors.size(), 1u) << c.json;
    EXPECT_EQ(r.errors[0].path, c.path) << c.json;
    EXPECT_NE(r.Message().find(std::string("'") + c.path + "'"), std::string::npos) << r.Message();
  }
}

// An error does not end the read: the field after the bad one is still set, while the bad one
// keeps its default of 3.
TEST(JsonFields, BadFieldKeepsItsValueAndTheRestIsRead) {
  AllKinds a;
  const engine::JsonReadResult r = engine::ReadJsonText(R"({"i": "x", "s": "read"})", a);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(a.i, 3);
  EXPECT_EQ(a.s, "read");
}

// The three texts fail in different ways: cut off in the middle, valid but not an object, and a
// number beyond the range of a double.
TEST(JsonFields, SyntaxErrorAndNonObjectFail) {
  AllKinds a;
  EXPECT_FALSE(engine::ReadJsonText("{\"i\": ", a).Ok());
  EXPECT_FALSE(engine::ReadJsonText("[1]", a).Ok());
  EXPECT_FALSE(engine::ReadJsonText(R"({"f": 1e400})", a).Ok());  // out of range: an error, not a throw
  EXPECT_EQ(a.i, 3);
}

TEST(JsonFields, ColourAlsoReadsHexText) {
  AllKinds a;
  ASSERT_TRUE(engine::ReadJsonText(R"({"color": "#FF000080"})", a).Ok());
  EXPECT_EQ(a.color.r, 1.0f);
  // The last pair of digits is the alpha: 0x80 is 128, so about 0.502 and not exactly one half.
  EXPECT_NEAR(a.color.a, 128.0f / 255.0f, 1e-6f);
}

}  // namespace

namespace {

// A kind added by a later library: plain visitors see it as a record of its fields.
struct Shared : engine::ExtensionField {
  std::string name;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "Name", name); }
};
// Holds the extension both as a single field and in a list, since a visitor reaches the two by
// different calls.
struct WithShared : engine::Reflected {
  Shared target;
  std::vector<Shared> more;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "target", target);
    engine::VisitField(v, "more", more);
  }
};

struct ExtensionCounter : engine::FieldVisitor {
  int seen = 0;
  void VisitExtension(const char*, engine::ExtensionField&) override { ++seen; }
  // Has to walk the elements itself; without this the extensions inside a list would not be
  // counted.
  void VisitList(const char*, engine::ListAccess& l) override {
    for (std::size_t i = 0; i < l.Size(); ++i) l.VisitElement(*this, i);
  }
};

// The writer knows nothing of the kind and falls back on its fields, so each one becomes an
// object, even with an empty name. The counter handles the kind itself and sees three: the single
// one and two in the list.
TEST(JsonFields, ExtensionKindsTravelAsRecordsUnlessAVisitorKnowsThem) {
  WithShared w;
  w.target.name = "global:enemy";
  w.more.resize(2);
  const Json j = engine::WriteJson(w);
  EXPECT_EQ(j.dump(), R"({"target":{"Name":"global:enemy"},"more":[{"Name":""},{"Name":""}]})");
  WithShared back;
  ASSERT_TRUE(engine::ReadJson(j, back).Ok());
  EXPECT_EQ(back.target.name, "global:enemy");

  ExtensionCounter counter;
  w.VisitFields(counter);
  EXPECT_EQ(counter.seen, 3);
}

}  // namespace

namespace {

struct NamedByPath : engine::ExtensionField {
  std::string path;
  // Names the field that takes a bare value, so "x" reads like {"path": "x"}.
  const char* ShorthandKey() const override { return "path"; }
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "path", path); }
};

// Has the same field but no shorthand key, so only the full record form can be read.
struct NoShorthand : engine::ExtensionField {
  std::string path;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "path", path); }
};

struct HoldsExtensions : engine::Reflected {
  NamedByPath clip;
  NoShorthand other;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "clip", clip);
    engine::VisitField(v, "other", other);
  }
};

TEST(JsonFields, ExtensionWithAShorthandReadsABareValue) {
  HoldsExtensions h;
  ASSERT_TRUE(engine::ReadJsonText(R"({"clip": "media/a.wav"})", h).Ok());
  EXPECT_EQ(h.clip.path, "media/a.wav");
  // The full form must still work beside the shorthand. It is read into the same object, so the
  // path from the first read has to be replaced.
  ASSERT_TRUE(engine::ReadJsonText(R"({"clip": {"path": "media/b.wav"}})", h).Ok());
  EXPECT_EQ(h.clip.path, "media/b.wav");
  // Without a shorthand a bare value is still a misfit, named as such.
  const engine::JsonReadResult r = engine::ReadJsonText(R"({"other": "x"})", h);
  ASSERT_FALSE(r.Ok());
  EXPECT_EQ(r.errors[0].path, "other");
}

}  // namespace
