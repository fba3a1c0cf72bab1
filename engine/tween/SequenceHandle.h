#pragma once
// A handle to a tween sequence, with the calls that lay out its timeline. The tweens put in are
// handed over to the sequence, which plays them from then on.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenSequence;

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const TweenHandle& h) : TweenHandle(h) {}

  // After everything laid out so far.
  SequenceHandle& Append(const TweenHandle& tween);
  // Together with the entry appended or joined last.
  SequenceHandle& Join(const TweenHandle& tween);
  // At `time` seconds from the sequence's start.
  SequenceHandle& Insert(float time, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);
  SequenceHandle& InsertCallback(float time, std::function<void()> fn);

  // Length of one loop of the timeline so far; 0 for a dead handle.
  float Duration() const;

 private:
  TweenSequence* Sequence() const;
  SequenceHandle& Place(int how, float time, const TweenHandle& tween);
};

}  // namespace engine
