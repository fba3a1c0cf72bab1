// The picture scripts of content/media, run from the checkout into a scratch directory
// (--out): each writes exactly the committed pictures it owns, byte for byte. Skipped where
// /usr/bin/python3 with Pillow (python3-pil) is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/app/VorlatRun.h"

namespace {

namespace fs = std::filesystem;

struct MediaScript {
  const char* script;  // under content/media
  const char* dir;     // where its pictures are committed, under content/media
  const char* prefix;  // the names it owns there (another script may write the rest)
};

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> Pictures(const fs::path& dir, const std::string& prefix) {
  std::set<std::string> names;
  if (!fs::is_directory(dir)) return names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".png" && name.rfind(prefix, 0) == 0) names.insert(name);
  }
  return names;
}

TEST(MediaScripts, EachScriptReproducesItsCommittedPictures) {
  if (std::system("/usr/bin/python3 -c 'import PIL' > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "/usr/bin/python3 with Pillow (python3-pil) is not installed";
  }
  const MediaScript scripts[] = {
      {"numfont/MakeDigitPictures.py", "numfont", ""},
      {"hitfx/MakeHitPictures.py", "hitfx", ""},
      {"scope/MakeScopePictures.py", "scope", ""},
      {"ui/MakeInStagePictures.py", "ui/pictures", ""},
      {"book/MakeBookPages.py", "book/pages", ""},
      {"frontend/MakeFrontEndPictures.py", "frontend", ""},
      {"MakeStageNames.py", "stages", "StageName"},
  };
  const fs::path media = fs::path(VORLAT_SOURCE_DIR) / "content" / "media";
  testing_support::ScratchDirectory scratch{"vorlat-media-"};
  for (const MediaScript& s : scripts) {
    SCOPED_TRACE(s.script);
    const fs::path out = scratch.Path() / fs::path(s.script).stem();
    const auto [code, err] = testing_support::RunShell(
        "/usr/bin/python3 '" + (media / s.script).string() + "' --out '" + out.string() + "'",
        scratch.Path() / "stderr.txt");
    ASSERT_EQ(code, 0) << err;
    const std::set<std::string> written = Pictures(out, s.prefix);
    EXPECT_EQ(written, Pictures(media / s.dir, s.prefix)) << "the script's pictures and the committed ones differ";
    for (const std::string& name : written) {
      EXPECT_TRUE(Bytes(out / name) == Bytes(media / s.dir / name)) << name << " differs from the committed file";
    }
  }
}

}  // namespace
