// The page-turning book: its set-up geometry, the corner bounds, turns by drag and by themselves
// in both directions, the release rule and its stepped tween, the page events and the refusals.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GestureFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/ui/FlipPage.h"

namespace Daruvex::UI {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.z, want.z, tolerance) << "z";
}

// A book of W x H on the overlay canvas, its panel `panelAt` from the screen's centre, laid out
// as the book expects: pages with their pivots at their lower left corners, masks on the two
// clipping images, hot spots over the lower corners beside the panel.
class BookFixture : public GestureFixture {
 protected:
  // The width is odd on purpose of the checks: half of it is 400.5, so a size worked out from a
  // whole page width of 400 can be told from a corner that keeps the fraction.
  static constexpr float kW = 801.0f;
  static constexpr float kH = 600.0f;

  // Builds the objects, then fills in the component, then steps the world once so that start-up
  // sees a complete book. Papers are taken from the fixture's whole sprite list, so a second call
  // in the same test also gets the sprites of the first.
  FlipPage& MakeBook(int paperCount, Vector2 panelAt = Vector2(0.0f)) {
    panelOffset = panelAt;
    engine::ui::RectTransform& panel = MakeRect("BookPanel", canvas.GetTransform(), panelAt, Vector2(kW, kH));
    Image& left = Page("Left", panel, Vector2(-kW / 2, -kH / 2));
    Image& right = Page("Right", panel, Vector2(0.0f, -kH / 2));
    Image& next = Clip("NextPageClip", panel);
    Image& clip = Clip("ClippingPlane", panel);
    // The shadows are children of the clipping image, so its mask cuts them too. They start
    // inactive.
    Image& shadow = MakeGraphic<Image>("Shadow", clip.GetTransform());
    Image& shadowLTR = MakeGraphic<Image>("ShadowLTR", clip.GetTransform());
    shadow.GetSceneObject().SetActive(false);
    shadowLTR.GetSceneObject().SetActive(false);
    Image& leftOnFlip = Page("LeftOnFlip", panel, Vector2(0.0f, -kH / 2));
    Image& rightOnFlip = Page("RightOnFlip", panel, Vector2(0.0f, -kH / 2));
    // The hot spots hang from the canvas and not from the panel, so panelAt has to be added here.
    // Their centres lie 50 units inside the lower corners, at (-350.5, -250) and (350.5, -250) in
    // book points.
    Image& leftSpot =
        MakeGraphic<Image>("LeftHotSpot", canvas.GetTransform(), panelAt + Vector2(-kW / 2 + 50, -kH / 2 + 50));
    Image& rightSpot =
        MakeGraphic<Image>("RightHotSpot", canvas.GetTransform(), panelAt + Vector2(kW / 2 - 50, -kH / 2 + 50));

    // Each paper is a separate sprite object with no picture, because the tests tell papers apart
    // by address.
    for (int i = 0; i < paperCount; ++i) sprites.push_back(std::make_shared<engine::Sprite>());
    FlipPage& book = panel.GetSceneObject().AddComponent<FlipPage>();
    for (const auto& s : sprites) book.papers.emplace_back(s);
    book.bookPanel = &panel;
    book.left = &left;
    book.right = &right;
    book.nextPageClip = &next;
    book.clippingPlane = &clip;
    book.shadow = &shadow;
    book.shadowLTR = &shadowLTR;
    book.leftOnFlip = &leftOnFlip;
    book.rightOnFlip = &rightOnFlip;
    book.leftHotSpot = &leftSpot;
    book.rightHotSpot = &rightSpot;
    // The listeners are added before the first step, so the show raised at start-up is recorded as
    // well. An entry reads "show", the spread, then the papers on the left and right pages.
    book.onPageShow.AddListener([this](int page, Image* l, Image* r) {
      events.push_back(fmt::format("show {} {} {}", page, SpriteIndex(l), SpriteIndex(r)));
    });
    book.onPageFlipped.AddListener([this] { events.push_back("flipped"); });
    world.Step();  // start-up, before the first frame
    return book;
  }
  // With the pivot at the lower left corner, the anchored position is that corner's place, so the
  // left page starts at (-400.5, -300) and the right one at the spine's foot.
  Image& Page(const char* name, engine::ui::RectTransform& panel, Vector2 lowerLeft) {
    Image& page = MakeGraphic<Image>(name, panel.GetTransform(), Vector2(0.0f), Vector2(kW / 2, kH));
    page.GetRectTransform().SetPivot(Vector2(0.0f));
    page.GetRectTransform().SetAnchoredPosition(lowerLeft);
    return page;
  }
  // The mask clips its children without being drawn, and with raycastTarget off the image does not
  // take the pointer from the hot spots.
  Image& Clip(const char* name, engine::ui::RectTransform& panel) {
    Image& clip = MakeGraphic<Image>(name, panel.GetTransform());
    clip.raycastTarget = false;
    clip.GetSceneObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    return clip;
  }
  // The paper an image shows, or -1.
  int SpriteIndex(const Image* image) const {
    // A null image and an image without a sprite both give -1, since no entry of the list is null.
    if (image == nullptr) return -1;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i].get() == image->GetSprite()) return static_cast<int>(i);
    }
    return -1;
  }
  // The sprites of left, leftOnFlip, rightOnFlip and right.
  std::vector<int> Shown(const FlipPage& book) const {
    // Tests index this list directly: 0 is the resting left page and 3 the resting right page.
    return {SpriteIndex(book.left.Get()), SpriteIndex(book.leftOnFlip.Get()), SpriteIndex(book.rightOnFlip.Get()),
            SpriteIndex(book.right.Get())};
  }
  // Steps until the turn is over (at most two seconds).
  void FinishTurn(const FlipPage& book) {
    // The limit of 128 frames of 1/64 s makes a turn that never ends a failed expectation instead
    // of an endless loop.
    for (int i = 0; i < 128 && book.IsPageFlipping(); ++i) world.Step();
    EXPECT_FALSE(book.IsPageFlipping());
  }
  // The screen pixel of a book point (the overlay canvas maps world units to pixels).
  Vector2 Screen(Vector2 bookPoint) const { return At(panelOffset.x + bookPoint.x, panelOffset.y + bookPoint.y); }
  // Makes one script line from a book point, with its line break so that lines can be joined. With
  // the panel centred, (350, -250) becomes pixel (990, 110).
  std::string Line(float t, const char* action, Vector2 bookPoint) const {
    const Vector2 s = Screen(bookPoint);
    return fmt::format("{} {} {} {}\n", t, action, s.x, s.y);
  }

  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<std::string> events;
  Vector2 panelOffset{0.0f};
};

// The corners keep the exact half width of 400.5, while the mask and shadow sizes follow from a
// page width of 400.
TEST_F(BookFixture, StartUpSizesTheMasksAndTheShadowsFromTheBook) {
  FlipPage& book = MakeBook(6);
  EXPECT_EQ(book.EndBottomRight(), Vector3(400.5f, -300.0f, 0.0f));
  EXPECT_EQ(book.EndBottomLeft(), Vector3(-400.5f, -300.0f, 0.0f));
  EXPECT_EQ(book.Height(), 600.0f);
  EXPECT_EQ(book.clippingPlane->GetRectTransform().Size(), Vector2(800.0f, 1400.0f));
  EXPECT_EQ(book.nextPageClip->GetRectTransform().Size(), Vector2(400.0f, 840.0f));
  const float radius2 = std::sqrt(400.0f * 400.0f + 600.0f * 600.0f);  // 721.11
  for (const Image* s : {book.shadow.Get(), book.shadowLTR.Get()}) {
    EXPECT_NEAR(s->GetRectTransform().Size().x, 400.0f, 1e-3f);
    EXPECT_NEAR(s->GetRectTransform().Size().y, 200.0f + radius2, 1e-3f);
    // The pivot lies 200 units up a shadow 921.11 tall: 200 / 921.11 = 0.2171.
    EXPECT_NEAR(s->GetRectTransform().Pivot().y, 0.2171f, 1e-4f);
  }
  // The two shadows are pinned by opposite edges, one for each direction of turning.
  EXPECT_EQ(book.shadow->GetRectTransform().Pivot().x, 1.0f);
  EXPECT_EQ(book.shadowLTR->GetRectTransform().Pivot().x, 0.0f);
  EXPECT_FALSE(book.leftOnFlip->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(book.rightOnFlip->GetSceneObject().ActiveSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"show 0 0 1"}));
}

// The corner is held where a sheet pinned at the spine could reach: within the sheet's width of
// the spine's foot (radius 400.5) and its diagonal of the spine's top (radius 721.11).
TEST_F(BookFixture, TheCornerStaysInsideBothCircles) {
  const float r1 = 400.5f;
  // The diagonal uses the whole width of 400, unlike the first radius. With 400.5 it would be
  // 721.39, and the second circle would be slightly too wide.
  const float r2 = std::sqrt(400.0f * 400.0f + 600.0f * 600.0f);
  struct Case {
    const char* name;
    Vector3 follow;
    Vector3 corner;
  };
  // The centres of the two circles: the foot and the top of the spine.
  const Vector3 sb(0.0f, -300.0f, 0.0f);
  const Vector3 st(0.0f, 300.0f, 0.0f);
  const Vector3 farRight(1000.0f, -200.0f, 0.0f);
  // Far right is pulled towards the spine's foot, to about (398.5, -260.1), which the second
  // circle allows. Far below, the first circle alone would stop at (0, -700.5), still 1000.5 from
  // the spine's top, so the second one decides and gives 300 - 721.11 = -421.11.
  const Case cases[] = {
      {"inside both", {200.0f, -200.0f, 0.0f}, {200.0f, -200.0f, 0.0f}},
      {"far right: onto the first circle", farRight, sb + engine::Normalized(farRight - sb) * r1},
      {"far below: onto the second circle", {0.0f, -1000.0f, 0.0f}, {0.0f, 300.0f - r2, 0.0f}},
  };
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new drag is refused while a page is turning, so each case first ends the turn of the one
    // before.
    book.Reset();
    book.DragRightPageToPoint(c.follow);
    ASSERT_TRUE(book.IsPageFlipping());
    // The requested point is kept as it was given; only the corner is brought inside the circles.
    EXPECT_EQ(book.FollowPoint(), c.follow);
    ExpectNear(book.CornerPoint(), c.corner);
    EXPECT_LE(engine::Distance(Vector2(book.CornerPoint()), Vector2(st)), r2 + 1e-3f);
    // The lifted back face hangs from the corner.
    ExpectNear(book.rightOnFlip->GetTransform().Position(), Vector3(Screen(Vector2(c.corner)), 0.0f));
  }
}

// On spread 1 the book shows papers 2 and 3. Forward, the lifted sheet has 3 and 4 on its faces
// and uncovers 5; backward, it has 1 and 2 and uncovers 0.
TEST_F(BookFixture, SheetFacesShowTheirPapersDuringATurnInBothDirections) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  ASSERT_TRUE(book.TurnToPage(1));
  book.DragRightPageToPoint(Vector3(200.0f, -200.0f, 0.0f));
  EXPECT_EQ(book.Mode(), FlipMode::RightToLeft);
  EXPECT_EQ(Shown(book), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(book.shadow->GetSceneObject().ActiveSelf());
  // The page beneath shows only through the next-page mask, the sheet through the clipping one.
  EXPECT_EQ(book.right->GetTransform().Parent(), &book.nextPageClip->GetTransform());
  EXPECT_EQ(book.leftOnFlip->GetTransform().Parent(), &book.clippingPlane->GetTransform());
  EXPECT_EQ(book.rightOnFlip->GetTransform().Parent(), &book.clippingPlane->GetTransform());
  book.Reset();
  // Reset has gone back to spread 0, which has nothing before it, so the backward half must return
  // to spread 1 first.
  ASSERT_TRUE(book.TurnToPage(1));
  book.DragLeftPageToPoint(Vector3(-200.0f, -200.0f, 0.0f));
  EXPECT_EQ(book.Mode(), FlipMode::LeftToRight);
  EXPECT_EQ(Shown(book), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(book.shadowLTR->GetSceneObject().ActiveSelf());
  EXPECT_EQ(book.left->GetTransform().Parent(), &book.nextPageClip->GetTransform());
}

// A turn from the middle spread: its direction, the book point where the corner is let go, and
// whether the page goes over.
struct ReleaseCase {
  const char* name;
  bool forward;
  Vector3 follow;
  bool completes;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class BookReleaseTable : public BookFixture, public ::testing::WithParamInterface<ReleaseCase> {};

// The release compares how far the corner is from the two lower corners. Forward at (250, -250) it
// is about 159 from its own corner and 652 from the far one, so it falls back. At x = 0 the
// distances are equal, and a tie completes the turn.
TEST_P(BookReleaseTable, ReleaseCompletesUnlessTheCornerIsNearerItsOwnSide) {
  const ReleaseCase& c = GetParam();
  FlipPage& book = MakeBook(6);
  book.interactable = false;  // the pointer plays no part
  ASSERT_TRUE(book.TurnToPage(1));
  // Going to spread 1 has already recorded a show, which is not part of the release.
  events.clear();
  if (c.forward) {
    book.DragRightPageToPoint(c.follow);
  } else {
    book.DragLeftPageToPoint(c.follow);
  }
  ASSERT_TRUE(book.IsPageFlipping());
  book.ReleasePage();
  FinishTurn(book);
  // From spread 1 a completed turn leads to 2 or 0; a page that falls back leaves 1.
  const int page = c.completes ? (c.forward ? 2 : 0) : 1;
  EXPECT_EQ(book.CurPage(), page);
  const std::string show = fmt::format("show {} {} {}", page, 2 * page, 2 * page + 1);
  // A page that falls back still shows its spread again but raises no flipped event. When the turn
  // completes, the show comes before the flipped.
  const std::vector<std::string> expected =
      c.completes ? std::vector<std::string>{show, "flipped"} : std::vector<std::string>{show};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(book.leftOnFlip->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(book.rightOnFlip->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(book.shadow->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(book.shadowLTR->GetSceneObject().ActiveSelf());
  // Both pages are back under the book where they rest, unclipped.
  EXPECT_EQ(book.left->GetTransform().Parent(), &book.bookPanel->GetTransform());
  EXPECT_EQ(book.right->GetTransform().Parent(), &book.bookPanel->GetTransform());
  ExpectNear(book.right->GetTransform().Position(), Vector3(Screen(Vector2(0.0f, -300.0f)), 0.0f));
  ExpectNear(book.left->GetTransform().Position(), Vector3(Screen(Vector2(-400.5f, -300.0f)), 0.0f));
  // The book turns again.
  book.DragRightPageToPoint(Vector3(100.0f, -250.0f, 0.0f));
  // Six papers make spreads 0 to 2, so a forward drag is accepted except where the completed
  // forward turn has already reached the last one.
  EXPECT_EQ(book.IsPageFlipping(), book.CurPage() < 2);
}

INSTANTIATE_TEST_SUITE_P(
    Book, BookReleaseTable,
    ::testing::Values(ReleaseCase{"ForwardNearerItsOwnCorner", true, {250.0f, -250.0f, 0.0f}, false},
                      ReleaseCase{"ForwardNearerTheFarCorner", true, {-250.0f, -250.0f, 0.0f}, true},
                      ReleaseCase{"ForwardHalfway", true, {0.0f, -200.0f, 0.0f}, true},
                      ReleaseCase{"BackwardNearerItsOwnCorner", false, {-250.0f, -250.0f, 0.0f}, false},
                      ReleaseCase{"BackwardNearerTheFarCorner", false, {250.0f, -250.0f, 0.0f}, true},
                      ReleaseCase{"BackwardHalfway", false, {0.0f, -200.0f, 0.0f}, true}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(BookFixture, TheReleaseTweenTakesFiveStepsOfSixAndTheFinishSnaps) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  const Vector3 start(-250.0f, -250.0f, 0.0f);
  book.DragRightPageToPoint(start);
  // One step is a sixth of the way from (-250, -250) to (-400.5, -300), about (-25.08, -8.33).
  const Vector3 step = (book.EndBottomLeft() - start) / 6.0f;  // 0.15 s in steps of 0.025 s
  std::vector<Vector3> followAtFinish;
  // The follow point is read inside the event, at the moment of the finish, because after the loop
  // it need not tell where the tween stopped.
  book.onPageFlipped.AddListener([&] { followAtFinish.push_back(book.FollowPoint()); });
  book.ReleasePage();
  ExpectNear(book.FollowPoint(), start + step);  // the first step runs at once
  int frames = 0;
  while (book.IsPageFlipping() && frames < 64) {
    world.Step();
    ++frames;
  }
  ASSERT_EQ(followAtFinish.size(), 1u);
  // After five steps the point is near (-375.4, -291.7), still one step short. The turn finishes
  // from there without a sixth step.
  ExpectNear(followAtFinish[0], start + step * 5.0f);
  // Five waits of 0.025 s on a clock of 1/64 s frames: two frames each.
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(book.CurPage(), 1);
}

// The second release arrives one frame into the first wait, while the tween is still running. A
// second tween would show up as another flipped event or a further spread.
TEST_F(BookFixture, ASecondReleaseDuringTheTweenDoesNotTurnTwice) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  book.DragRightPageToPoint(Vector3(-250.0f, -250.0f, 0.0f));
  book.ReleasePage();
  world.Step();
  book.ReleasePage();  // e.g. a stray drag ending on a hot spot
  FinishTurn(book);
  EXPECT_EQ(book.CurPage(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "flipped"), 1);
}

TEST_F(BookFixture, TurnsAreRefusedAtTheEndsAndWhileTurning) {
  FlipPage& book = MakeBook(4);  // spreads 0 and 1
  book.interactable = false;
  events.clear();
  // Spread 0 has nothing before it.
  book.DragLeftPageToPoint(Vector3(-200.0f, -200.0f, 0.0f));
  book.AutoFlipLeft(1.0f);
  EXPECT_FALSE(book.IsPageFlipping());
  // No time, no turn.
  book.AutoFlipRight(0.0f);
  book.AutoFlipRight(-1.0f);
  EXPECT_FALSE(book.IsPageFlipping());
  EXPECT_FALSE(book.TurnToPage(2));  // count / 2
  EXPECT_FALSE(book.TurnToPage(-1));
  // Without a turn there is nothing to finish.
  book.TweenForward();
  book.TweenBack();
  book.ReleasePage();
  // A quarter of a second is longer than the 0.15 s tween, so a turn started by mistake would have
  // finished and left an event.
  world.StepFrames(16);
  EXPECT_EQ(book.CurPage(), 0);
  EXPECT_TRUE(events.empty());
  // Going to the spread already open is accepted and shows it again, without a flipped event.
  ASSERT_TRUE(book.TurnToPage(0));
  EXPECT_EQ(events, (std::vector<std::string>{"show 0 0 1"}));

  // While turning: no other turn, no jump.
  book.DragRightPageToPoint(Vector3(200.0f, -200.0f, 0.0f));
  ASSERT_TRUE(book.IsPageFlipping());
  const Vector3 corner = book.CornerPoint();
  // The corner is compared afterwards, because a refused drag must not move the sheet that is
  // already held.
  book.DragRightPageToPoint(Vector3(-300.0f, -100.0f, 0.0f));
  book.AutoFlipRight(1.0f);
  EXPECT_FALSE(book.TurnToPage(1));
  EXPECT_EQ(book.CornerPoint(), corner);
  EXPECT_EQ(book.CurPage(), 0);
  // Ends the held turn; otherwise the jump to spread 1 would be refused as it was above.
  book.Reset();

  // The last spread has nothing after it.
  ASSERT_TRUE(book.TurnToPage(1));
  EXPECT_TRUE(book.IsLastPage());
  book.DragRightPageToPoint(Vector3(200.0f, -200.0f, 0.0f));
  book.AutoFlipRight(1.0f);
  EXPECT_FALSE(book.IsPageFlipping());
}

TEST_F(BookFixture, AnAutomaticTurnReachesItsEndAtItsTimeAndReleasesOnce) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  book.AutoFlipRight(1.0f);
  ASSERT_TRUE(book.IsPageFlipping());
  // The point is on the starting corner as soon as the call returns, before a frame has run.
  EXPECT_EQ(book.FollowPoint(), book.EndBottomRight());
  // Stops one frame short of the full second, so that the last frame and the release can be
  // checked apart.
  world.StepFrames(63);
  const Vector3 before = book.FollowPoint();
  world.Step();  // 1 s: the target is the destination
  // The point trails its target: each frame covers 10 x 1/64, about 15.6%, of the remaining
  // distance. It is therefore still short of the corner when the time is up.
  ExpectNear(book.FollowPoint(), before + (book.EndBottomLeft() - before) * (10.0f / 64.0f));
  const Vector3 atEnd = book.FollowPoint();
  world.Step();  // released: the tween's first step
  // The release comes one frame later and starts from where the point trails, not from the
  // destination: the tween's first step is a sixth of what is left.
  ExpectNear(book.FollowPoint(), atEnd + (book.EndBottomLeft() - atEnd) / 6.0f);
  FinishTurn(book);
  EXPECT_EQ(book.CurPage(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "flipped"), 1);

  book.AutoFlipLeft(0.5f);
  EXPECT_EQ(book.FollowPoint(), book.EndBottomLeft());
  FinishTurn(book);
  EXPECT_EQ(book.CurPage(), 0);
  EXPECT_EQ(events.back(), "flipped");
}

// Follow and corner points are relative to the panel, so the expected numbers are the same as for
// a centred book.
TEST_F(BookFixture, AnAutomaticTurnOfABookAwayFromTheCanvasCentreStartsOnItsCorner) {
  FlipPage& book = MakeBook(6, Vector2(200.0f, 100.0f));
  book.interactable = false;
  book.AutoFlipRight(0.5f);
  EXPECT_EQ(book.FollowPoint(), book.EndBottomRight());
  // The lower corner is 721.39 from the spine's top but the circle's radius is 721.11, so the held
  // corner is drawn in by about 0.28. The default tolerance would reject that.
  ExpectNear(book.CornerPoint(), book.EndBottomRight(), 0.5f);  // the corner itself lies just off the top circle
  // Sixteen frames are 0.25 s, half of the turn's time, so the page is still moving.
  world.StepFrames(16);
  EXPECT_LT(book.FollowPoint().x, book.EndBottomRight().x);
  EXPECT_NEAR(book.FollowPoint().y, -300.0f, 1e-3f);  // along the bottom edge
  FinishTurn(book);
  EXPECT_EQ(book.CurPage(), 1);
}

TEST_F(BookFixture, ResetMidTurnPutsThePagesBackUnclipped) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  ASSERT_TRUE(book.TurnToPage(1));
  // The resting places are noted before the drag, since the turn moves both the page and the
  // clipping image.
  const Vector3 rightRest = book.right->GetTransform().Position();
  const Vector3 clipRest = book.clippingPlane->GetTransform().Position();
  book.DragRightPageToPoint(Vector3(-100.0f, -150.0f, 0.0f));
  book.ReleasePage();  // mid-tween
  world.Step();
  book.Reset();
  EXPECT_FALSE(book.IsPageFlipping());
  EXPECT_EQ(book.CurPage(), 0);
  // Only the two resting pages are compared; they show papers 0 and 1 although the turn began on
  // spread 1.
  EXPECT_EQ(Shown(book)[0], 0);
  EXPECT_EQ(Shown(book)[3], 1);
  for (const Image* page : {book.left.Get(), book.right.Get(), book.leftOnFlip.Get(), book.rightOnFlip.Get()}) {
    EXPECT_EQ(page->GetTransform().Parent(), &book.bookPanel->GetTransform()) << page->Name();
  }
  ExpectNear(book.right->GetTransform().Position(), rightRest);
  ExpectNear(book.clippingPlane->GetTransform().Position(), clipRest);
  EXPECT_FALSE(book.rightOnFlip->GetSceneObject().ActiveSelf());
  // This wait is longer than the whole tween, so a tween that survived the reset would change the
  // spread here.
  world.StepFrames(16);  // the stopped tween never finishes
  EXPECT_EQ(book.CurPage(), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "flipped"), 0);
}

TEST_F(BookFixture, AnInvalidPaperListIsReportedAndTheBookTakesNoDrags) {
  // One count breaks the rule of being above zero, the other that of being even. Zero has to come
  // first, because MakeBook adds to the sprites already made and the second list would otherwise
  // not have its own count.
  for (const int count : {0, 3}) {
    SCOPED_TRACE(count);
    // The capture must exist before MakeBook, whose world step runs the start-up that gives the
    // warning. A new one for each count keeps the two totals apart.
    engine::LogCapture log;
    FlipPage& book = MakeBook(count);
    EXPECT_EQ(
        log.CountContaining(engine::LogKind::WARNING, "papers count must be greater than zero, and an even number."),
        1);
    for (const Image* spot : {book.leftHotSpot.Get(), book.rightHotSpot.Get()}) {
      // Without an event trigger on the hot spots, no drag can reach the book through them.
      EXPECT_EQ(spot->GetSceneObject().GetComponent<engine::ui::EventTrigger>(), nullptr);
    }
    // Public calls do nothing rather than reach past the list.
    book.DragRightPageToPoint(Vector3(100.0f, -200.0f, 0.0f));
    book.DragLeftPageToPoint(Vector3(-100.0f, -200.0f, 0.0f));
    book.AutoFlipRight(1.0f);
    book.UpdatePage();
    book.ReleasePage();
    book.Reset();
    EXPECT_FALSE(book.TurnToPage(0));
    world.Step();
    EXPECT_FALSE(book.IsPageFlipping());
  }
}

TEST_F(BookFixture, SettingTheSpreadShowsItOnlyAtTheNextUpdate) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  events.clear();
  book.SetCurPage(2);
  // The setter only stores the number: the left page still shows paper 0 and no event is raised
  // until the update.
  EXPECT_EQ(Shown(book)[0], 0);
  EXPECT_TRUE(events.empty());
  book.UpdatePage();
  EXPECT_EQ(events, (std::vector<std::string>{"show 2 4 5"}));
  // A spread outside the book is shown as nothing and turns nothing.
  engine::LogCapture log;
  // Six papers give spreads 0 to 2, so 7 is out of range. The setter takes it, and the update is
  // what reports it.
  book.SetCurPage(7);
  book.UpdatePage();
  EXPECT_TRUE(log.Contains("spread 7 is not in the book"));
  book.DragLeftPageToPoint(Vector3(-100.0f, -200.0f, 0.0f));
  EXPECT_FALSE(book.IsPageFlipping());
  // The left page keeps paper 4 from spread 2, the last valid one shown.
  EXPECT_EQ(Shown(book)[0], 4);
}

// ---- By the pointer ----------------------------------------------------------------------------

TEST_F(BookFixture, TheCornerFollowsThePointerWithALag) {
  FlipPage& book = MakeBook(6);
  const Vector2 grab(350.0f, -250.0f);  // on the right hot spot
  // The move is 20 pixels, past the drag threshold of 10, and comes one frame after the press. The
  // run stops before the next frame at 1.03125, so the first follow point can be read before the
  // lag plays a part.
  Run(Line(1.0f, "press", grab) + Line(1.015625f, "move", grab + Vector2(-20.0f, 0.0f)), 1.03f);
  ASSERT_TRUE(book.IsPageFlipping());
  const Vector3 started(grab + Vector2(-20.0f, 0.0f), 0.0f);
  // The turn starts where the pointer is when the drag begins, not at the press.
  EXPECT_EQ(book.FollowPoint(), started);
  const Vector3 target(100.0f, -150.0f, 0.0f);
  Run(Line(1.03125f, "move", Vector2(target)), 1.04f);
  // One frame: a tenth of the way per tenth of a second.
  ExpectNear(book.FollowPoint(), started + (target - started) * (10.0f / 64.0f));
  // An empty script leaves the pointer still for about a second. The gap shrinks to 54/64 with
  // each frame, so by then it is far below the 0.05 allowed.
  Run("", 2.1f);
  ExpectNear(book.FollowPoint(), target, 0.05f);
  ExpectNear(book.CornerPoint(), target, 0.05f);
  ExpectNear(book.rightOnFlip->GetTransform().Position(), Vector3(Screen(Vector2(target)), 0.0f), 0.05f);
  Run(fmt::format("{} release\n", 2.125f), 2.6f);  // nearer its own corner: falls back
  EXPECT_FALSE(book.IsPageFlipping());
  EXPECT_EQ(book.CurPage(), 0);
}

// Both drags hold still for 0.625 s before the release. The corner trails the pointer, and without
// that time it might not have passed the spine, so the page would fall back.
TEST_F(BookFixture, DragsTurnForwardAndBackByTheHotSpots) {
  FlipPage& book = MakeBook(6);
  const Vector2 right(350.0f, -250.0f);
  const Vector2 left(-350.0f, -250.0f);
  std::string script = Line(1.0f, "press", right) + Line(1.0625f, "move", right + Vector2(-20.0f, 0.0f)) +
                       Line(1.125f, "move", Vector2(-250.0f, -200.0f)) + fmt::format("{} release\n", 1.75f);
  Run(script, 2.25f);
  EXPECT_EQ(book.CurPage(), 1);
  // The second script continues on the same clock and starts after the first turn is over.
  script = Line(2.5f, "press", left) + Line(2.5625f, "move", left + Vector2(20.0f, 0.0f)) +
           Line(2.625f, "move", Vector2(250.0f, -200.0f)) + fmt::format("{} release\n", 3.25f);
  Run(script, 3.75f);
  EXPECT_EQ(book.CurPage(), 0);
  // The first entry is the start-up show. Each completed turn then adds one show and one flipped,
  // and neither drag adds any other event.
  EXPECT_EQ(events, (std::vector<std::string>{"show 0 0 1", "show 1 2 3", "flipped", "show 0 0 1", "flipped"}));
}

TEST_F(BookFixture, ADragEndsItsTurnEvenWhenTheBookStoppedBeingInteractable) {
  FlipPage& book = MakeBook(6);
  const Vector2 grab(350.0f, -250.0f);
  Run(Line(1.0f, "press", grab) + Line(1.0625f, "move", grab + Vector2(-20.0f, 0.0f)) +
          Line(1.125f, "move", Vector2(-250.0f, -200.0f)),
      1.5f);
  ASSERT_TRUE(book.IsPageFlipping());
  book.interactable = false;  // the corner stops following...
  // The pointer now moves back to the right half, but the point stays where the drag had brought
  // it, near the left page, so the release below completes the turn.
  const Vector3 held = book.FollowPoint();
  Run(Line(1.5625f, "move", Vector2(300.0f, -200.0f)), 1.6f);
  EXPECT_EQ(book.FollowPoint(), held);
  // The run goes on for 0.375 s after the release, enough for the tween to finish.
  Run(fmt::format("{} release\n", 1.625f), 2.0f);  // ...but the release still ends the turn
  EXPECT_FALSE(book.IsPageFlipping());
  EXPECT_EQ(book.CurPage(), 1);
  // Not interactable, the hot spots start nothing.
  Run(Line(2.25f, "press", grab) + Line(2.3125f, "move", grab + Vector2(-20.0f, 0.0f)) +
          fmt::format("{} release\n", 2.375f),
      2.5f);
  EXPECT_FALSE(book.IsPageFlipping());
  EXPECT_EQ(book.CurPage(), 1);
}

// The same pixel offset is converted in three canvas modes. The first two must give the same book
// point; in world space the expected point is worked out separately through the camera.
TEST_F(BookFixture, ScreenPointsBecomeBookPointsInEveryCanvasMode) {
  FlipPage& book = MakeBook(6);
  book.interactable = false;
  engine::ui::Canvas& c = canvas;
  book.canvas = &c;
  const Vector2 centre = At(0.0f, 0.0f);
  // Overlay: the pixel is the world point.
  ExpectNear(book.transformPointMousePosition(centre + Vector2(100.0f, -50.0f)), Vector3(100.0f, -50.0f, 0.0f));

  engine::SceneObject& eye = world.CreateObject("Main Camera");
  // The tag matters in the last part, where the canvas has no camera of its own.
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  c.renderMode = engine::ui::RenderMode::SCREEN_SPACE_CAMERA;
  c.worldCamera = &camera;
  // The canvas is placed again for the new mode before a point is converted. The result passes
  // through the camera, hence the wider tolerance.
  c.UpdatePlacement();
  ExpectNear(book.transformPointMousePosition(centre + Vector2(100.0f, -50.0f)), Vector3(100.0f, -50.0f, 0.0f), 1e-2f);

  // World space: the ray through the pointer (not the argument) meets the book's plane.
  c.renderMode = engine::ui::RenderMode::WORLD_SPACE;
  c.worldCamera = nullptr;
  c.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
  // At this scale one canvas unit is 0.01 world units, so a result left in world units would not
  // match.
  c.GetTransform().SetLocalScale(Vector3(0.01f));
  // Puts the real pointer 100 pixels right of the centre, while the call below passes (0, 0) to
  // show that the argument is not used in this mode.
  Run(fmt::format("0.5 move {} {}\n", centre.x + 100.0f, centre.y), 0.55f);
  // The depth of 15 is the distance from the camera at z = -10 to the canvas at z = 5.
  const Vector3 world3 = camera.ScreenToWorldPoint(Vector3(centre.x + 100.0f, centre.y, 15.0f));
  const Vector3 expected = book.bookPanel->GetTransform().InverseTransformPoint(world3);
  ExpectNear(book.transformPointMousePosition(Vector2(0.0f)), Vector3(expected.x, expected.y, 0.0f), 1e-2f);
  // Ensures that the expected point is clearly right of the book's centre; otherwise a conversion
  // that always gave zero could pass.
  EXPECT_GT(expected.x, 1.0f);
}

}  // namespace
}  // namespace Daruvex::UI
