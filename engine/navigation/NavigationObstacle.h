#pragma once
// Something in the way of agents. An enabled carving obstacle cuts its volume out of the mesh,
// so that paths asked for afterwards go round it; it is cut again after moving farther than
// `carvingMoveThreshold`.
#include <optional>

#include "engine/core/Component.h"
#include "engine/navigation/NavigationCarve.h"
#include "engine/navigation/ObstacleShape.h"

namespace engine {

class NavigationObstacle final : public CopyableComponent<NavigationObstacle> {
 public:
  ObstacleShape shape = ObstacleShape::BOX;
  Vector3 center{0.0f, 0.0f, 0.0f};   // local
  Vector3 size{1.0f, 1.0f, 1.0f};     // box, local
  float radius = 0.5f;                // capsule, local
  float height = 2.0f;                // capsule, local
  bool carving = false;
  float carvingMoveThreshold = 0.1f;

  // The world volume it cuts; none when it does not carve.
  std::optional<NavigationCarve> Carve() const;
  int SceneHandle() const { return sceneHandle_; }

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sceneHandle_ = 0;
};

}  // namespace engine
