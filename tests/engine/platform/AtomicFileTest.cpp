// Atomic replacement with several writers at once: every writer has a temporary file of its own,
// so a reader only ever sees one whole version and no writer's replace fails.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "tests/ScratchDirectory.h"

namespace {

// A file that cannot be opened reads as empty. That matches none of the versions, so a moment
// without the file would count as a partial read too.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  testing_support::ScratchDirectory scratch{"vorlat-atomic-"};
  std::filesystem::path dir = scratch.Path();
  std::filesystem::path file = dir / "prefs.json";
};

TEST_F(AtomicFileTest, TwoWritingProcessesNeverShowAReaderAPartOfAVersion) {
  // Each version has its own letter and length, so a cut or mixed file equals none of them.
  const std::vector<std::string> versions = {std::string(4096, 'a') + "\n", std::string(8192, 'b') + "\n",
                                             std::string(2048, 'c') + "\n"};
  ASSERT_TRUE(engine::ReplaceFileAtomically(file, versions[0]));
  std::vector<pid_t> writers;
  for (int w = 1; w <= 2; ++w) {
    const pid_t child = fork();
    if (child == 0) {
      int failed = 0;
      for (int i = 0; i < 300; ++i) failed += engine::ReplaceFileAtomically(file, versions[w]) ? 0 : 1;
      // _exit skips the exit handlers and destructors copied from the parent. The count is capped
      // because an exit status keeps only eight bits: 256 failures would otherwise look like 0.
      _exit(std::min(failed, 255));
    }
    writers.push_back(child);
  }
  int reads = 0;
  int partial = 0;
  // The starting 2 only lets the loop begin; each pass counts the live writers anew after one
  // read, so at least one read takes place.
  for (int running = 2; running > 0;) {
    const std::string seen = ReadFile(file);
    ++reads;
    partial += std::find(versions.begin(), versions.end(), seen) == versions.end() ? 1 : 0;
    running = 0;
    for (pid_t& w : writers) {
      int status = 0;
      // WNOHANG returns 0 while the child still runs, so reading goes on. A writer that has ended
      // is set to 0 and not waited for again.
      if (w != 0 && waitpid(w, &status, WNOHANG) == w) {
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "replaces that failed in one writer";
        w = 0;
      }
      running += w != 0 ? 1 : 0;
    }
  }
  EXPECT_GT(reads, 0);
  EXPECT_EQ(partial, 0) << "of " << reads << " reads";
  // Nothing but the file itself is left.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.path() == file ? 0 : 1;
  EXPECT_EQ(entries, 0);
}

TEST_F(AtomicFileTest, ALinkIsFollowedToTheFileItEndsAt) {
  std::filesystem::create_directories(dir / "real");
  // A relative target counts from the directory of the link, so this means real/target under dir.
  // The chain is file, first, real/target, and the last does not exist until the replace creates
  // it.
  std::filesystem::create_symlink("real/target", dir / "first");
  std::filesystem::create_symlink(dir / "first", file);
  EXPECT_EQ(engine::FollowLinks(file), dir / "real/target");
  ASSERT_TRUE(engine::ReplaceFileAtomically(file, "through"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadFile(dir / "real/target"), "through");
  // Links in a loop name no file: the path itself is replaced.
  std::filesystem::create_symlink("loop-b", dir / "loop-a");
  // The two links name each other, so following them never ends at a file. Replacing loop-a turns
  // it into a regular file.
  std::filesystem::create_symlink("loop-a", dir / "loop-b");
  EXPECT_EQ(engine::FollowLinks(dir / "loop-a"), dir / "loop-a");
  EXPECT_TRUE(engine::ReplaceFileAtomically(dir / "loop-a", "plain"));
  EXPECT_EQ(ReadFile(dir / "loop-a"), "plain");
}

}  // namespace
