// A raw image in a template that names its picture by content path.
#include <gtest/gtest.h>

#include "TempContent.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTypes.h"

namespace {

class PictureField : public ::testing::Test {
 protected:
  // The types, the library, the content root and the loaders all have to be in place before a
  // template is built, because its picture is bound while the document is read.
  PictureField() {
    engine::RegisterRenderTypes(types);
    engine::ui::RegisterUiTypes(types);
    library = &world.AddSystem<engine::ContentLibrary>(world, content.root, types);
    engine::AssetCache::Of(world).SetContentRoot(content.root);
    engine::MediaAssetLoaders::Register(engine::AssetCache::Of(world));
    content.WriteBytes("media/ui/warn.png", test::PngHeader(150, 40));
  }
  // Writes a template around the given path and instantiates it, returning null if that fails. The
  // path is pasted into the JSON as it stands, so it must not contain quotes or backslashes. The
  // template name is fixed, so a second call in one test would overwrite the first document.
  engine::ui::RawImage* Picture(const std::string& textureFile) {
    content.Write("templates/Warn.json", R"({"root": {"name": "Warn", "components": [
        {"type": "RectTransform"}, {"type": "RawImage", "fields": {"textureFile": {"path": ")" +
                                             textureFile + R"("}}}]}})");
    engine::SceneObject* warn = engine::ContentAssets::InstantiateTemplate(*library, "Warn");
    return warn != nullptr ? warn->GetComponent<engine::ui::RawImage>() : nullptr;
  }

  test::TempContent content;
  engine::TypeRegistry types;
  engine::World world;
  // Owned by the world; it is a pointer because it is set in the constructor's body.
  engine::ContentLibrary* library = nullptr;
};

TEST_F(PictureField, ARawImageShowsThePictureItsTemplateNamesAndCopiesKeepIt) {
  engine::LogCapture log;
  engine::ui::RawImage* warn = Picture("media/ui/warn.png");
  ASSERT_NE(warn, nullptr);
  ASSERT_NE(warn->GetTexture(), nullptr);
  EXPECT_EQ(warn->GetTexture()->Width(), 150);
  // Loading the path directly has to give the very texture the image shows, which proves that the
  // template went through the shared cache.
  EXPECT_EQ(warn->GetTexture(), engine::AssetCache::Of(world).Load<engine::Texture>("media/ui/warn.png", "test").get());
  // The copy is made from the live object and not from the template, so the texture has to survive
  // copying.
  engine::SceneObject& copy = world.Instantiate(warn->GetSceneObject());
  EXPECT_EQ(copy.GetComponent<engine::ui::RawImage>()->GetTexture(), warn->GetTexture());
  // Code may still show another texture in its place.
  warn->SetTexture(nullptr);
  EXPECT_EQ(warn->GetTexture(), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(PictureField, AMissingPictureIsReportedAndShowsNone) {
  engine::LogCapture log;
  engine::ui::RawImage* warn = Picture("media/ui/gone.png");
  ASSERT_NE(warn, nullptr);
  // The component is still created; a missing picture costs it the texture and nothing else.
  EXPECT_EQ(warn->GetTexture(), nullptr);
  // Reported once, against the template that names the picture.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "templates/Warn.json"), 1);
}

}  // namespace
