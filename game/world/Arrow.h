#pragma once
// An overhead marker: it follows its host character at `baseOffset` above it and, while the spot
// is hidden from the marker manager's watcher, climbs in the manager's vertical steps until it can
// be seen. A marker whose host stands still stays where it came to rest.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class Arrow : public engine::CopyableComponent<Arrow> {
 public:
  engine::Ref<engine::Transform> host;  // the character it marks
  engine::Vector3 baseOffset{0.0f};     // from the host's position

  // The watcher sees `pos`: a ray from it toward the watcher first hits the watcher's own object.
  bool IsSeen(const engine::Vector3& pos) const;
  // Where the marker is heading.
  const engine::Vector3& NextPos() const { return _nextPos; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // _nextPos := the spot above the host, raised while the watcher cannot see it.
  void AdjustHeight();

  engine::Vector3 _nextPos{0.0f};
  engine::Vector3 _preHostPos{0.0f};  // the host's position when the marker last came to rest
  bool _reportedUnseen = false;       // the "never seen" warning is given once per marker
};
