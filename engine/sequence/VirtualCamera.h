#pragma once
// A camera placement that sequences cut to: its transform and its lens. It draws nothing itself;
// clips and camera code copy it onto a real camera.
#include "engine/core/Component.h"

namespace engine {

struct LensSettings : public Reflected {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 5000.0f;
  float orthographicSize = 10.0f;
  float dutch = 0.0f;  // roll, degrees

  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "fieldOfView", fieldOfView);
    VisitField(v, "nearClipPlane", nearClipPlane);
    VisitField(v, "farClipPlane", farClipPlane);
    VisitField(v, "orthographicSize", orthographicSize);
    VisitField(v, "dutch", dutch);
  }
};

class VirtualCamera : public CopyableComponent<VirtualCamera> {
 public:
  LensSettings lens;
  int priority = 10;

  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "lens", lens);
    VisitField(v, "priority", priority);
  }
};

}  // namespace engine
