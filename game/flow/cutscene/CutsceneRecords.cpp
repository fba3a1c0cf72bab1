/*
 * Maps the cutscene records to their document fields and turns the asset's lists into the
 * behaviour's. Lines are copied as they are; sub-sequences also have their directors looked up
 * through the graph context.
 */
#include "game/flow/cutscene/CutsceneRecords.h"

#include "engine/sequence/ClipGraphContext.h"

void Dialog::VisitFields(engine::FieldVisitor& v) {
  VisitField(v, "time", time);
  VisitField(v, "role", role);
  VisitField(v, "words", words);
}

void SceneRefDialog::VisitFields(engine::FieldVisitor& v) {
  VisitField(v, "time", time);
  VisitField(v, "role", role);
  VisitField(v, "words", words);
}

void SubClipData::VisitFields(engine::FieldVisitor& v) {
  VisitField(v, "time", time);
  VisitField(v, "subCG", subCG);
}

void SceneRefSubClipData::VisitFields(engine::FieldVisitor& v) {
  VisitField(v, "time", time);
  VisitField(v, "subCG", subCG);
}

// Copies field by field because the two line types are unrelated classes; a field added to both
// must be added here too.
std::vector<Dialog> MakeDialogs(const std::vector<SceneRefDialog>& lines) {
  std::vector<Dialog> dialogs;
  dialogs.reserve(lines.size());
  for (const SceneRefDialog& line : lines) {
    Dialog& d = dialogs.emplace_back();
    d.time = line.time;
    d.role = line.role;
    d.words = line.words;
  }
  return dialogs;
}

std::vector<SubClipData> MakeSubClips(const std::vector<SceneRefSubClipData>& entries,
                                      const engine::ClipGraphContext& context) {
  std::vector<SubClipData> subClips;
  subClips.reserve(entries.size());
  for (const SceneRefSubClipData& entry : entries) {
    SubClipData& s = subClips.emplace_back();
    s.time = entry.time;
    // The label is the asset's list, not the field `subCG`, so every entry resolves under the same
    // name.
    s.subCG = context.Resolve(entry.subCG, "sceneRefSubClips");
  }
  return subClips;
}
