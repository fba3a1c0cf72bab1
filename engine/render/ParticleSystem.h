#pragma once
// A simple particle emitter: particles leave the object along its +z inside a cone, fly with
// their start speed under optional gravity and die at the end of their lifetime. Emission runs
// for `duration` seconds (again and again with `loop`), at a rate per second plus bursts. The
// window draws the particles as camera-facing quads of their size and colour.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ParticleSimulationSpace : int {
  LOCAL = 0,  // particles move with the object
  WORLD = 1,  // particles stay where they were emitted
};

enum class ParticleStopBehavior : int {
  STOP_EMITTING = 0,            // live particles finish their lives
  STOP_EMITTING_AND_CLEAR = 1,  // and vanish at once
};

struct ParticleBurst : public Reflected {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;

  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "time", time);
    VisitField(v, "count", count);
  }
};

struct Particle {
  Vector3 position{0.0f};  // in the simulation space
  Vector3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;  // radians
  Color color = Color::White();
};

class ParticleSystem : public CopyableComponent<ParticleSystem> {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnStart = true;  // plays when the component is enabled
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float startRotation = 0.0f;  // radians
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards
  float emissionRate = 10.0f;    // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::LOCAL;
  float coneAngle = 25.0f;  // degrees around +z
  bool useUnscaledTime = false;
  int randomSeed = 1;

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // Starts emitting from the start of a cycle (a paused system resumes); children too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::STOP_EMITTING);
  void Pause(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emitting, or any particle still living (of this system or, with children, of one below).
  // Not named IsAlive: that is Object's test of a live handle, which look-ups call.
  bool IsEffectAlive(bool withChildren = true) const;
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  // Moves the simulation on by `seconds`; the frame loop calls it late in each frame.
  void Simulate(float seconds);
  // A particle's position in world space.
  Vector3 WorldPosition(const Particle& particle) const;
  // The world box around the live particles' quads; an empty box at the object without any.
  Bounds GetBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  void EmitOne();
  void ResetCycle();
  template <class Fn>
  void ForChildren(Fn&& fn) const;

  std::vector<Particle> particles_;
  std::vector<bool> burstDone_;
  Random random_{1};
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool seeded_ = false;
};

}  // namespace engine
