/*
 * Turns engine callbacks into text lines of the form id:hook, so that a test can compare the order
 * of events with a plain list of strings.
 */
#pragma once
// A component that writes each hook it gets into a shared journal.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace test {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  // The lines that start with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
  // Counts whole lines that are equal, unlike With, which matches prefixes.
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
};

class Recorder : public engine::CopyableComponent<Recorder> {
 public:
  Recorder() = default;
  Recorder(Journal& j, std::string id, bool logFrames = true) : journal(&j), id(std::move(id)), logFrames(logFrames) {}

  // Not owned: the journal must outlive the component, whose teardown hooks still write to it.
  // Null turns recording off.
  Journal* journal = nullptr;
  std::string id;
  // False silences only the frame and late hooks; fixed steps are still written.
  bool logFrames = true;

  void OnCreate() override { Add("create"); }
  void OnEnable() override { Add("enable"); }
  void OnFirstFrame() override { Add("first"); }
  void OnFrame() override {
    if (logFrames) Add("frame");
  }
  void OnLateFrame() override {
    if (logFrames) Add("late");
  }
  void OnFixedStep() override { Add("fixed"); }
  void OnDisable() override { Add("disable"); }
  void OnDestroy() override { Add("destroy"); }

 private:
  void Add(const char* what) {
    if (journal) journal->Add(id + ":" + what);
  }
};

}  // namespace test
