#pragma once
// The world's sound: the voices of every source, the listener and the backend. Voices advance
// on unscaled time (sound does not slow down with the game) at the end of every frame.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class World;

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // The system of `world`, added with a recorder backend on first use.
  static AudioSystem& Of(World& world);

  uint32_t Stages() const override { return StageBit(FrameStage::END_OF_FRAME); }
  void RunStage(FrameStage stage, World& world) override;

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  // The recorder, when it is the backend.
  AudioRecorder* Recorder() { return dynamic_cast<AudioRecorder*>(backend_.get()); }

  const std::vector<AudioVoice>& Voices() const { return voices_; }
  const AudioListener* Listener() const;

  // ---- For sources and listeners ---------------------------------------------------------
  void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
  // Stops the main voice, or with `all` every voice of the source.
  void Stop(const AudioSource& source, bool all);
  void SetPaused(const AudioSource& source, bool paused);
  bool IsPlaying(const AudioSource& source) const;
  AudioVoice* MainVoice(const AudioSource& source);
  const AudioVoice* MainVoice(const AudioSource& source) const;
  void AddListener(AudioListener& listener);
  void RemoveListener(const AudioListener& listener);

 private:
  void Emit(AudioEventKind kind, const AudioVoice& voice);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioVoice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  int nextVoice_ = 1;
};

}  // namespace engine
