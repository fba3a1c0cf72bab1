/*
 * Looks for characters around a sensor at intervals. SenseWhenDue starts DoSense, which gathers
 * colliders in a sphere, lets CheckTarget turn each into a character or null, and fills
 * senseNpcList. From the results it tracks the newest corpse and, while the volume object shows,
 * swaps the characters' shaders. corpseFound holds the current corpse and _expiredCorpseList those
 * dealt with, so that a corpse already handled is not announced again through OnNewCorpseFound.
 * OnHit stops the passes by clearing active.
 */
#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/collection/ComponentCache.h"
#include "game/world/Appearance.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

namespace {

// A null npc is never found; otherwise it would match entries whose character is gone.
bool Contains(const std::vector<engine::Ref<Npc>>& list, const Npc* npc) {
  return npc != nullptr && std::any_of(list.begin(), list.end(), [npc](const engine::Ref<Npc>& r) { return r.Get() == npc; });
}

}  // namespace

// Copies the settings only: the sensed lists, the corpses and the pass timer start fresh. A
// setting added to the class must be added here, or a copy gets the default.
AggressiveSensor::AggressiveSensor(const AggressiveSensor& other)
    : CopyableComponent(other),
      sensorMat(other.sensorMat),
      senseRadius(other.senseRadius),
      maxSenseColliderCount(other.maxSenseColliderCount),
      normalShader(other.normalShader),
      senseShader(other.senseShader),
      senseInterval(other.senseInterval),
      senseLayerMask(other.senseLayerMask),
      blockLayerMask(other.blockLayerMask) {}

engine::Material AggressiveSensor::VolumeMaterial() {
  engine::Material m;
  m.name = "Sensor";
  m.shader = "Transparent";
  m.color = engine::Color(1.0f, 0.85f, 0.2f, 0.25f);
  m.twoSided = true;
  return m;
}

void AggressiveSensor::OnCreate() {
  // Made once: a pass never allocates.
  senseRlt.assign(static_cast<std::size_t>(std::max(maxSenseColliderCount, 0)), nullptr);
  // A pass adds at most one entry per collider, so this capacity suffices. A negative
  // maxSenseColliderCount was raised to 0 above, as the cast would make it huge.
  preSenseNpcList.reserve(senseRlt.size());
  senseNpcList.reserve(senseRlt.size());
}

void AggressiveSensor::OnFrame() { SenseWhenDue(); }

void AggressiveSensor::SenseWhenDue() {
  const engine::Clock& clock = GetWorld().GetClock();
  if (clock.TimeSinceSceneLoad() < _nextSenseTimer) return;
  DoSense();
  // Counted from now, not from the missed due time: with an interval of 0.5, a pass due at 2.0 but
  // run at 2.3 puts the next at 2.8, with no passes made up.
  _nextSenseTimer = clock.TimeSinceSceneLoad() + senseInterval;
}

void AggressiveSensor::DoSense() {
  if (!active) return;
  preSenseNpcList.assign(senseNpcList.begin(), senseNpcList.end());
  senseNpcList.clear();

  const SensePose pose = GetSensePose();
  const int n = engine::PhysicsWorld::Of(GetWorld())
                    .OverlapSphere(pose.pos, senseRadius, std::span<engine::Collider*>(senseRlt), senseLayerMask,
                                   engine::TriggerQuery::INCLUDE);
  for (int i = 0; i < n; ++i) {
    engine::Collider* collider = senseRlt[static_cast<std::size_t>(i)];
    senseRlt[static_cast<std::size_t>(i)] = nullptr;  // the entries do not outlive the pass
    Npc* target = CheckTarget(*collider, pose);
    if (target == nullptr) continue;
    // A character with several colliders in the sphere can be listed more than once.
    senseNpcList.emplace_back(target);
    if (!NewCorpseFound(*target)) continue;
    // The newest corpse wins; the one it replaces counts as dealt with.
    if (corpseFound && !IsCorpseExpired()) _expiredCorpseList.push_back(corpseFound);
    // Set before the callback so that it can read the corpse. With corpses A and B both in range,
    // A is expired when B takes over; otherwise each pass would announce them in turn.
    corpseFound = target;
    OnNewCorpseFound();
  }

  // The highlight is the volume's: only while it shows.
  engine::SceneObject* volume = sensorObj.Get();
  if (volume == nullptr || !volume->ActiveSelf()) return;
  for (std::size_t i = 0; i < preSenseNpcList.size(); ++i) {
    Npc* left = preSenseNpcList[i].Get();
    if (left == nullptr || Contains(senseNpcList, left)) continue;
    const bool seenEarlier = std::any_of(preSenseNpcList.begin(), preSenseNpcList.begin() + static_cast<std::ptrdiff_t>(i),
                                         [left](const engine::Ref<Npc>& r) { return r.Get() == left; });
    if (!seenEarlier) PutShader(*left, normalShader);
  }
  // Set on each pass, not just for newcomers, so characters sensed while the volume was hidden get
  // the shader once it shows.
  for (const engine::Ref<Npc>& sensed : senseNpcList) {
    if (Npc* character = sensed.Get()) PutShader(*character, senseShader);
  }
}

Npc* AggressiveSensor::CheckTarget(engine::Collider&, const SensePose&) { return nullptr; }

void AggressiveSensor::PutShader(Npc& character, const std::string& shader) const {
  ::Appearance* appearance = character.Appearance();
  if (appearance == nullptr) return;
  for (const std::shared_ptr<engine::Material>& mat : appearance->mats) {
    if (mat != nullptr) mat->shader = shader;
  }
}

void AggressiveSensor::DisplaySensor(bool display) {
  if (engine::SceneObject* volume = sensorObj.Get()) volume->SetActive(display);
  // DoSense leaves shaders alone while the volume is hidden, so the highlight must be taken back
  // here.
  if (display) return;
  for (const engine::Ref<Npc>& sensed : senseNpcList) {
    if (Npc* character = sensed.Get()) PutShader(*character, normalShader);
  }
}

void AggressiveSensor::OnHit() {
  // DoSense returns at once from now on; senseNpcList keeps its last content.
  active = false;
  DisplaySensor(false);
  if (Npc* owner = npc.Get()) {
    if (auto* line = owner->GetComponent<engine::LineRenderer>()) line->SetPositionCount(0);
  }
}

bool AggressiveSensor::NewCorpseFound() const { return corpseFound && !CorpseInExpiredList(corpseFound.Get()); }

bool AggressiveSensor::NewCorpseFound(const Npc& candidate) const {
  return candidate.agentState == AgentState::HIT && corpseFound.Get() != &candidate &&
         !CorpseInExpiredList(&candidate);
}

bool AggressiveSensor::CorpseInExpiredList(const Npc* corpse) const { return Contains(_expiredCorpseList, corpse); }

// Also false when there is no corpse, so it is not the opposite of NewCorpseFound().
bool AggressiveSensor::IsCorpseExpired() const { return corpseFound && CorpseInExpiredList(corpseFound.Get()); }

void AggressiveSensor::AddCorpseToExpireList() {
  if (corpseFound) _expiredCorpseList.push_back(corpseFound);
}

template <class S>
const S* AggressiveSensor::SensorOn(engine::Collider& collider) {
  engine::SceneObject& object = collider.GetSceneObject();
  // The same few objects are asked about on every pass of every sensor: the engine is asked once.
  const S* sensor = Daruvex::Collection::ComponentCache::Instance()->GetComponent<S>(object).Get();
  if (sensor == nullptr) LogMissingOnce(MissingPart::SIGHT, object, "a collider on the sensed layers carries no Sight");
  return sensor;
}

// Null when the collider has no Sight or the Sight has no character; each case is logged by
// itself, unlike in FirstSensorNpcOf, where a sensor without a character gives null silently.
Npc* AggressiveSensor::SightNpcOf(engine::Collider& collider) {
  const Sight* sight = SensorOn<Sight>(collider);
  if (sight == nullptr) return nullptr;
  Npc* owner = sight->npc.Get();
  if (owner == nullptr) LogMissingOnce(MissingPart::OWNER, collider.GetSceneObject(), "a Sight names no character");
  return owner;
}

Npc* AggressiveSensor::FirstSensorNpcOf(engine::Collider& collider) {
  const Sensor* first = SensorOn<Sensor>(collider);
  return first != nullptr ? first->npc.Get() : nullptr;
}

void AggressiveSensor::LogMissingOnce(MissingPart part, const engine::SceneObject& where, const char* what) {
  // One bit per kind of part, not per object: a part with value 1 uses mask 2, and a later object
  // lacking the same part is no longer reported by this sensor.
  const uint32_t bit = 1u << static_cast<int>(part);
  if ((_loggedParts & bit) != 0) return;
  _loggedParts |= bit;
  engine::Log::Error(GetSceneObject().Name() + ": " + what + " (" + where.Name() + "); skipped", &GetSceneObject());
}

void AggressiveSensor::BuildVolume(const char* name, std::shared_ptr<engine::Mesh> mesh) {
  engine::SceneObject& volume = GetWorld().CreateObject(name, GetTransform());
  volume.GetTransform().SetPositionAndRotation(GetSensorPos(), engine::LookRotation(GetSensorDir()));
  volume.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  volume.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>(sensorMat));
  // Must precede DisplaySensor, which reaches the volume through sensorObj.
  sensorObj = &volume;
  DisplaySensor(false);
}

void AggressiveSensor::VisitFields(engine::FieldVisitor& v) {
  Sensor::VisitFields(v);
  engine::VisitField(v, "sensorObj", sensorObj);
  engine::VisitField(v, "sensorMat", sensorMat);
  engine::VisitField(v, "senseRadius", senseRadius);
  engine::VisitField(v, "maxSenseColliderCount", maxSenseColliderCount);
  engine::VisitField(v, "normalShader", normalShader);
  engine::VisitField(v, "senseShader", senseShader);
  engine::VisitField(v, "senseInterval", senseInterval);
  v.VisitLayerMask("senseLayerMask", senseLayerMask);
  v.VisitLayerMask("blockLayerMask", blockLayerMask);
}
