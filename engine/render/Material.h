#pragma once
// The part of a material the canvas needs: a tint whose alpha screens fade, and a texture.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material : public Reflected {
  std::string name;
  Color color = Color::White();
  Ref<Texture> mainTexture;

  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "name", name);
    v.Visit("color", color);
    VisitField(v, "mainTexture", mainTexture);
  }
};

}  // namespace engine
