/*
 * Lets a helicopter on DUTY drift about a fixed anchor and shuts down its sound and flight once it
 * is HIT. SetHover captures the anchor, and OnFrame works out each target from it, so the drift
 * does not add up over time.
 */
#include "game/world/Helicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/world/Fly.h"

void Helicopter::SetHover(bool hover) {
  _hover = hover;
  // Switching hover off keeps the old anchor; switching it on again takes a new one.
  if (!hover) return;
  const engine::Vector3 p = GetTransform().Position();
  _oriX = p.x;
  _oriY = p.y;
  _oriZ = p.z;
}

void Helicopter::OnFirstFrame() {
  Vehicle::OnFirstFrame();
  _fly = GetComponent<Fly>();
}

void Helicopter::OnFrame() {
  if (agentState == AgentState::HIT) {
    if (engine::AudioSource* audio = AudioSource()) audio->SetEnabled(false);
    // Without a Fly on the object, only the sound is turned off.
    if (Fly* fly = _fly.Get(); fly != nullptr && fly->Enabled()) fly->SetEnabled(false);
    return;
  }
  if (agentState != AgentState::DUTY || !_hover) return;
  const float t = GetWorld().GetClock().TimeSinceSceneLoad();
  // The shifted times keep the axes from reading the same moment: at t = 5 they use 5, 105 and
  // 205.
  HoverToward(engine::Vector3(_oriX + Drift(t, _bumpXFreq, _bumpXAmplitude),
                              _oriY + Drift(t + 100.0f, _bumpYFreq, _bumpYAmplitude),
                              _oriZ + Drift(t + 200.0f, _bumpZFreq, _bumpZAmplitude)));
}

void Helicopter::VisitFields(engine::FieldVisitor& v) {
  Vehicle::VisitFields(v);
  engine::VisitField(v, "_bumpXFreq", _bumpXFreq);
  engine::VisitField(v, "_bumpXAmplitude", _bumpXAmplitude);
  engine::VisitField(v, "_bumpYFreq", _bumpYFreq);
  engine::VisitField(v, "_bumpYAmplitude", _bumpYAmplitude);
  engine::VisitField(v, "_bumpZFreq", _bumpZFreq);
  engine::VisitField(v, "_bumpZAmplitude", _bumpZAmplitude);
  // The anchor is visited along with _hover because a _hover set by a visitor bypasses SetHover
  // and captures no position.
  engine::VisitField(v, "_oriX", _oriX);
  engine::VisitField(v, "_oriY", _oriY);
  engine::VisitField(v, "_oriZ", _oriZ);
  engine::VisitField(v, "_hover", _hover);
}
