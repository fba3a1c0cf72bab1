#pragma once
// Tweens and callbacks laid out on one timeline and played as one tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence final : public Tween {
 public:
  TweenSequence() : Tween(0.0f) {}
  ~TweenSequence() override;

  // Length of the timeline: the latest end of its entries and intervals.
  float Duration() const override { return length_; }
  // Where the next Append goes.
  float AppendPosition() const { return length_; }

  // The tween must be fresh: not started, and not in another sequence. False when refused.
  bool Append(std::unique_ptr<Tween> tween);
  // At the start of the entry appended or joined last.
  bool Join(std::unique_ptr<Tween> tween);
  bool Insert(float time, std::unique_ptr<Tween> tween);
  void AppendInterval(float seconds);
  // Moves everything already laid out later by `seconds`.
  void PrependInterval(float seconds);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(float time, std::function<void()> fn);

  int EntryCount() const { return static_cast<int>(entries_.size()); }

 protected:
  void MoveHead(float from, float to, bool jump) override;

 private:
  enum class EntryState : int { AT_START = 0, RUNNING = 1, AT_END = 2 };
  struct Entry {
    float start = 0.0f;
    float span = 0.0f;
    std::unique_ptr<Tween> tween;   // null for a callback
    std::function<void()> callback;
    EntryState state = EntryState::AT_START;
  };
  bool Place(float time, std::unique_ptr<Tween>& tween, const char* what);
  void Render(Entry& e, float local);

  std::vector<Entry> entries_;
  float length_ = 0.0f;
  float lastStart_ = 0.0f;
};

}  // namespace engine
