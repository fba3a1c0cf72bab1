/*
 * Writes the progress record as compact JSON and reads it back with repairs. Parsing starts from a
 * fresh record and overwrites it value by value, so whatever cannot be read keeps its fresh value.
 * The problem list tells the caller whether the stored text needs replacing.
 */
#include "game/flow/PersistentData.h"

#include <algorithm>
#include <optional>

#include "engine/content/JsonRecordReader.h"

namespace {

using engine::Json;
using engine::JsonRecordReader;

// A fresh-record value for a missing index, else the index clamped into the bounds.
int RepairIndex(const Json& object, const char* name, int fresh, const PersistentData::Bounds& b,
                std::vector<std::string>& problems) {
  int v = 0;
  const Json* member = JsonRecordReader::Member(object, name);
  // A true result from ReadJsonValue means the value could not be read as an integer.
  if (member == nullptr || engine::ReadJsonValue(*member, v)) {
    problems.push_back(std::string(name) + " missing or not an integer: set to " + std::to_string(fresh));
    return fresh;
  }
  // With bounds 1..8, 0 becomes 1 and 12 becomes 8. std::clamp requires firstStage not to exceed
  // lastStage.
  const int clamped = std::clamp(v, b.firstStage, b.lastStage);
  if (clamped != v) {
    problems.push_back(std::string(name) + " " + std::to_string(v) + " outside " + std::to_string(b.firstStage) +
                       ".." + std::to_string(b.lastStage) + ": set to " + std::to_string(clamped));
  }
  return clamped;
}

}  // namespace

void PersistentData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "stageIdx", stageIdx);
  engine::VisitField(v, "stageIdxReachable", stageIdxReachable);
  engine::VisitField(v, "guides", guides);
}

std::string PersistentData::ToJsonText() const {
  Json j = Json::object();
  j["stageIdx"] = stageIdx;
  j["stageIdxReachable"] = stageIdxReachable;
  Json g = Json::array();
  for (bool b : guides) g.push_back(b);
  j["guides"] = std::move(g);
  return j.dump();
}

PersistentData PersistentData::Parse(const std::string& text, const Bounds& bounds,
                                     std::vector<std::string>& problems) {
  PersistentData d;
  d.stageIdx = bounds.firstStage;
  d.stageIdxReachable = std::clamp(bounds.freshReachable, bounds.firstStage, bounds.lastStage);
  // With exceptions off, malformed text gives a discarded value, which is no object either, so one
  // test catches both cases.
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    problems.push_back(j.is_discarded() ? "not JSON: a fresh record at the first stage"
                                        : "not a JSON object: a fresh record at the first stage");
    return d;
  }
  // Each index is repaired by itself; a selected stage above the unlocked one is kept and not
  // reported.
  d.stageIdx = RepairIndex(j, "stageIdx", d.stageIdx, bounds, problems);
  d.stageIdxReachable = RepairIndex(j, "stageIdxReachable", d.stageIdxReachable, bounds, problems);

  const Json* g = JsonRecordReader::Member(j, "guides");
  if (g == nullptr || !g->is_array()) {
    problems.push_back("guides missing or not a list: all guides not shown");
    // The indices read above are kept; just the flags stay false.
    return d;
  }
  if (static_cast<int>(g->size()) != kGuideCount) {
    problems.push_back("guides has " + std::to_string(g->size()) + " flags, not " + std::to_string(kGuideCount) +
                       ": missing ones not shown, extra ones dropped");
  }
  // Both limits matter: one stored flag leaves the second false, and a third is not read.
  for (int i = 0; i < kGuideCount && i < static_cast<int>(g->size()); ++i) {
    if (engine::ReadJsonValue((*g)[static_cast<std::size_t>(i)], d.guides[i])) {
      problems.push_back(JsonRecordReader::At("guides", static_cast<std::size_t>(i)) + " is not a boolean: not shown");
    }
  }
  return d;
}
