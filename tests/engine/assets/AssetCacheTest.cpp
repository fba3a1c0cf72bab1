/*
 * Checks how a content path becomes a shared asset: a reference holds a path, the cache runs the
 * loader registered for the asset's type, and further references to that path receive the same
 * object. The fixture's loader reads the first line of a file and counts its runs, which lets a
 * test tell a load from a cache hit. Failures are read from a log capture and have to name the
 * file that held the reference. Later tests reach the cache through JSON reading, through a
 * resolver that visits an object's fields, and through a scene built by the content library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempContent.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetRefResolver.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonFields.h"
#include "engine/core/World.h"

namespace {

using engine::AssetCache;
using engine::AssetRef;
using engine::LogKind;

// A kind of asset for the tests: the text of a file.
struct Note {
  std::string text;
};

// Has both a single reference and a list, so the tests can check field paths with an index, such
// as 'extra[1]'.
struct Holder : engine::Reflected {
  AssetRef<Note> note;
  std::vector<AssetRef<Note>> extra;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "note", note);
    engine::VisitField(v, "extra", extra);
  }
};

class Assets : public ::testing::Test {
 protected:
  Assets() {
    cache.SetContentRoot(content.root);
    cache.RegisterLoader<Note>("note", [this](const engine::AssetRequest& r) {
      // Counted before the file is opened, so a failed load counts too. The test of the missing
      // asset relies on that.
      ++loads;
      engine::AssetLoadResult result;
      std::ifstream in(r.file);
      if (!in) {
        // A result with a problem and no asset is how a loader reports failure; the cache turns it
        // into the logged error.
        result.problem = "no such file";
        return result;
      }
      auto note = std::make_shared<Note>();
      std::getline(in, note->text);
      result.asset = note;
      return result;
    });
    content.Write("notes/a.txt", "alpha");
  }

  test::TempContent content;
  engine::World world;
  // Has to be declared after the world it is taken from. The temporary directory comes before
  // both, so it is removed after the world is gone.
  AssetCache& cache = AssetCache::Of(world);
  int loads = 0;
};

TEST_F(Assets, OnePathLoadsOnceAndEveryFieldSharesTheAsset) {
  AssetRef<Note> a("notes/a.txt");
  AssetRef<Note> b("notes/a.txt");
  EXPECT_TRUE(cache.Resolve(a, "scenes/One.json"));
  EXPECT_TRUE(cache.Resolve(b, "scenes/Two.json"));
  EXPECT_EQ(a.Get(), b.Get());
  EXPECT_EQ(a->text, "alpha");
  EXPECT_EQ(loads, 1);
  // Loading by path directly meets the same cached object that the references hold.
  EXPECT_EQ(cache.Load<Note>("notes/a.txt"), a.Shared());
}

TEST_F(Assets, AMissingAssetIsAnErrorNamingTheReferringFileAndLeavesTheFieldEmpty) {
  engine::LogCapture log;
  AssetRef<Note> ref("notes/gone.txt");
  // The last argument names the field within the referring file, and both must turn up in the
  // message.
  EXPECT_FALSE(cache.Resolve(ref, "assets/AssetUI.json", "mainMenuSound"));
  EXPECT_FALSE(ref);
  ASSERT_EQ(log.Count(LogKind::ERROR), 1);
  const std::string& text = log.Entries()[0].text;
  EXPECT_NE(text.find("assets/AssetUI.json"), std::string::npos) << text;
  EXPECT_NE(text.find("mainMenuSound"), std::string::npos) << text;
  EXPECT_NE(text.find("notes/gone.txt"), std::string::npos) << text;
  // A second field naming it is reported against its own file without another load.
  AssetRef<Note> again("notes/gone.txt");
  EXPECT_FALSE(cache.Resolve(again, "scenes/Other.json"));
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "scenes/Other.json"), 1);
  EXPECT_EQ(loads, 1);
}

TEST_F(Assets, AKindWithoutALoaderIsReported) {
  engine::LogCapture log;
  // No loader is registered for int, so the lookup fails by type before a file could matter.
  AssetRef<int> ref("numbers/one");
  EXPECT_FALSE(cache.Resolve(ref, "assets/Numbers.json"));
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "no loader"), 1);
}

TEST_F(Assets, ReadingADocumentBindsItsReferencesAtOnceAndNamesTheFileInErrors) {
  engine::LogCapture log;
  Holder h;
  {
    // While this object lives, references read from JSON are reported against the named file, so
    // it has to enclose the read.
    engine::AssetFileScope scope(cache, "assets/Holder.json");
    const auto result = engine::ReadJsonText(
        R"({"note": {"path": "notes/a.txt"}, "extra": [{"path": "notes/a.txt"}, {"path": "notes/none.txt"}]})", h);
    // A reference that cannot be bound does not make the read fail. It shows up in the log and as
    // an empty field.
    EXPECT_TRUE(result.Ok()) << result.Message();
  }
  ASSERT_TRUE(h.note);
  EXPECT_EQ(h.note->text, "alpha");
  ASSERT_EQ(h.extra.size(), 2u);
  EXPECT_EQ(h.extra[0].Get(), h.note.Get());
  EXPECT_FALSE(h.extra[1]);
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "assets/Holder.json: field 'extra[1]'"), 1);
}

TEST_F(Assets, AWrittenReferenceReadsBackToTheSameAsset) {
  Holder h;
  h.note.SetPath("notes/a.txt");
  ASSERT_TRUE(cache.Resolve(h.note, "test"));
  const engine::Json json = engine::WriteJson(h);
  Holder copy;
  // No Resolve call is made on the copy; reading alone has to bind its note.
  engine::ReadJson(json, copy);
  EXPECT_EQ(copy.note.Get(), h.note.Get());
}

TEST_F(Assets, TheResolverBindsEveryReferenceOfAnObjectAgain) {
  engine::LogCapture log;
  Holder h;
  h.note.SetPath("notes/a.txt");
  h.extra.emplace_back("notes/none.txt");
  // The last argument is put in front of the field's own path, so 'extra[0]' is reported as
  // 'Enemy.Holder.extra[0]'.
  engine::AssetRefResolver resolver(cache, "templates/Enemy.json", "Enemy.Holder");
  EXPECT_EQ(resolver.Resolve(h), 1);
  EXPECT_TRUE(h.note);
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "templates/Enemy.json: field 'Enemy.Holder.extra[0]'"), 1);
}

TEST_F(Assets, UnusedAssetsCanBeReleasedAndLoadAgain) {
  {
    AssetRef<Note> a("notes/a.txt");
    cache.Resolve(a, "x");
    EXPECT_EQ(cache.ReleaseUnused(), 0);  // still held
  }
  // The reference went out of scope with the block above, which leaves the cache as the asset's
  // last holder.
  EXPECT_EQ(cache.ReleaseUnused(), 1);
  EXPECT_EQ(cache.LoadedCount(), 0);
  EXPECT_NE(cache.Load<Note>("notes/a.txt"), nullptr);
  // The release dropped the cached object, so the loader had to run a second time.
  EXPECT_EQ(loads, 2);
}

TEST(ContentFile, PathsStayInsideTheContentRoot) {
  test::TempContent content;
  const auto& root = content.root;
  EXPECT_TRUE(engine::ContentFile(root, "media/a.wav").has_value());
  // Dots are judged by where the path ends up: this one comes back to media/a.wav, while
  // media/../../a.wav below climbs one level above the root. None of these files exist, so the
  // answer depends on the path alone.
  EXPECT_TRUE(engine::ContentFile(root, "media/../media/a.wav").has_value());
  for (const char* bad : {"", "../a.wav", "/etc/passwd", "media/../../a.wav"}) {
    EXPECT_FALSE(engine::ContentFile(root, bad).has_value()) << bad;
  }
  // A link inside the root that points out of it is refused too.
  std::filesystem::create_directories(root / "media");
  std::error_code ec;
  // The overload with an error code does not throw, so the check is skipped where the system does
  // not allow links to be made.
  std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(), root / "media" / "out", ec);
  if (!ec) {
    EXPECT_FALSE(engine::ContentFile(root, "media/out/x.wav").has_value());
  }
}

}  // namespace

namespace {

// A component, unlike Holder, so that a scene document can create it by its registered name.
class NoteHolder : public engine::Component {
 public:
  AssetRef<Note> note;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "note", note); }
};

TEST_F(Assets, AssetMissingFromASceneFileIsReportedAgainstThatFile) {
  engine::LogCapture log;
  engine::TypeRegistry types;
  types.Register<NoteHolder>("NoteHolder");
  auto& library = world.AddSystem<engine::ContentLibrary>(world, content.root, types);
  const engine::Json scene = engine::Json::parse(R"({"objects": [
      {"name": "a", "components": [{"type": "NoteHolder", "fields": {"note": "notes/a.txt"}}]},
      {"name": "b", "components": [{"type": "NoteHolder", "fields": {"note": "notes/none.txt"}}]}]})");
  // The second argument is the name that errors are reported under; the scene itself is passed as
  // JSON and is not read from that file.
  library.BuildScene(scene, "scenes/Holders.json", world.ActiveScene());
  auto* a = world.Find("a")->GetComponent<NoteHolder>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->note->text, "alpha");  // a bare path names the asset
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "scenes/Holders.json"), 1);
  EXPECT_TRUE(library.ReadingFile().empty());  // nothing is being read any more
}

}  // namespace
