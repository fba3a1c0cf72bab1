/*
 * Each code owns a template, a pool of idle records and a list of playing ones. Playing takes a
 * record from the pool, clones the template if the record holds no live object, then places it,
 * starts its emitters and adds it to the run list. Stopping only ends emission; the record stays
 * on the run list until the update step finds no emitter alive and hands it back to the pool.
 */
#include "framework/motion/ParticleMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace Daruvex::Effect {

using engine::SceneObject;

namespace {

// An emitter that was destroyed reads as null and counts as dead. An empty list gives false, so an
// instance without particle systems is taken back at the next OnUpdate.
bool AnyAlive(const ParticleMgr::ParticleInst& record) {
  return std::any_of(record.emitters.begin(), record.emitters.end(), [](const auto& e) {
    const engine::ParticleSystem* ps = e.Get();
    return ps != nullptr && ps->IsEffectAlive(false);
  });
}

}  // namespace

void ParticleMgr::Add(int particleCode, SceneObject* templateObject, int poolCapacity) {
  // Tested before operator[] below, which would itself create the entry; a refused code leaves the
  // map unchanged.
  if (_particles.count(particleCode) != 0) {
    throw std::logic_error("ParticleMgr: particle code " + std::to_string(particleCode) + " is already registered");
  }
  ParticleData& data = _particles[particleCode];
  data.particleCode = particleCode;
  data.templateObject = engine::Ref<SceneObject>(templateObject);
  data.pool = std::make_unique<Collection::Pool<ParticleInst>>(poolCapacity);
  // The capacity limits idle records, not playing ones, so this is a starting size and the lists
  // may outgrow it: 8 reserves 8, while 0 reserves 1.
  const auto reserve = static_cast<std::size_t>(std::max(poolCapacity, 1));
  data.runList.reserve(reserve);
  data.finishList.reserve(reserve);
}

SceneObject* ParticleMgr::Play(int particleType, const engine::Vector3& pos, const engine::Vector3& dir) {
  return PlayImpl(particleType, nullptr, pos, dir);
}

SceneObject* ParticleMgr::Play(int particleType, engine::Transform* parent, const engine::Vector3& pos,
                               const engine::Vector3& dir) {
  return PlayImpl(particleType, parent, pos, dir);
}

bool ParticleMgr::Instantiate(const ParticleData& data, ParticleInst& record) {
  SceneObject* original = data.templateObject.Get();
  if (original == nullptr) {
    engine::Log::Error("ParticleMgr: the template of particle code " + std::to_string(data.particleCode) +
                       " is gone; nothing to play");
    return false;
  }
  SceneObject& copy = original->GetWorld().Instantiate(*original);
  // Active first: the emitters that will run are those of the active tree.
  copy.SetActive(true);
  record.inst = engine::Ref<SceneObject>(&copy);
  std::vector<engine::ParticleSystem*> systems;
  copy.GetComponentsInChildren(systems);
  // A record whose object was destroyed still holds references to the old emitters; they must go
  // before the new ones are added.
  record.emitters.clear();
  for (engine::ParticleSystem* ps : systems) record.emitters.emplace_back(ps);
  return true;
}

SceneObject* ParticleMgr::PlayImpl(int particleType, engine::Transform* parent, const engine::Vector3& pos,
                                   const engine::Vector3& dir) {
  auto it = _particles.find(particleType);
  if (it == _particles.end()) return nullptr;
  ParticleData& data = it->second;
  ParticleInst* record = data.pool->Get();
  // A record whose object was destroyed (with its parent, or its scene) makes a new one.
  if (!record->inst && !Instantiate(data, *record)) {
    // The record is not on the run list yet, so OnUpdate would never find it; it has to go back
    // here.
    data.pool->Collect(record);
    return nullptr;
  }
  record->finished = false;
  SceneObject& object = *record->inst;
  engine::Transform& t = object.GetTransform();
  // A reused object may still hang under its previous parent. Position and facing are set after
  // the change of parent, so that change cannot disturb them.
  t.SetParent(parent);
  t.SetPosition(pos);
  t.SetForward(dir);
  object.SetActive(true);
  for (const engine::Ref<engine::ParticleSystem>& e : record->emitters) {
    if (engine::ParticleSystem* ps = e.Get()) ps->Play(false);
  }
  data.runList.push_back(record);
  return &object;
}

void ParticleMgr::Stop(SceneObject* particleTemplateInst) {
  if (particleTemplateInst == nullptr) return;
  for (auto& [code, data] : _particles) {
    for (ParticleInst* record : data.runList) {
      // Compares with the played copies, so passing the template itself matches nothing.
      if (record->inst.Get() != particleTemplateInst) continue;
      for (const engine::Ref<engine::ParticleSystem>& e : record->emitters) {
        if (engine::ParticleSystem* ps = e.Get()) ps->Stop(false);
      }
      return;
    }
  }
}

void ParticleMgr::OnUpdate() {
  for (auto& [code, data] : _particles) {
    for (ParticleInst* record : data.runList) {
      record->finished = !AnyAlive(*record);
      if (record->finished) data.finishList.push_back(record);
    }
    if (data.finishList.empty()) continue;
    // The predicate reads the records, so they leave the run list before any of them is handed to
    // the pool.
    std::erase_if(data.runList, [](const ParticleInst* r) { return r->finished; });
    for (ParticleInst* record : data.finishList) data.pool->Collect(record);
    data.finishList.clear();
  }
}

int ParticleMgr::RunningCount(int particleCode) const {
  auto it = _particles.find(particleCode);
  return it != _particles.end() ? static_cast<int>(it->second.runList.size()) : 0;
}

int ParticleMgr::PooledCount(int particleCode) const {
  auto it = _particles.find(particleCode);
  return it != _particles.end() ? it->second.pool->Count() : 0;
}

}  // namespace Daruvex::Effect
