// One frame of a screen of display widgets changing every frame: radar charts with a moving
// value, gradient and vertical texts rebuilt, number fonts counting up, billboards turning to
// the camera and a map query over the indicators around it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"
#include "framework/ui/Billboard.h"
#include "framework/ui/ColorGradient.h"
#include "framework/ui/MapIndicator.h"
#include "framework/ui/NumFont.h"
#include "framework/ui/RadarChart.h"
#include "framework/ui/VerticalText.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Moves every widget's value on each frame and asks the map what is around.
class Driver final : public engine::Component {
 public:
  // These pointers are filled while the screen is built and followed on every frame, so the
  // widgets must outlive the driver's last OnFrame.
  std::vector<Daruvex::UI::RadarChart*> charts;
  std::vector<engine::ui::Text*> texts;
  std::vector<Daruvex::UI::NumFont*> fonts;
  std::vector<engine::Ref<Daruvex::UI::MapIndicator>> found;
  // Sums the query results over all frames, warm ones included; BM_WidgetFrame turns it into a
  // mean.
  int indicators = 0;

  void OnFrame() override {
    ++frame_;
    // Runs from 0.00 to 0.99 and wraps: frame 250 gives 50 / 100 = 0.5.
    const float wave = static_cast<float>(frame_ % 100) / 100.0f;
    // One value of each chart moves per frame, in turn: frame 8 sets index 8 % 6 = 2. The index
    // stays inside the six values assigned during setup.
    for (auto* c : charts) c->SetPropValue(frame_ % 6, wave);
    // The string stays the same, so the rebuild has to be asked for by hand.
    for (auto* t : texts) t->SetVerticesDirty();
    // The cast comes before the product, so the multiplication is done in 64 bits: frame 3 gives
    // 23757.
    for (auto* f : fonts) f->SetValue(static_cast<std::uint64_t>(frame_) * 7919u);
    indicators += Daruvex::UI::MapIndicator::GetIndicators(Vector3(0.0f), 60.0f, 0xFFFFFFFFu, 0.5f, found);
  }

 private:
  int frame_ = 0;
};

engine::ui::RectTransform& Element(engine::World& world, engine::Transform& parent, Vector2 size) {
  auto& o = world.CreateObject("Widget", parent);
  auto& r = o.AddComponent<engine::ui::RectTransform>();
  r.SetSizeDelta(size);
  return r;
}

// Builds the screen once, before the measured frames: an argument of n makes n charts, n texts, n
// number fonts and n signs, all reached from the one driver or standing around the map query's
// centre.
void BM_WidgetFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  engine::ui::InstallUi(world);
  engine::PhysicsWorld::Of(world);
  auto& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<engine::Camera>();
  eye.GetTransform().SetPosition(Vector3(0.0f, 5.0f, -30.0f));
  auto& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<engine::ui::Canvas>();
  // The driver exists before its widgets, but no frame runs until RunFrames, so its vectors are
  // full by the first OnFrame.
  Driver& driver = world.CreateObject("Driver").AddComponent<Driver>();

  auto asset = std::make_shared<Daruvex::UI::NumFontAsset>();
  // Shares ownership of the digit sprites until the benchmark returns.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int d = 0; d < Daruvex::UI::NumFontAsset::kDigits; ++d) {
    sprites.push_back(std::make_shared<engine::Sprite>());
    asset->numSprites[static_cast<std::size_t>(d)] = engine::AssetRef<engine::Sprite>(sprites.back());
  }
  for (int i = 0; i < n; ++i) {
    auto& chart = Element(world, canvasObject.GetTransform(), Vector2(100.0f)).GetSceneObject()
                      .AddComponent<Daruvex::UI::RadarChart>();
    chart._propValues.assign(6, 0.5f);
    chart.showAxis = true;
    driver.charts.push_back(&chart);

    auto& textObject = Element(world, canvasObject.GetTransform(), Vector2(200.0f, 100.0f)).GetSceneObject();
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.SetText("SCOPE\nREADY");
    textObject.AddComponent<Daruvex::UI::VerticalText>();
    textObject.AddComponent<Daruvex::UI::ColorGradient>().colors = {engine::Color32(255, 0, 0, 255),
                                                                     engine::Color32(0, 0, 255, 255)};
    driver.texts.push_back(&text);

    auto& fontObject = Element(world, canvasObject.GetTransform(), Vector2(300.0f, 40.0f)).GetSceneObject();
    fontObject.AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto& font = fontObject.AddComponent<Daruvex::UI::NumFont>();
    font._numFontAsset = engine::AssetRef<Daruvex::UI::NumFontAsset>(asset);
    font.fixedNumLength = 8;
    driver.fonts.push_back(&font);

    auto& sign = world.CreateObject("Sign");
    // Signs stand ten to a row, 4 units apart: i = 23 goes to x = 3 * 4 - 20 = -8 and z = 2 * 4 =
    // 8.
    sign.GetTransform().SetPosition(Vector3(static_cast<float>(i % 10) * 4.0f - 20.0f, 1.0f,
                                            static_cast<float>(i / 10) * 4.0f));
    sign.AddComponent<Daruvex::UI::Billboard>().trans = sign.GetTransform();
    sign.AddComponent<engine::SphereCollider>();
    sign.AddComponent<Daruvex::UI::MapIndicator>();
  }
  const int64_t frames = bench::RunFrames(state, world, 120);  // warm: pools and buffers grown
  // The driver counted the 120 warm frames too, so the divisor includes them; with no measured
  // frames the counter reads 0.
  state.counters["found_per_frame"] =
      frames > 0 ? static_cast<double>(driver.indicators) / static_cast<double>(frames + 120) : 0.0;
  // One item is a whole set of chart, text, number font and sign, not a single widget.
  state.SetItemsProcessed(frames * n);
}
BENCHMARK(BM_WidgetFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
