/*
 * Tests a log file that is only ever appended to, one line per write, on a POSIX file system. It
 * covers keeping earlier content, refusing anything but a regular file, and recovering after a
 * line was cut short. Each test opens files in its own scratch directory and compares the bytes on
 * disk with what WriteLine reported.
 */
#include "engine/platform/AppendFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class AppendFileTest : public ::testing::Test {
 protected:
  // Must stay above dir, which is initialized from it.
  testing_support::ScratchDirectory scratch{"vorlat-append-"};
  fs::path dir = scratch.Path();
};

TEST_F(AppendFileTest, LinesAreAppendedToWhatTheFileHeld) {
  const fs::path file = dir / "day.log";
  // The temporary stream closes at the end of this statement, so its text is in the file before
  // Open.
  std::ofstream(file) << "earlier\n";
  {
    std::optional<engine::AppendFile> f = engine::AppendFile::Open(file);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->WriteLine("one"));
    // On the disk at once, before the file is closed.
    EXPECT_EQ(ReadAll(file), "earlier\none\n");
    EXPECT_TRUE(f->WriteLine("two"));
  }
  std::optional<engine::AppendFile> again = engine::AppendFile::Open(file);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->WriteLine("three"));
  EXPECT_EQ(ReadAll(file), "earlier\none\ntwo\nthree\n");
  again->Close();
  std::string error;
  EXPECT_FALSE(again->WriteLine("closed", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(AppendFileTest, LinksFifosAndDirectoriesAreRefused) {
  const fs::path target = dir / "target.txt";
  std::ofstream(target) << "keep\n";
  fs::create_symlink(target, dir / "link.log");
  fs::create_directory(dir / "dir.log");
  // Opening a FIFO for writing normally waits for a reader; with none here, an Open that waited
  // would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
  for (const char* name : {"link.log", "dir.log", "fifo.log"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(engine::AppendFile::Open(dir / name, &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  EXPECT_EQ(ReadAll(target), "keep\n");
}

// A file size limit stands in for a full disk.
TEST_F(AppendFileTest, ALineCutShortByAFullDiskIsEndedBeforeTheNextOne) {
  const fs::path file = dir / "full.log";
  std::optional<engine::AppendFile> f = engine::AppendFile::Open(file);
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->WriteLine("0123456789"));
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // The default action of SIGXFSZ ends the process. Ignored, a write past the limit fails with an
  // error instead.
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // The first line takes 11 bytes with its newline, so 15 leaves room for four: "abcd" is written
  // and the rest of that line is not. Only the soft limit is lowered, so it can be raised again
  // afterwards.
  small.rlim_cur = 15;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool cut = f->WriteLine("abcdefghij", &error);
  const bool none = f->WriteLine("klmnopqrst");
  // The limit applies to every file the process writes, so it is lifted before the results are
  // checked.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(cut);
  EXPECT_FALSE(none);
  EXPECT_NE(error.find("full.log"), std::string::npos) << error;
  // The next successful write first ends the partial "abcd" with a newline. The line that found no
  // room at all leaves no trace.
  EXPECT_TRUE(f->WriteLine("room again"));
  EXPECT_EQ(ReadAll(file), "0123456789\nabcd\nroom again\n");
}

}  // namespace
