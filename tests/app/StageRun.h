#pragma once
// For the tests that play a stage through the `vorlat` executable: a data directory of its own with
// a saved record to start from, a run on the shipped content with --trace and a script, and what the
// run wrote to standard error, line by line.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/app/VorlatRun.h"

namespace stagerun {

// The saved record's text as the preferences file holds it (escaped inside its JSON string).
inline std::string RecordText(int stageIdx, int reachable) {
  return "{\\\"stageIdx\\\":" + std::to_string(stageIdx) + ",\\\"stageIdxReachable\\\":" + std::to_string(reachable);
}

struct RunOutput {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;

  // No ERROR line and no sanitizer report.
  bool Clean() const {
    for (const char* mark : {"ERROR", "runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehavior"}) {
      if (err.find(mark) != std::string::npos) return false;
    }
    return true;
  }
  // The first line equal to `line` from `from` on; lines.size() when there is none.
  std::size_t IndexOf(std::string_view line, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i] == line) return i;
    }
    return lines.size();
  }
  std::vector<std::size_t> IndicesStartingWith(std::string_view prefix) const {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(prefix, 0) == 0) at.push_back(i);
    }
    return at;
  }
};

class StageRunner {
 public:
  explicit StageRunner(std::string_view prefix) : scratch_(prefix) {
    std::filesystem::create_directories(DataDir());
  }

  std::filesystem::path DataDir() const { return scratch_.Path() / "data"; }
  const std::filesystem::path& Dir() const { return scratch_.Path(); }

  // Stage `stageIdx` selected, stages 1 to `reachable` open, no guide seen yet.
  void SeedProgress(int stageIdx, int reachable) const {
    std::ofstream(DataDir() / "prefs.json") << "{\"VorlatPersistentData\": \"{\\\"stageIdx\\\":" << stageIdx
                                            << ",\\\"stageIdxReachable\\\":" << reachable
                                            << ",\\\"guides\\\":[false,false]}\"}";
  }

  // The executable on the shipped content with --trace and `script`; `args` go after them and
  // `prefix` before the executable (a virtual display, testing_support::OnVirtualDisplay).
  RunOutput Run(const std::filesystem::path& script, const std::string& args, const std::string& prefix = "") const {
    const std::filesystem::path source(VORLAT_SOURCE_DIR);
    RunOutput out;
    std::tie(out.code, out.err) = testing_support::RunShell(
        "cd '" + Dir().string() + "' && " + prefix + " '" + VORLAT_EXE + "' --content '" +
            (source / "content").string() + "' --data-dir '" + DataDir().string() + "' --trace --script '" +
            script.string() + "' " + args,
        Dir() / "stderr.txt");
    std::istringstream in(out.err);
    for (std::string line; std::getline(in, line);) out.lines.push_back(line);
    return out;
  }

  std::string Saved() const {
    std::ifstream in(DataDir() / "prefs.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  testing_support::ScratchDirectory scratch_;
};

}  // namespace stagerun
