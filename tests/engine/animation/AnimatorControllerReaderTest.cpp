// Controller documents: what is read, and how broken parts are reported and left out.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace {

using engine::AnimatorParameterKind;
using engine::ConditionMode;
using engine::Json;

// Its one field defaults to 1, so a test that sets 3 in the document can tell a filled field from
// one left alone.
class Turn : public engine::StateBehaviour {
 public:
  float maxTurnTime = 1.0f;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "maxTurnTime", maxTurnTime); }
};

// Reflected but not derived from StateBehaviour. The registry knows it by name, so the reader has
// to turn it down for its kind and not as an unknown type.
class NotABehaviour : public engine::Reflected {};

class ReaderTest : public ::testing::Test {
 protected:
  // Documents name a type by the string registered here and not by the C++ class, so
  // "SMBTurnToTarget" in a document makes a Turn.
  ReaderTest() {
    types.Register<Turn>("SMBTurnToTarget");
    types.Register<NotABehaviour>("Plain");
  }
  // Each call uses a new reader, so `errors` holds the count of the latest document alone. The
  // reader gets an already parsed value, so `text` must be well-formed JSON even where the test
  // wants a broken controller.
  std::shared_ptr<engine::AnimatorController> Read(const char* text) {
    engine::AnimatorControllerReader reader(types, "Animators/Test.json");
    auto c = reader.Read(Json::parse(text));
    errors = reader.ErrorCount();
    return c;
  }
  engine::TypeRegistry types;
  int errors = 0;
};

TEST_F(ReaderTest, ReadsEveryPartOfAController) {
  // The default state is B, the second in the list, so a reader that simply took the first state
  // would fail the check on defaultState.
  auto c = Read(R"({"name": "Npc", "clipFolder": "Clips/Npc",
    "parameters": [{"name": "Moving", "kind": "FLOAT", "default": 0.5}, {"name": "CoverStatus", "kind": "INT", "default": 3},
                   {"name": "Armed", "kind": "BOOL", "default": true}, {"name": "Shoot", "kind": "TRIGGER"}],
    "layers": [{"name": "Base", "defaultWeight": 0.5, "defaultState": "B", "boneMask": ["Spine", "LeftHand"],
      "states": [
        {"name": "A", "tag": "T", "clip": "ClipA", "length": 2.5, "speed": 1.5, "speedParameter": "Moving",
         "loop": true, "cycleOffset": 0.25,
         "behaviours": [{"type": "SMBTurnToTarget", "fields": {"maxTurnTime": 3}}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "CoverStatus", "mode": "GREATER", "threshold": 1},
                                                    {"parameter": "Shoot"}],
                          "hasExitTime": true, "exitTime": 0.8, "fixedDuration": false, "duration": 0.1,
                          "offset": 0.2}]},
        {"name": "B"}],
      "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Armed", "mode": "IF_NOT"}],
                               "canTransitionToSelf": false}]}]})");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(c->name, "Npc");
  EXPECT_EQ(c->clipFolder, "Clips/Npc");
  ASSERT_EQ(c->parameters.size(), 4u);
  // The parameter's kind decides which member receives `default`: 0.5 goes to defaultFloat for
  // FLOAT, 3 to defaultInt for INT and true to defaultBool for BOOL. The trigger gives no default.
  EXPECT_FLOAT_EQ(c->parameters[0].defaultFloat, 0.5f);
  EXPECT_EQ(c->parameters[1].kind, AnimatorParameterKind::INT);
  EXPECT_EQ(c->parameters[1].defaultInt, 3);
  EXPECT_TRUE(c->parameters[2].defaultBool);
  EXPECT_EQ(c->parameters[3].kind, AnimatorParameterKind::TRIGGER);

  ASSERT_EQ(c->layers.size(), 1u);
  const engine::AnimatorLayer& l = c->layers[0];
  EXPECT_FLOAT_EQ(l.defaultWeight, 0.5f);
  EXPECT_EQ(l.defaultState, "B");
  // Vector equality also checks the order, so the bones must come out as the document lists them.
  EXPECT_EQ(l.boneMask, (std::vector<engine::HumanBone>{engine::HumanBone::SPINE, engine::HumanBone::LEFT_HAND}));
  ASSERT_EQ(l.states.size(), 2u);
  const engine::AnimatorState& a = l.states[0];
  EXPECT_EQ(a.tag, "T");
  EXPECT_EQ(a.clipName, "ClipA");
  EXPECT_FLOAT_EQ(a.clipLength, 2.5f);
  EXPECT_FLOAT_EQ(a.speed, 1.5f);
  EXPECT_EQ(a.speedParameter, "Moving");
  EXPECT_TRUE(a.loop);
  EXPECT_FLOAT_EQ(a.cycleOffset, 0.25f);
  ASSERT_EQ(a.behaviours.size(), 1u);
  EXPECT_EQ(a.behaviours[0].className, "SMBTurnToTarget");
  // The state holds a factory and not an instance. The type is asserted before the static_cast
  // that follows, which is only valid on a Turn.
  auto made = a.behaviours[0].create();
  ASSERT_NE(dynamic_cast<Turn*>(made.get()), nullptr);
  EXPECT_FLOAT_EQ(static_cast<Turn*>(made.get())->maxTurnTime, 3.0f);  // each instance gets the fields
  ASSERT_EQ(a.transitions.size(), 1u);
  const engine::AnimatorTransition& t = a.transitions[0];
  EXPECT_EQ(t.destination, "B");
  ASSERT_EQ(t.conditions.size(), 2u);
  EXPECT_EQ(t.conditions[0].mode, ConditionMode::GREATER);
  EXPECT_FLOAT_EQ(t.conditions[0].threshold, 1.0f);
  EXPECT_EQ(t.conditions[1].mode, ConditionMode::IF);  // the default mode
  EXPECT_TRUE(t.hasExitTime);
  EXPECT_FLOAT_EQ(t.exitTime, 0.8f);
  EXPECT_FALSE(t.hasFixedDuration);
  EXPECT_FLOAT_EQ(t.duration, 0.1f);
  EXPECT_FLOAT_EQ(t.offset, 0.2f);
  ASSERT_EQ(l.anyStateTransitions.size(), 1u);
  EXPECT_FALSE(l.anyStateTransitions[0].canTransitionToSelf);
  EXPECT_EQ(l.anyStateTransitions[0].conditions[0].mode, ConditionMode::IF_NOT);
}

// Each case breaks one thing in a single layer. The controller must still come back, with the
// fault reported once and with no more removed than the case's counts allow.
TEST_F(ReaderTest, BrokenPartsAreReportedWithTheirPlaceAndLeftOut) {
  struct Case {
    const char* what;
    const char* layerJson;  // the one layer of the document
    // The place is a path from the document's root with zero-based indices, so the second state of
    // the first layer is layers[0].states[1].
    const char* message;    // a fragment of the one error
    int states;             // states that survive
    int transitions;        // transitions of the first state that survive
    int behaviours;         // behaviours of the first state that survive
  };
  // What is lost depends on the fault. An unknown key or a value of the wrong kind costs only that
  // entry, and the state stays. A condition with an unknown mode takes its whole transition along.
  // An unknown behaviour drops out alone, so the list of SMBNope and SMBTurnToTarget keeps 1,
  // while a behaviour with a bad field value is itself kept.
  const Case cases[] = {
      {"state without a name", R"({"name": "L", "states": [{"name": "A"}, {"clip": "x"}]})",
       "layers[0].states[1]: a state needs a name", 1, 0, 0},
      {"unknown key", R"({"name": "L", "states": [{"name": "A", "lenght": 2}]})",
       "layers[0].states[0].lenght: unknown key", 1, 0, 0},
      {"wrong value kind", R"({"name": "L", "states": [{"name": "A", "loop": "yes"}]})",
       "layers[0].states[0].loop: expected a boolean, got string", 1, 0, 0},
      {"transition without destination", R"({"name": "L", "states": [{"name": "A", "transitions": [{"duration": 1}]}]})",
       "layers[0].states[0].transitions[0]: a transition needs a destination", 1, 0, 0},
      {"unknown condition mode",
       R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "ABOVE"}]}]}]})",
       "layers[0].states[0].transitions[0].conditions[0].mode: unknown condition mode 'ABOVE'", 1, 0, 0},
      {"unknown behaviour",
       R"({"name": "L", "states": [{"name": "A", "behaviours": [{"type": "SMBNope"}, {"type": "SMBTurnToTarget"}]}]})",
       "layers[0].states[0].behaviours[0].type: unknown behaviour type 'SMBNope'", 1, 0, 1},
      {"not a behaviour", R"({"name": "L", "states": [{"name": "A", "behaviours": [{"type": "Plain"}]}]})",
       "'Plain' is not a state behaviour", 1, 0, 0},
      {"behaviour field", R"({"name": "L", "states": [{"name": "A", "behaviours": [{"type": "SMBTurnToTarget", "fields": {"maxTurnTime": "long"}}]}]})",
       "layers[0].states[0].behaviours[0].fields.maxTurnTime", 1, 0, 1},
      {"state list not a list", R"({"name": "L", "states": {"name": "A"}})",
       "layers[0].states: expected an array, got object", 0, 0, 0},
      {"unknown bone in a mask", R"({"name": "L", "boneMask": ["Spine", "Tail"], "states": [{"name": "A"}]})",
       "layers[0].boneMask[1]: unknown bone 'Tail'", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that each case counts only its own messages.
    engine::LogCapture log;
    // The parameter "p" is declared for the case with the unknown condition mode, which leaves the
    // mode as the only thing wrong in that condition.
    const std::string doc = std::string(R"({"parameters": [{"name": "p", "kind": "BOOL"}], "layers": [)") +
                            c.layerJson + "]}";
    auto ctrl = Read(doc.c_str());
    ASSERT_NE(ctrl, nullptr);
    // Ties the reader's own count to the log: ErrorCount() must equal the number of logged errors
    // that carry the document's name, whatever that number is.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Animators/Test.json: "), errors);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.message), 1)
        << (log.Entries().empty() ? "no error" : log.Entries()[0].text);
    // The layer outlives its faults, even a `states` value that is not a list. The assertion also
    // guards the layers[0] accesses below.
    ASSERT_EQ(ctrl->layers.size(), 1u);
    ASSERT_EQ(static_cast<int>(ctrl->layers[0].states.size()), c.states);
    // The case whose state list is an object leaves no state, so states[0] would be out of range
    // there.
    if (c.states > 0) {
      EXPECT_EQ(static_cast<int>(ctrl->layers[0].states[0].transitions.size()), c.transitions);
      EXPECT_EQ(static_cast<int>(ctrl->layers[0].states[0].behaviours.size()), c.behaviours);
    }
  }
}

// Messages count positions in the document, while the result holds only the survivors: "b" is
// parameters[2] in its message and parameters[0] in the controller. An empty layer list is an
// error but still yields a controller; a document that is not an object yields null.
TEST_F(ReaderTest, BadParametersAndDocuments) {
  engine::LogCapture log;
  auto c = Read(R"({"parameters": [{"name": "a", "kind": "STRING"}, {"kind": "INT"},
                                   {"name": "b", "kind": "INT", "default": 1.5}],
                    "layers": []})");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->parameters.size(), 1u);  // "b" stays, with its default left at 0
  EXPECT_EQ(c->parameters[0].defaultInt, 0);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "parameters[0].kind: unknown parameter kind 'STRING'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "parameters[1]: a parameter needs a name"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "parameters[2].default: does not fit a INT parameter"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the controller has no layers"), 1);
  // The same log stays open over this second read, so the counts above had to be taken first or
  // match on text that only one document produces.
  EXPECT_EQ(Read("[1, 2]"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "an animator controller must be an object, got array"), 1);
}

}  // namespace
