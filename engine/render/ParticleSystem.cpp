/*
 * Runs a particle emitter: late in each frame Simulate ages and moves the living particles, then
 * emits new ones for the time that has passed. Three flags steer it: emitting_ means that new
 * particles are due, playing_ lasts until emission has ended and the last particle is gone, and
 * paused_ freezes the simulation. Play, Stop, Pause and Clear set these flags and can pass the
 * call on to systems below in the tree. New particles go through EmitOne, which enforces
 * maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"

namespace engine {

// Copies the settings only. Particles, flags, cycle time and random state keep their defaults, so
// a copy starts idle and seeds itself from randomSeed on its first Play or Emit.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : CopyableComponent<ParticleSystem>(other),
      duration(other.duration),
      loop(other.loop),
      playOnStart(other.playOnStart),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      emissionRate(other.emissionRate),
      bursts(other.bursts),
      maxParticles(other.maxParticles),
      simulationSpace(other.simulationSpace),
      coneAngle(other.coneAngle),
      useUnscaledTime(other.useUnscaledTime),
      randomSeed(other.randomSeed) {}

namespace {
// Walks the tree below without a buffer; each system found handles its own children.
template <class Fn>
void WalkSystems(const Transform& t, Fn& fn) {
  for (int i = 0; i < t.ChildCount(); ++i) {
    Transform* c = t.GetChild(i);
    // The walk stops at a system because the calls made on it reach its own children; going deeper
    // here would visit those twice.
    if (ParticleSystem* ps = c->GetSceneObject().GetComponent<ParticleSystem>()) {
      fn(*ps);
    } else {
      WalkSystems(*c, fn);
    }
  }
}
}  // namespace

template <class Fn>
void ParticleSystem::ForChildren(Fn&& fn) const {
  WalkSystems(GetTransform(), fn);
}

// Clears the emission state alone; particles from an earlier run live on.
void ParticleSystem::ResetCycle() {
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::Play(bool withChildren) {
  // Seeding happens once per system, so a second Play continues the random sequence instead of
  // repeating it.
  if (!seeded_) {
    random_.Seed(static_cast<std::uint64_t>(randomSeed));
    seeded_ = true;
  }
  // A paused system keeps its cycle time and goes on from there, and one that is already emitting
  // is not restarted. Only a system that has stopped emitting begins a new cycle.
  if (paused_) {
    paused_ = false;
  } else if (!emitting_) {
    ResetCycle();
  }
  // Reserving the full limit up front keeps emission from reallocating. A negative limit is raised
  // to 0 first, as the cast would turn it into a huge size.
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  playing_ = true;
  emitting_ = true;
  if (withChildren) ForChildren([](ParticleSystem& c) { c.Play(true); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::STOP_EMITTING_AND_CLEAR) particles_.clear();
  // With particles still alive playing_ stays set, so that Simulate carries them to their end and
  // then clears it.
  if (particles_.empty()) playing_ = false;
  if (withChildren) ForChildren([behavior](ParticleSystem& c) { c.Stop(true, behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  if (playing_) paused_ = true;
  if (withChildren) ForChildren([](ParticleSystem& c) { c.Pause(true); });
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (!emitting_) playing_ = false;
  if (withChildren) ForChildren([](ParticleSystem& c) { c.Clear(true); });
}

bool ParticleSystem::IsEffectAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  bool alive = false;
  ForChildren([&alive](ParticleSystem& c) { alive = alive || c.IsEffectAlive(true); });
  return alive;
}

void ParticleSystem::Emit(int count) {
  if (!seeded_) {
    random_.Seed(static_cast<std::uint64_t>(randomSeed));
    seeded_ = true;
  }
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  for (int i = 0; i < count; ++i) EmitOne();
  // Makes Simulate move these particles even if the system was never played; emitting_ is left
  // alone, so no further ones follow.
  if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // A direction inside the cone around +z, uniform over the cone's cap.
  const float cosMax = std::cos(Clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. For a cone
  // angle of 90 degrees cosMax is 0, and a random value of 0.5 gives cosine 0.5, which is 60
  // degrees off the axis.
  const float cosTheta = 1.0f - random_.Value() * (1.0f - cosMax);
  // Rounding can push the difference slightly below zero, and the square root would then give NaN.
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random_.Value() * 2.0f * kPi;
  const Vector3 dir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  Particle p;
  p.lifetime = std::max(startLifetime, 0.0f);
  p.size = startSize;
  p.rotation = startRotation;
  p.color = startColor;
  if (simulationSpace == ParticleSimulationSpace::WORLD) {
    // World particles take the object's place and heading at birth. Local ones keep position zero,
    // the object's origin, and are transformed when WorldPosition is asked.
    p.position = GetTransform().Position();
    p.velocity = GetTransform().TransformDirection(dir) * startSpeed;
  } else {
    p.velocity = dir * startSpeed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (!playing_ || paused_ || seconds <= 0.0f) return;
  // Age and move the living particles; the dead are swapped out without reallocating.
  Vector3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
  // Local velocities live in the object's frame, so gravity is turned into it to keep pulling down
  // in the world when the object is rotated.
  if (simulationSpace == ParticleSimulationSpace::LOCAL) gravity = GetTransform().InverseTransformDirection(gravity);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle takes the dead one's slot and i stays put, so the moved particle is
      // still aged in this step. The order of particles_ is therefore not stable.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }

  if (emitting_) {
    const float before = time_;
    time_ += seconds;
    const float cycleEnd = std::max(duration, 0.0f);
    // Emission counts only up to the cycle's end: with duration 5, a step from 4.99 to 5.01 emits
    // for 0.01 seconds.
    const float emitUntil = std::min(time_, cycleEnd);
    emitCarry_ += emissionRate * std::max(emitUntil - before, 0.0f);
    // The fraction carries over, so low rates still emit at short steps. At 10 per second and
    // steps of 0.016, each adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    const int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) EmitOne();
    // Bursts may have been added since the cycle began; new entries start as not yet fired, while
    // existing flags are kept.
    burstDone_.resize(bursts.size(), false);
    for (std::size_t b = 0; b < bursts.size(); ++b) {
      // The flag lets a burst fire once per cycle. One timed after the duration, such as 6 with a
      // duration of 5, does not fire.
      if (!burstDone_[b] && bursts[b].time <= emitUntil && bursts[b].time <= cycleEnd) {
        burstDone_[b] = true;
        for (int i = 0; i < bursts[b].count; ++i) EmitOne();
      }
    }
    if (time_ >= cycleEnd) {
      if (loop && cycleEnd > 0.0f) {
        // The overshoot is kept, so cycles do not drift: 5.01 with a duration of 5 continues at
        // 0.01. A zero duration takes the other branch, as fmod by zero gives NaN.
        time_ = std::fmod(time_, cycleEnd);
        burstDone_.assign(bursts.size(), false);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == ParticleSimulationSpace::WORLD ? particle.position : GetTransform().TransformPoint(particle.position);
}

Bounds ParticleSystem::GetBounds() const {
  if (particles_.empty()) return Bounds(GetTransform().Position(), Vector3(0.0f));
  // A quad of side s turned any way stays within s / sqrt(2) of its centre.
  constexpr float kSqrt2 = 1.41421356f;
  // The box takes full sizes, so a quad of side 2 gets a box about 2.83 wide. Starting from the
  // first particle keeps the origin out of the result.
  Bounds b(WorldPosition(particles_[0]), Vector3(particles_[0].size * kSqrt2));
  for (const Particle& p : particles_) b.Encapsulate(Bounds(WorldPosition(p), Vector3(p.size * kSqrt2)));
  return b;
}

void ParticleSystem::OnEnable() {
  if (playOnStart) Play(false);
}

void ParticleSystem::OnDisable() {
  // A hidden system neither emits nor keeps particles.
  emitting_ = false;
  // Clearing the pause too means that a later Play starts a fresh cycle instead of resuming the
  // old one.
  paused_ = false;
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateFrame() {
  const Clock& clock = GetWorld().GetClock();
  Simulate(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
  VisitField(v, "duration", duration);
  VisitField(v, "loop", loop);
  VisitField(v, "playOnStart", playOnStart);
  VisitField(v, "startLifetime", startLifetime);
  VisitField(v, "startSpeed", startSpeed);
  VisitField(v, "startSize", startSize);
  VisitField(v, "startRotation", startRotation);
  VisitField(v, "startColor", startColor);
  VisitField(v, "gravityModifier", gravityModifier);
  VisitField(v, "emissionRate", emissionRate);
  VisitField(v, "bursts", bursts);
  VisitField(v, "maxParticles", maxParticles);
  VisitField(v, "simulationSpace", simulationSpace);
  VisitField(v, "coneAngle", coneAngle);
  VisitField(v, "useUnscaledTime", useUnscaledTime);
  VisitField(v, "randomSeed", randomSeed);
}

}  // namespace engine
