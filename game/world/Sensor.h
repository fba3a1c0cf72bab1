#pragma once
// A character's senses. A sensor belongs to one character (`npc`) and senses nothing while it is
// not active. Sight and smell look, every senseInterval, for the corpses of other characters
// (characters in the state HIT); hearing keeps the first sound event that reached it until a task
// clears it.
//
// A character is a candidate when one of its colliders on the senseLayerMask layers carries its
// Sight; its animator gives the bones that sight and smell measure (Head, Hips, LeftFoot). Scene
// data that breaks these rules (a collider without a Sight, a candidate without its bones or
// owner, a corpse without a ragdoll) is skipped and logged once per sensor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/world/GameEnums.h"

class Npc;
namespace engine {
class Collider;
class Mesh;
}  // namespace engine

class Sensor : public engine::CopyableComponent<Sensor> {
 public:
  bool active = true;
  engine::Ref<Npc> npc;

  // The owning character was hit.
  virtual void OnHit() {}
  virtual engine::Vector3 GetSensorPos() const;
  virtual engine::Vector3 GetSensorDir() const;

  void VisitFields(engine::FieldVisitor& v) override;
};

// Base of the senses that find corpses: a sphere query at the sensor into a buffer made once, a
// check of each collider it returns, the sensed characters (highlighted while the sensor's volume
// shows) and the corpse bookkeeping. A corpse is unseen, then found (corpseFound, waiting to be
// dealt with), then expired: never found again by this sensor.
class AggressiveSensor : public engine::CopyableComponent<AggressiveSensor, Sensor> {
 public:
  engine::Ref<engine::SceneObject> sensorObj;  // the visible volume, built before the first frame
  engine::Material sensorMat = VolumeMaterial();
  float senseRadius = 10.0f;
  int maxSenseColliderCount = 100;
  std::string normalShader = "Standard";  // put on characters that leave the sensed set
  std::string senseShader = "Sense";      // and on those in it
  float senseInterval = 0.2f;
  uint32_t senseLayerMask = 0;  // layers of the candidates' sight colliders; set by the scene
  uint32_t blockLayerMask = engine::Layers::kDefaultRaycastLayers;  // what hides a candidate from sight

  // Characters sensed in the previous and the current pass (twice for two of its colliders).
  std::vector<engine::Ref<Npc>> preSenseNpcList;
  std::vector<engine::Ref<Npc>> senseNpcList;
  // The query's buffer, maxSenseColliderCount long from creation; its entries live for one pass.
  std::vector<engine::Collider*> senseRlt;
  float _nextSenseTimer = 0.0f;  // time since the scene was loaded at which the next pass is due
  engine::Ref<Npc> corpseFound;  // the newest corpse found; kept after it expired
  std::vector<engine::Ref<Npc>> _expiredCorpseList;

  AggressiveSensor() = default;
  AggressiveSensor(const AggressiveSensor& other);

  // Shows or hides the volume; hiding also puts normalShader back on the sensed characters.
  void DisplaySensor(bool display);
  // Senses nothing more: inactive, volume hidden, the owner's line to a corpse emptied.
  void OnHit() override;

  // A corpse is waiting to be dealt with.
  bool NewCorpseFound() const;
  // `candidate` is a corpse this sensor has neither found last nor expired.
  bool NewCorpseFound(const Npc& candidate) const;
  bool CorpseInExpiredList(const Npc* corpse) const;
  bool IsCorpseExpired() const;
  // The found corpse has been dealt with (it stays corpseFound).
  void AddCorpseToExpireList();

  // Where the sensor stands and looks during one pass: asked of its transform once, not once per
  // collider of the query.
  struct SensePose {
    engine::Vector3 pos{0.0f};
    engine::Vector3 dir{0.0f, 0.0f, 1.0f};
  };
  SensePose GetSensePose() const { return {GetSensorPos(), GetSensorDir()}; }

  // The character a collider of the query stands for, or null. The base finds none.
  Npc* CheckTarget(engine::Collider& collider) { return CheckTarget(collider, GetSensePose()); }
  virtual Npc* CheckTarget(engine::Collider& collider, const SensePose& pose);
  virtual void OnNewCorpseFound() {}

  // One pass: the query, the sensed lists, the corpse bookkeeping and the highlight.
  void DoSense();

  void OnCreate() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // Kinds of broken scene data, each logged once per sensor.
  enum class MissingPart : int { OWNER = 0, SIGHT = 1, BONES = 2, RAGDOLL = 3, LINE = 4 };
  void LogMissingOnce(MissingPart part, const engine::SceneObject& where, const char* what);
  // The pass when it is due, then the next due time.
  void SenseWhenDue();
  // What a collider of the query stands for: the character named by the Sight on its object (null,
  // logged, when it carries no Sight), and the one named by the object's first sensor, asked only
  // of a candidate that passed (the cache's answer may be gone: null, logged, then).
  Npc* SightNpcOf(engine::Collider& collider);
  Npc* FirstSensorNpcOf(engine::Collider& collider);
  // A hidden child "name" showing `mesh` in sensorMat at the sensor, facing its direction.
  void BuildVolume(const char* name, std::shared_ptr<engine::Mesh> mesh);

 private:
  static engine::Material VolumeMaterial();
  // The first S on the collider's object, through the component cache (null, logged, when none).
  template <class S>
  const S* SensorOn(engine::Collider& collider);
  void PutShader(Npc& character, const std::string& shader) const;
  uint32_t _loggedParts = 0;
};

// Sees characters, alive or dead, whose Head, Hips or LeftFoot lies in range, in its cone and
// in clear view; draws a line from its owner to the newest corpse while that one's ragdoll is on.
class Sight : public engine::CopyableComponent<Sight, AggressiveSensor> {
 public:
  static constexpr int kVolumeRingVertices = 20;

  float _sightAngle = 60.0f;  // full opening angle of the cone, degrees
  bool _drawLineToCorpse = false;

  using AggressiveSensor::CheckTarget;
  Npc* CheckTarget(engine::Collider& collider, const SensePose& pose) override;
  void OnNewCorpseFound() override { _drawLineToCorpse = true; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void DrawLineToCorpse();
};

// Smells corpses whose Hips lie within its radius: no cone, no walls.
class Smell : public engine::CopyableComponent<Smell, AggressiveSensor> {
 public:
  static constexpr int kVolumeRingVertices = 20;

  using AggressiveSensor::CheckTarget;
  Npc* CheckTarget(engine::Collider& collider, const SensePose& pose) override;
  void OnFirstFrame() override;
};

class Hear : public engine::CopyableComponent<Hear, Sensor> {
 public:
  struct HearSoundData {
    bool soundHeard = false;  // set by the first sound event; cleared by a task
    engine::Vector3 soundPos{0.0f};
    MakeSoundType soundType = MakeSoundType::NONE;
  };
  HearSoundData hearSoundData;
};
