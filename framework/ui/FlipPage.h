#pragma once
// A two-page book whose pages turn with a page curl. Spread p shows papers[2p] on `left` and
// papers[2p+1] on `right`. A turn lifts the lower outer corner of a page (dragged from a hot spot
// or moved along a path by itself): the corner follows its target with a lag, stays where a real
// sheet could reach (inside two circles about the spine), and the sheet folds along the
// perpendicular bisector of the corner and its rest position. Two masks do the folding:
// `clippingPlane` clips the turning sheet's two faces to the side of the fold the corner is on,
// `nextPageClip` shows the page beneath on the other side. Released, the turn completes when the
// corner is at least as near the far corner as its own, else it falls back, by a short stepped
// tween.
//
// Book points are in `bookPanel`'s local space, whose pivot must be its centre; with W x H its
// size the spine runs from (0, -H/2) to (0, H/2). The layout the book expects: `left` and `right`
// of size W/2 x H with their pivots at their lower left corners, (-W/2, -H/2) and (0, -H/2);
// `rightOnFlip` of the same size with pivot (0, 0); `leftOnFlip` of the same size (its pivot is
// set per turn); masks (Mask components) on `clippingPlane` and `nextPageClip`; hot spots that
// are not children of `bookPanel`, since pages return under it as its last children.
#include <functional>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Daruvex::UI {

enum class FlipMode : int { RightToLeft = 0, LeftToRight = 1 };
const char* ToString(FlipMode mode);

// The spread shown and its two page images (valid for the call).
using EventPageShow = engine::ui::Event<int, engine::ui::Image*, engine::ui::Image*>;
// A page number; declared for listeners that want one, never raised by the book.
using EventPageClicked = engine::ui::Event<int>;

class FlipPage : public engine::CopyableComponent<FlipPage> {
 public:
  static constexpr float kTweenStep = 0.025f;    // seconds of scaled time per tween step
  static constexpr float kReleaseTween = 0.15f;  // seconds of the release tween
  static constexpr float kFollowRate = 10.0f;    // fraction of the way to the target per second

  // Looked up among the ancestors when none is set.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::RectTransform> bookPanel;
  // Two per spread; the count must be positive and even.
  std::vector<engine::AssetRef<engine::Sprite>> papers;
  bool interactable = true;
  bool enableShadowEffect = true;
  int _curPage = 0;  // the current spread
  engine::Ref<engine::ui::Image> clippingPlane;
  engine::Ref<engine::ui::Image> nextPageClip;
  engine::Ref<engine::ui::Image> shadow;     // of a forward turn
  engine::Ref<engine::ui::Image> shadowLTR;  // of a backward turn
  engine::Ref<engine::ui::Image> leftOnFlip;
  engine::Ref<engine::ui::Image> rightOnFlip;
  engine::Ref<engine::ui::Image> left;
  engine::Ref<engine::ui::Image> right;
  // Drag areas over the lower corners; the book adds its entries to their event triggers.
  engine::Ref<engine::ui::Image> leftHotSpot;
  engine::Ref<engine::ui::Image> rightHotSpot;
  engine::ui::Event<> onPageFlipped;
  EventPageShow onPageShow;

  // ---- Properties ----------------------------------------------------------------------
  int CurPage() const { return _curPage; }
  // Checks and refreshes nothing: the images change at the next UpdatePage.
  void SetCurPage(int page) { _curPage = page; }
  const engine::Vector3& EndBottomLeft() const { return _ebl; }
  const engine::Vector3& EndBottomRight() const { return _ebr; }
  float Height() const;
  // A turn is in progress: dragged, tweening or automatic.
  bool IsPageFlipping() const { return _pageFlipping; }
  FlipMode Mode() const { return _mode; }
  // The follow point and the bounded corner, in book space.
  const engine::Vector3& FollowPoint() const { return _f; }
  const engine::Vector3& CornerPoint() const { return _c; }

  // ---- Operations ----------------------------------------------------------------------
  // Shows spread `pageNumber` at once; false for an invalid book or number, or while turning.
  bool TurnToPage(int pageNumber);
  // Back to spread 0 at rest, whatever the book was doing.
  void Reset();
  // Shows the current spread and raises onPageShow.
  void UpdatePage();
  bool IsFirstPage() const { return _curPage == 0; }
  bool IsLastPage() const;

  // Begin a forward (backward) turn with the follow point at `point`.
  void DragRightPageToPoint(const engine::Vector3& point);
  void DragLeftPageToPoint(const engine::Vector3& point);
  // Lay out the turning sheet for a follow point.
  void UpdateFlipRight2LeftToPoint(const engine::Vector3& followLocation);
  void UpdateFlipLeft2RightToPoint(const engine::Vector3& followLocation);

  // Pointer entry points: begin a turn at the book point under the pointer, or release it.
  void OnMouseDragLeftPage();
  void OnMouseDragRightPage();
  void OnMouseRelease();

  // Completes or falls back by the release rule.
  void ReleasePage();
  void TweenForward();
  void TweenBack();
  // Moves the follow point toward `to` in steps of kTweenStep, then calls onFinish.
  engine::Routine TweenTo(engine::Vector3 to, float duration, std::function<void()> onFinish);

  // The book point (z = 0) of a screen position, through the canvas's render mode.
  engine::Vector3 transformPointMousePosition(const engine::Vector2& mouseScreenPos) const;

  // Automatic turns over `flipTime` seconds of scaled time.
  void AutoFlipRight(float flipTime);
  void AutoFlipLeft(float flipTime);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // What a turn in one direction moves.
  struct Side {
    FlipMode mode;
    engine::ui::Image* back;     // the sheet's back, lifted with the corner
    engine::ui::Image* front;    // the sheet's front, left at rest and folded away
    engine::ui::Image* beneath;  // the page the turn uncovers
    engine::ui::Image* stays;    // the page of the other side
    engine::ui::Image* shadow;   // may be null
    engine::Vector3 corner;      // where the lifted corner rests
  };

  int CurPaper() const { return 2 * _curPage + 1; }
  Side SideOf(FlipMode mode) const;
  void BeginTurn(const Side& side, const engine::Vector3& point);
  void LayOutSheet(const Side& side, const engine::Vector3& followLocation);
  void StartReleaseTween(const engine::Vector3& to, bool completes);
  void StartAutoFlip(const Side& side, const engine::Vector3& destination, float flipTime);
  bool CheckPapers() const;
  bool CheckPageNumber(int n) const;
  // The parts a turn moves are all there (they were checked at start-up).
  bool CanTurn() const;
  engine::Vector3 Calc_C_Position(const engine::Vector3& followLocation);
  // The fold's angle in degrees; `t1` is where the fold meets the bottom edge.
  float Calc_T0_T1_Angle(const engine::Vector3& c, const engine::Vector3& bookCorner, engine::Vector3& t1) const;
  float normalizeT1X(float t1x, const engine::Vector3& bookCorner) const;
  void UpdatePagesOnFlip();
  void UpdateFlipping(const engine::Vector3& target);
  void LayOut(const engine::Vector3& followLocation);
  void OnPageFlipped();
  void OnPageRestored();
  void OnHotSpotDragEnd();
  void ListenToHotSpots();
  // The sprite of paper i, or none outside the list.
  engine::Sprite* Paper(int i) const;
  engine::Vector3 ToWorld(const engine::Vector3& bookPoint) const;
  void PutUnderBook(engine::ui::Image* image) const;
  void ReturnPagesToBook() const;

  engine::Vector2 _oriPosClippingPlane{0.0f, 0.0f};
  engine::Vector2 _oriPosNextPageClip{0.0f, 0.0f};
  engine::Vector2 _oriPosLeftOnFlip{0.0f, 0.0f};
  engine::Vector2 _oriPosRightOnFlip{0.0f, 0.0f};
  engine::Quaternion _oriRotClippingPlane = engine::QuaternionIdentity();
  engine::Quaternion _oriRotNextPageClip = engine::QuaternionIdentity();
  engine::Quaternion _oriRotLeftOnFlip = engine::QuaternionIdentity();
  engine::Quaternion _oriRotRightOnFlip = engine::QuaternionIdentity();
  engine::Vector3 _sb{0.0f};
  engine::Vector3 _st{0.0f};
  engine::Vector3 _ebr{0.0f};
  engine::Vector3 _ebl{0.0f};
  float _radius1 = 0.0f;
  float _radius2 = 0.0f;
  engine::Vector3 _f{0.0f};
  engine::Vector3 _c{0.0f};
  bool _pageFlipping = false;
  FlipMode _mode = FlipMode::RightToLeft;
  bool _autoFlipReleased = true;
  bool _isAutoFlipping = false;
  float _elapseAutoFlipTime = 0.0f;
  float _autoFlipTime = 0.0f;
  engine::Vector3 _autoFlipSrcPos{0.0f};
  engine::Vector3 _autoFlipDstPos{0.0f};
  engine::RoutineHandle _currentRoutine;
  bool ready_ = false;      // start-up found a valid paper list and every part
  bool releasing_ = false;  // the release tween of this turn has started
};

}  // namespace Daruvex::UI
