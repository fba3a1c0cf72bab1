#pragma once
// Releases a stream of pedestrians one by one from two entrances, a short random pause apart.
// One of them, drawn before the first frame, is secretly the marked target: he wears the tattoo
// (his "Tatoo" object shown) and every predicted hit on him may show bullet time. The stage's
// behaviour trees ask whether he was killed or got away, and whether an innocent one was killed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Pedestrian;
namespace engine {
class Transform;
}

class ArrangePeople : public engine::CopyableComponent<ArrangePeople> {
 public:
  static constexpr const char* kTattooName = "Tatoo";
  static constexpr int kTargetBulletTimeRate = 100;  // percent: always, when the other conditions hold

  engine::Ref<engine::Transform> start1, finish1;  // the first entrance and where its walkers go
  engine::Ref<engine::Transform> start2, finish2;  // the second
  std::vector<engine::Ref<Pedestrian>> _people;    // shuffled before the first frame
  float _minInterval = 0.3f;                       // bounds of the pause between two releases (s)
  float _maxInterval = 0.5f;
  engine::Ref<Pedestrian> _andrew;  // the marked target, drawn before the first frame

  bool IsAndrewDead() const;
  bool IsAndrewEscaped() const;
  // Any pedestrian but the marked target is HIT.
  bool IsPedestrianDead() const;

  // The release routine, started before the first frame: each pedestrian in turn is placed at an
  // entrance drawn at random, shown and sent to that entrance's destination, then the next
  // follows after a pause of scaled time.
  engine::Routine Arrange();

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void DropMissingPeople();
  void MarkTarget();
  void ReportMissingEntrances() const;
};
