/*
 * Follows a picture from a PixelTexture through ScreenCapture and the PNG codec, and back through
 * a decoder. A capture is sized by the camera's pixel rect and filled by the frame source if one
 * is set, otherwise with the clear colour. Textures keep row 0 at the bottom while PNG starts at
 * the top, so encoding has to flip the rows. Failures come back as false, null or an empty buffer,
 * and LogCapture counts the errors logged with them.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ScreenCapture.h"

using namespace engine;

namespace {

// The running test's name is part of the file name, so tests do not overwrite each other's files.
// Call it only inside a test: current_test_info() is null elsewhere.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("vorlat_capture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name);
}

TEST(PixelTextureTest, PixelsAreKeptAndOutsideReadsAreClear) {
  PixelTexture t(4, 2);
  EXPECT_EQ(t.Format(), TextureFormat::RGBA32);
  EXPECT_EQ(t.MipmapCount(), 1);
  t.SetPixel(3, 1, Color::Red());
  t.SetPixel(4, 0, Color::Red());  // outside: ignored
  EXPECT_EQ(t.GetPixel(3, 1), Color::Red());
  EXPECT_EQ(t.GetPixel(-1, 0), Color());
  // Pixels lie row by row, so (3, 1) in a texture 4 wide is at 1 * 4 + 3 = 7.
  EXPECT_EQ(t.GetPixels32()[7], Color32(255, 0, 0, 255));
  LogCapture capture;
  const Color32 few[3];
  // The texture needs 4 * 2 = 8 pixels; a span of 3 is refused.
  EXPECT_FALSE(t.SetPixels32(few));
  EXPECT_EQ(capture.Count(LogKind::ERROR), 1);
  const uint32_t v = t.Version();
  t.Apply();
  EXPECT_GT(t.Version(), v);
}

TEST(ScreenCaptureTest, AHeadlessCaptureIsTheClearColourAndDecodesAsPng) {
  World world;
  Screen::SetResolution(200, 100);
  Camera& cam = world.CreateObject("Cam").AddComponent<Camera>();
  cam.clearColor = Color(1.0f, 0.5f, 0.0f, 0.25f);
  cam.rect = Rect(0, 0, 0.32f, 0.5f);  // 64 x 50 pixels
  // No frame source is set, so the clear colour fills the picture.
  std::unique_ptr<PixelTexture> shot = ScreenCapture::Of(world).CaptureCamera(cam);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width(), 64);
  EXPECT_EQ(shot->Height(), 50);
  const std::vector<std::uint8_t> png = ScreenCapture::EncodeToPng(*shot);
  ASSERT_FALSE(png.empty());
  const std::filesystem::path file = TempFile("shot.png");
  ASSERT_TRUE(ScreenCapture::WriteFile(file, png));
  int w = 0;
  int h = 0;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, so pixels can be indexed in
  // steps of 4. The buffer must go back through stbi_image_free.
  unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 50);
  // Opaque: a picture on screen has no alpha.
  EXPECT_EQ(pixels[0], 255);
  // 0.5 * 255 = 127.5 is rounded up, not cut to 127.
  EXPECT_EQ(pixels[1], 128);
  EXPECT_EQ(pixels[2], 0);
  EXPECT_EQ(pixels[3], 255);
  stbi_image_free(pixels);
  std::filesystem::remove(file);
}

TEST(ScreenCaptureTest, PngRowsRunFromTheTopAndAFrameSourceIsRead) {
  World world;
  Screen::SetResolution(2, 2);
  Camera& cam = world.CreateObject("Cam").AddComponent<Camera>();
  ScreenCapture& capture = ScreenCapture::Of(world);
  capture.SetFrameSource([](const Rect&, PixelTexture& out) {
    out.Fill(Color::Black());
    out.SetPixel(0, 1, Color::White());  // top left, as row 0 is the bottom
    return true;
  });
  std::unique_ptr<PixelTexture> shot = capture.CaptureCamera(cam);
  ASSERT_NE(shot, nullptr);
  const std::vector<std::uint8_t> png = ScreenCapture::EncodeToPng(*shot);
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[0], 255);  // first PNG pixel is the top left
  // Index 4 is the red of the second pixel, top right, which stayed black.
  EXPECT_EQ(pixels[4], 0);
  stbi_image_free(pixels);
}

TEST(ScreenCaptureTest, AnUnwritablePathIsAnErrorAndNoViewportNoCapture) {
  World world;
  LogCapture capture;
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  // Nothing creates the "missing" directory, and WriteFile does not make parents for its file.
  EXPECT_FALSE(ScreenCapture::WriteFile(TempFile("missing") / "dir" / "shot.png", bytes));
  Camera& cam = world.CreateObject("Cam").AddComponent<Camera>();
  cam.rect = Rect(0, 0, 0, 1);
  EXPECT_EQ(ScreenCapture::Of(world).CaptureCamera(cam), nullptr);
  EXPECT_TRUE(ScreenCapture::EncodeToPng(PixelTexture(0, 0)).empty());
  // The three failed calls above, the write, the zero-width capture and the empty encode, add up
  // to three errors.
  EXPECT_EQ(capture.Count(LogKind::ERROR), 3);
}

}  // namespace

namespace {

TEST(PngCodecTest, EncodedPixelsDecodeToTheSameTexture) {
  PixelTexture t(3, 2);
  t.SetPixel(0, 0, Color::Red());
  t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
  const std::vector<std::uint8_t> png = EncodePng(t);
  std::unique_ptr<PixelTexture> back = DecodePng(png);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 3);
  EXPECT_EQ(back->Height(), 2);
  // Compares all six pixels, the half-transparent one included, so alpha and row order must both
  // survive the trip.
  EXPECT_EQ(back->GetPixels32(), t.GetPixels32());
  LogCapture capture;
  const std::uint8_t junk[] = {1, 2, 3, 4};
  EXPECT_EQ(DecodePng(junk, "junk.png"), nullptr);
  // The name passed to DecodePng has to show up in the error, so that a bad file can be found from
  // the log.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "junk.png"), 1);
}

}  // namespace
