#pragma once
// A radial menu: cells at equal angular steps on a circle about the origin of `content`. The
// switch button slides the content off a screen edge (fold) and back (pop); a drag on the hot
// spot turns the cells one slot along the arc. Both animations run at the end of every frame on
// unscaled time, and cells added or removed meanwhile wait until the animation ends. A finished
// rotation reorders `cells` lazily: the shift is kept in a counter and applied before the list
// is next changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIDragable.h"

namespace Daruvex::UI {

class ArcView : public engine::CopyableComponent<ArcView> {
 public:
  // The screen edge beyond which the content folds; it also picks the drag axis of rotations.
  enum class FoldDirection : int { TO_TOP = 0, TO_BOTTOM = 1, TO_LEFT = 2, TO_RIGHT = 3 };

  engine::Ref<engine::ui::RectTransform> panel;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<UIDragable> hotSpot;
  engine::Ref<engine::ui::Button> btnSwitch;
  std::vector<engine::Ref<engine::SceneObject>> cells;
  std::vector<engine::Ref<engine::SceneObject>> _toAdd;
  std::vector<engine::Ref<engine::SceneObject>> _toRemove;
  FoldDirection foldDir = FoldDirection::TO_LEFT;
  engine::Vector2 _contentInitPos{0.0f, 0.0f};
  float _axisRadius = 185.0f;
  float _axisOffsetDegree = -90.0f;
  float _cellSpaceDegree = 45.0f;
  float _foldDistance = 0.0f;
  float _maxCellSize = 0.0f;
  bool _isFolded = false;
  bool _rotating = false;
  bool _switching = false;
  // Inverse durations in 1/s; 0 is taken as 1.
  float _switchSpeed = 2.0f;
  float _rotateSpeed = 2.0f;
  bool _destroyOnRemove = true;
  engine::Vector2 _pointerPos{0.0f, 0.0f};
  int _cellIdxOffset = 0;

  // Every cell back under the content on its slot, at rest.
  void Reset();
  void Add(engine::SceneObject* cell);
  void Remove(engine::SceneObject* cell);
  void FoldNow();
  void PopNow();
  void OnBeginDrag(engine::Vector2 pos);
  void OnEndDrag(engine::SceneObject* obj, engine::Vector2 pos);

  void OnCreate() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void RefreshCells();
  void AddImpl(engine::SceneObject* cell);
  void RemoveImpl(engine::SceneObject* cell);
  // The local position under the content of slot `idx`.
  engine::Vector2 GetCellInitPos(int idx) const;
  float GetMaxCellSize() const;
  void Switch();
  void Fold();
  void Pop();
  engine::Vector2 GetSwitchMoveDest();
  void Rotate(engine::Vector2 pointerPosOnEndDrag);
  void HandleToAddToRemove();
  bool Animating() const { return _rotating || _switching; }
  void SetHotSpotActive(bool active);
  engine::Routine SwitchMoveImpl();
  engine::Routine RotateMoveImpl(engine::Vector2 pointerPosStart, engine::Vector2 pointerPosEnd);

  // Where each cell heads in the running rotation; kept between rotations, so that turning
  // allocates no list once it has held the cells.
  struct CellMove {
    engine::Ref<engine::Transform> cell;
    engine::Vector3 target;
  };
  std::vector<CellMove> moves_;

  engine::RoutineHandle switchRoutine_;
  engine::RoutineHandle rotateRoutine_;
  // Where this view listens: the button's click and the hot spot's drags.
  engine::Ref<engine::ui::Button> boundButton_;
  engine::Ref<UIDragable> boundHotSpot_;
  engine::ListenerId clickListener_ = 0;
  engine::ListenerId beginListener_ = 0;
  engine::ListenerId endListener_ = 0;
};

const char* ToString(ArcView::FoldDirection direction);

}  // namespace Daruvex::UI
