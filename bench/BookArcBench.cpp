// Frames of the page-turning book and the arc view at work: a page held by the mouse while the
// pointer circles over the book (the corner's follow step, the fold's layout, the masks and the
// canvas update), automatic turns back and forth, and an arc of cells turning slot after slot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSetup.h"
#include "framework/ui/ArcView.h"
#include "framework/ui/FlipPage.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Presses the book's lower right corner, then keeps the button held while the pointer circles
// over the book.
class CircleOverBook final : public engine::InputBackend {
 public:
  // Frames 0 to 3 hover over the corner, frame 4 presses there, frame 5 moves 20 to the left with
  // the button down, and from frame 6 the pointer circles. The button is never released.
  void Update(engine::InputState& s, engine::World&) override {
    // A few frames for the canvas to be laid out, the press, a step past the drag threshold.
    const int frame = frame_++;
    // The same offset from the centre, (350, -250), as the RightHotSpot picture in Book. That
    // picture is 100 wide, so the 20 step of frame 5 still falls within its half width of 50. Move
    // one and the other must follow.
    const Vector2 corner(640.0f + 350.0f, 360.0f - 250.0f);
    if (frame < 6) {
      s.SetMousePosition(corner - Vector2(frame == 5 ? 20.0f : 0.0f, 0.0f));
    } else {
      // At 0.05 radians a frame, one round takes about 126 frames. The path is an ellipse about
      // (640, 260), with x from 490 to 790 and y from 160 to 360.
      const float a = static_cast<float>(frame) * 0.05f;
      s.SetMousePosition(Vector2(640.0f + 150.0f * std::cos(a), 260.0f + 100.0f * std::sin(a)));
    }
    s.SetMouseButton(0, frame >= 4);
  }

 private:
  int frame_ = 0;
};

// Makes a child object with a rectangle and an image, and returns the image so that callers can
// add a mask or button to the same object.
engine::ui::Image& Picture(engine::World& world, const char* name, engine::Transform& parent, Vector2 size,
                           Vector2 pivot = Vector2(0.5f), Vector2 at = Vector2(0.0f)) {
  auto& r = world.CreateObject(name, parent).AddComponent<engine::ui::RectTransform>();
  r.SetSizeDelta(size);
  r.SetPivot(pivot);
  r.SetAnchoredPosition(at);
  auto& image = r.GetSceneObject().AddComponent<engine::ui::Image>();
  // Off by default so that pictures lying over the book don't take the pointer from the hot spots;
  // Book turns it on again for those two.
  image.raycastTarget = false;
  return image;
}

// An 800 x 600 book of `spreads` spreads at the screen's centre, with hot spots over its lower
// corners.
struct Book {
  // Holds a share in every page sprite, so the Book has to stay alive while frames run.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  Daruvex::UI::FlipPage* flip = nullptr;

  Book(engine::World& world, engine::Transform& canvas, int spreads) {
    auto& panel = world.CreateObject("BookPanel", canvas).AddComponent<engine::ui::RectTransform>();
    panel.SetSizeDelta(Vector2(800.0f, 600.0f));
    engine::Transform& p = panel.GetTransform();
    // With the pivot in the lower left corner, Left covers x from -400 to 0 and Right from 0 to
    // 400, which together fill the 800 wide panel.
    auto& left = Picture(world, "Left", p, Vector2(400.0f, 600.0f), Vector2(0.0f), Vector2(-400.0f, -300.0f));
    auto& right = Picture(world, "Right", p, Vector2(400.0f, 600.0f), Vector2(0.0f), Vector2(0.0f, -300.0f));
    auto& next = Picture(world, "NextPageClip", p, Vector2(100.0f));
    // The mask still clips its children by the image's shape, but the image itself isn't drawn.
    next.GetSceneObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    auto& clip = Picture(world, "ClippingPlane", p, Vector2(100.0f));
    clip.GetSceneObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    // Both shadows are children of the clipping picture, so its mask cuts them as well.
    auto& shadow = Picture(world, "Shadow", clip.GetTransform(), Vector2(100.0f));
    auto& shadowLTR = Picture(world, "ShadowLTR", clip.GetTransform(), Vector2(100.0f));
    auto& leftOnFlip = Picture(world, "LeftOnFlip", p, Vector2(400.0f, 600.0f), Vector2(0.0f));
    auto& rightOnFlip = Picture(world, "RightOnFlip", p, Vector2(400.0f, 600.0f), Vector2(0.0f));
    auto& leftSpot = Picture(world, "LeftHotSpot", canvas, Vector2(100.0f), Vector2(0.5f), Vector2(-350.0f, -250.0f));
    auto& rightSpot = Picture(world, "RightHotSpot", canvas, Vector2(100.0f), Vector2(0.5f), Vector2(350.0f, -250.0f));
    leftSpot.raycastTarget = true;
    rightSpot.raycastTarget = true;
    flip = &panel.GetSceneObject().AddComponent<Daruvex::UI::FlipPage>();
    // Two pages to a spread: 3 spreads make 6 sprites.
    for (int i = 0; i < 2 * spreads; ++i) {
      sprites.push_back(std::make_shared<engine::Sprite>());
      flip->papers.emplace_back(sprites.back());
    }
    flip->bookPanel = &panel;
    flip->left = &left;
    flip->right = &right;
    flip->nextPageClip = &next;
    flip->clippingPlane = &clip;
    flip->shadow = &shadow;
    flip->shadowLTR = &shadowLTR;
    flip->leftOnFlip = &leftOnFlip;
    flip->rightOnFlip = &rightOnFlip;
    flip->leftHotSpot = &leftSpot;
    flip->rightHotSpot = &rightSpot;
  }
};

// Starts the next automatic turn whenever the book is at rest: forward to the last spread, then
// back to the first.
class AutoTurner final : public engine::Component {
 public:
  Daruvex::UI::FlipPage* book = nullptr;
  int turns = 0;
  void OnFrame() override {
    // A turn runs over many frames; nothing new is started until it has ended.
    if (book->IsPageFlipping()) return;
    if (book->IsLastPage()) forward_ = false;
    // Tested after the last page, so forward wins if a book is at both ends at once. Between the
    // ends the direction stays as it was.
    if (book->IsFirstPage()) forward_ = true;
    if (forward_) {
      book->AutoFlipRight(0.5f);
    } else {
      book->AutoFlipLeft(0.5f);
    }
    ++turns;
  }

 private:
  bool forward_ = true;
};

engine::SceneObject& MakeCanvas(engine::World& world) {
  engine::ui::InstallUi(world);
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  return canvas;
}

void BM_BookHeldDrag(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& canvas = MakeCanvas(world);
  // The InputSystem must already be in the world here. It takes over the backend, whose script
  // starts at frame 0 with its first Update.
  world.GetSystem<engine::InputSystem>()->SetBackend(std::make_unique<CircleOverBook>());
  Book book(world, canvas.GetTransform(), 3);
  // The 240 warm frames cover the press and nearly two rounds of the pointer, so measuring begins
  // with the drag well under way.
  const int64_t frames = bench::RunFrames(state, world, 240);
  // Shows whether the page was still held at the end; 0 means that the last frames did not measure
  // a drag.
  state.counters["turning"] = book.flip->IsPageFlipping() ? 1.0 : 0.0;
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BookHeldDrag)->Unit(benchmark::kMicrosecond);

void BM_BookAutoTurns(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& canvas = MakeCanvas(world);
  Book book(world, canvas.GetTransform(), 10);
  auto& turner = world.CreateObject("Turner").AddComponent<AutoTurner>();
  turner.book = book.flip;
  const int64_t frames = bench::RunFrames(state, world, 240);
  // Counts turns started, those of the warm frames included.
  state.counters["turns"] = static_cast<double>(turner.turns);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BookAutoTurns)->Unit(benchmark::kMicrosecond);

// Turns the arc one slot forward whenever it is at rest.
class ArcTurner final : public engine::Component {
 public:
  Daruvex::UI::ArcView* arc = nullptr;
  int turns = 0;
  // Plays a whole drag of 50 along y within one frame, by calling the arc's handlers directly
  // instead of going through the input system. The begin call must come first, as it gives the
  // drag its starting point.
  void OnFrame() override {
    if (arc->_rotating) return;
    arc->OnBeginDrag(Vector2(0.0f, 0.0f));
    arc->OnEndDrag(nullptr, Vector2(0.0f, 50.0f));
    ++turns;
  }
};

void BM_ArcTurning(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& canvas = MakeCanvas(world);
  auto& panel = world.CreateObject("Panel", canvas.GetTransform()).AddComponent<engine::ui::RectTransform>();
  panel.SetSizeDelta(Vector2(500.0f));
  auto& content = world.CreateObject("Content", panel.GetTransform()).AddComponent<engine::ui::RectTransform>();
  auto& spot = world.CreateObject("HotSpot", panel.GetTransform()).AddComponent<Daruvex::UI::UIDragable>();
  auto& button = Picture(world, "Switch", canvas.GetTransform(), Vector2(60.0f))
                     .GetSceneObject()
                     .AddComponent<engine::ui::Button>();
  engine::SceneObject& arcObject = world.CreateObject("Arc");
  // Kept inactive while ArcView is added and its references and cells are filled in, so that it
  // becomes active only when complete.
  arcObject.SetActive(false);
  auto& arc = arcObject.AddComponent<Daruvex::UI::ArcView>();
  arc.panel = &panel;
  arc.content = &content;
  arc.hotSpot = &spot;
  arc.btnSwitch = &button;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    // The cells are children of the canvas, not of the content rectangle; the argument sets their
    // number, 8 or 32.
    arc.cells.emplace_back(&Picture(world, "Cell", canvas.GetTransform(), Vector2(60.0f)).GetSceneObject());
  }
  // Must come after the last cell has been added and before the frames run.
  arcObject.SetActive(true);
  auto& turner = world.CreateObject("Turner").AddComponent<ArcTurner>();
  turner.arc = &arc;
  const int64_t frames = bench::RunFrames(state, world, 120);
  state.counters["turns"] = static_cast<double>(turner.turns);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_ArcTurning)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
