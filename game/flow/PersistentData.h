#pragma once
// The saved progress: the selected stage, the highest unlocked stage and the guides shown. Kept
// in the preferences store under `key` as {"stageIdx":N,"stageIdxReachable":N,"guides":[b,b]}.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/flow/FlowEnums.h"

class PersistentData : public engine::Reflected {
 public:
  static constexpr const char* key = "VorlatPersistentData";
  // Where a stored text that had to be repaired is kept, as it was; later repairs add "-2", "-3".
  static constexpr const char* asideKey = "VorlatPersistentData.corrupt";
  static constexpr int kGuideCount = static_cast<int>(GuideType::COUNT);

  int stageIdx = 1;
  int stageIdxReachable = 1;
  bool guides[kGuideCount] = {};

  void VisitFields(engine::FieldVisitor& v) override;

  // The stored form: members in declaration order, no whitespace.
  std::string ToJsonText() const;

  // The valid stage indices and the unlocked stage of a fresh record.
  struct Bounds {
    int firstStage = 1;
    int lastStage = 1;
    int freshReachable = 1;
  };
  // Reads a stored text, repairing it to the nearest valid record: text that is not a JSON object
  // gives a fresh record at the first stage; a missing or non-integer index takes the fresh
  // value; indices outside the bounds are clamped into them; a guide list that is missing, short
  // or long, or holds non-booleans, is made two flags with the booleans it had. Each repair is
  // described in `problems` (empty: the text was valid and is used as it is).
  static PersistentData Parse(const std::string& text, const Bounds& bounds, std::vector<std::string>& problems);
};
