#pragma once
// A stock track kind bound to one scene object (its "target"): the whole track is one clip asset
// whose fields are the track's own keys, spans or events. The director plays it as a clip that
// covers the whole sequence, so its behaviour sees the sequence time in every evaluated frame.
// The document form is in SequenceTrackReader.h.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/sequence/ClipAsset.h"

namespace engine {

// Reports a problem at a field path inside the track ("keys[2].time").
using TrackProblem = std::function<void(std::string_view path, std::string_view problem)>;

class BoundTrack : public ClipAsset {
 public:
  // The time its last key, span or event ends; the sequence lasts at least that long.
  virtual double End() const = 0;
  // After its fields are read: drops what cannot play (reporting each) and puts the rest in
  // time order.
  virtual void Settle(const TrackProblem& report) = 0;
};

// A stretch of sequence time: [start, start + duration).
struct TrackSpan : Reflected {
  double start = 0.0;
  double duration = 0.0;

  double End() const { return start + duration; }
  bool Contains(double t) const { return start <= t && t < End(); }
  void VisitFields(FieldVisitor& v) override {
    v.Visit("start", start);
    v.Visit("duration", duration);
  }
};

// The latest End() of the entries of `list`; 0 for none.
template <class T>
double LatestEnd(const std::vector<T>& list) {
  double end = 0.0;
  for (const T& entry : list) end = std::max(end, entry.End());
  return end;
}

// Leaves out the entries of `list` (named `listName` in reports) that `problem` finds fault with,
// reporting each, then orders the rest by `time`, keeping the document's order among equal times.
template <class T, class Problem, class Time>
void SettleList(std::vector<T>& list, std::string_view listName, Problem problem, Time time, const TrackProblem& report) {
  std::vector<T> kept;
  kept.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const char* why = problem(list[i])) {
      report(std::string(listName) + "[" + std::to_string(i) + "]", std::string(why) + "; left out");
    } else {
      kept.push_back(std::move(list[i]));
    }
  }
  std::stable_sort(kept.begin(), kept.end(), [&](const T& a, const T& b) { return time(a) < time(b); });
  list = std::move(kept);
}

}  // namespace engine
