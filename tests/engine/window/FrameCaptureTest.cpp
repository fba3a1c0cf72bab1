// Captured frames as PNG files: what is written reads back the same; a file that cannot be
// written is an error, not a crash.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/window/FrameCapture.h"

namespace {

TEST(FrameCaptureTest, AClearFrameWritesAndReadsBack) {
  const engine::CapturedFrame f = engine::FrameCapture::ClearFrame(7, 3, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vorlat-capture-test.png";
  // The file name is fixed, so a failed write must end the test here; otherwise a picture left by
  // an earlier run could be read instead.
  ASSERT_TRUE(engine::FrameCapture::WritePng(file.string(), f));
  int w = 0, h = 0, n = 0;
  // Asking for 3 channels gives packed RGB, so pixel i starts at byte 3 * i whatever the file
  // stores.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(data[0], 255);
  EXPECT_EQ(data[2], 0);
  // Pixel 20 is the last of 7 * 3 = 21, so a lost or shifted row shows here; its green comes from
  // 0.5, so it is compared with the frame's own byte, not a rounded constant.
  EXPECT_EQ(data[3 * 20 + 1], f.rgb[1]);
  stbi_image_free(data);
  std::filesystem::remove(file);
}

TEST(FrameCaptureTest, UnwritableFilesAndEmptyFramesAreErrors) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::FrameCapture::WritePng("/no/such/dir/x.png", engine::FrameCapture::ClearFrame(2, 2, engine::Color())));
  EXPECT_FALSE(engine::FrameCapture::WritePng("/tmp/empty.png", engine::FrameCapture::ClearFrame(0, 5, engine::Color())));
  // One message for each refused write: the missing directory and the zero width.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "could not be written"), 2);
}

TEST(FrameCaptureTest, AFrameBeyondTheLargestIsRefusedBeforeItsPixelsAreMade) {
  engine::LogCapture log;
  // The second pair's product overflows an int, and 16385 x 1 has few pixels but one side just
  // over the limit, so checking the area alone would not refuse it.
  for (const auto& [w, h] : {std::pair{99999, 99999}, std::pair{2147483647, 2147483647}, std::pair{16385, 1}}) {
    const engine::CapturedFrame f = engine::FrameCapture::ClearFrame(w, h, engine::Color());
    EXPECT_TRUE(f.rgb.empty());
    EXPECT_EQ(f.width, 0);
    EXPECT_FALSE(engine::FrameCapture::WritePng("/tmp/vorlat-too-large.png", f));
  }
  // One message per ClearFrame call.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "cannot be captured; the largest is 16384 on a side"), 3);
  EXPECT_FALSE(std::filesystem::exists("/tmp/vorlat-too-large.png"));
}

}  // namespace

// Textures for the window keep their pixels, row 0 at the bottom; a file that is no PNG is
// refused with its reason.
#include "engine/window/PixelTextureLoader.h"

namespace {

TEST(PixelTextureLoaderTest, LoadsPixelsBottomRowFirstAndRefusesNonImages) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  engine::CapturedFrame f = engine::FrameCapture::ClearFrame(4, 2, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  // Green is already 255 from the clear colour, so raising red alone makes yellow.
  f.rgb[0] = 255;  // the top-left pixel is yellow
  ASSERT_TRUE(engine::FrameCapture::WritePng((dir / "vorlat-texture-test.png").string(), f));
  std::string problem;
  auto t = engine::LoadPixelTexture(dir / "vorlat-texture-test.png", problem);
  ASSERT_NE(t, nullptr) << problem;
  EXPECT_EQ(t->Width(), 4);
  EXPECT_EQ(t->Height(), 2);
  // The picture's top row is y = 1 in a texture of height 2.
  EXPECT_EQ(t->GetPixel32(0, 1), engine::Color32(255, 255, 0, 255));
  EXPECT_EQ(t->GetPixel32(0, 0), engine::Color32(0, 255, 0, 255));
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // load.
  std::ofstream(dir / "vorlat-not-a-png.png") << "hello";
  EXPECT_EQ(engine::LoadPixelTexture(dir / "vorlat-not-a-png.png", problem), nullptr);
  EXPECT_EQ(problem, "not a PNG image");
  EXPECT_EQ(engine::LoadPixelTexture(dir / "vorlat-no-such.png", problem), nullptr);
  // `problem` still held the previous reason, so this also shows that each failure overwrites it.
  EXPECT_EQ(problem, "no such file");
  std::filesystem::remove(dir / "vorlat-texture-test.png");
  std::filesystem::remove(dir / "vorlat-not-a-png.png");
}

}  // namespace
