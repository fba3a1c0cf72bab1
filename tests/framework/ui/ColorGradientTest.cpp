// The gradient recolours the vertices a graphic built, by where each lies between the lowest
// and the highest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/ColorGradient.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::UI::ColorGradient;
using engine::Color32;
using engine::Vector3;
using engine::ui::VertexBuffer;

constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kGreen(0, 255, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);

// A graphic of loose white vertices at given points.
class Points : public engine::CopyableComponent<Points, engine::ui::Graphic> {
 public:
  std::vector<Vector3> points;

 protected:
  void Populate(VertexBuffer& vb) override {
    for (const Vector3& p : points) vb.AddVertex(p, kWhite, engine::Vector2(0.0f));
  }
};

class ColorGradientTest : public engine::ui::UiFixture {
 protected:
  std::vector<Color32> Colours(std::vector<Vector3> points, std::vector<Color32> stops,
                               ColorGradient::GradientDirection direction = ColorGradient::GradientDirection::VERTICAL,
                               bool enabled = true) {
    engine::ui::Canvas& canvas = MakeCanvas();
    Points& g = MakeGraphic<Points>("Points", canvas.GetTransform());
    g.points = std::move(points);
    ColorGradient& gradient = g.GetSceneObject().AddComponent<ColorGradient>();
    gradient.colors = std::move(stops);
    gradient.gradientDirection = direction;
    gradient.SetEnabled(enabled);
    g.Rebuild();
    std::vector<Color32> out;
    for (const auto& v : g.Mesh().Vertices()) out.push_back(v.color);
    return out;
  }
};

TEST_F(ColorGradientTest, VerticesTakeTheirPlaceAlongTheStops) {
  using D = ColorGradient::GradientDirection;
  const Color32 redGreen(127, 127, 0, 255);   // halfway, channels cut toward zero
  const Color32 greenBlue(0, 127, 127, 255);
  const struct {
    const char* name;
    std::vector<Vector3> points;
    std::vector<Color32> stops;
    D direction;
    std::vector<Color32> expected;
  } cases[] = {
      {"a quad, red at the bottom and blue at the top", {{0, -5, 0}, {0, 5, 0}, {3, 5, 0}, {3, -5, 0}}, {kRed, kBlue},
       D::VERTICAL, {kRed, kBlue, kBlue, kRed}},
      {"three stops: a quarter and three quarters up", {{0, 0, 0}, {0, 25, 0}, {0, 75, 0}, {0, 100, 0}},
       {kRed, kGreen, kBlue}, D::VERTICAL, {kRed, redGreen, greenBlue, kBlue}},
      {"listed top first, still from the lowest", {{0, 100, 0}, {0, 0, 0}}, {kRed, kBlue}, D::VERTICAL, {kBlue, kRed}},
      {"horizontal, from the leftmost", {{10, 0, 0}, {-10, 0, 0}, {0, 9, 0}}, {kRed, kBlue}, D::HORIZONTAL,
       {kBlue, kRed, Color32(127, 0, 127, 255)}},
      {"one stop colours everything", {{0, 0, 0}, {0, 1, 0}}, {kGreen}, D::VERTICAL, {kGreen, kGreen}},
      {"all at one height: unchanged", {{0, 1, 0}, {9, 1, 0}}, {kRed, kBlue}, D::VERTICAL, {kWhite, kWhite}},
      {"a single vertex: unchanged", {{0, 1, 0}}, {kRed, kBlue}, D::VERTICAL, {kWhite}},
      {"no stops: unchanged", {{0, 0, 0}, {0, 1, 0}}, {}, D::VERTICAL, {kWhite, kWhite}},
  };
  for (const auto& c : cases) EXPECT_EQ(Colours(c.points, c.stops, c.direction), c.expected) << c.name;
}

TEST_F(ColorGradientTest, AnInactiveGradientLeavesTheMesh) {
  EXPECT_EQ(Colours({{0, 0, 0}, {0, 1, 0}}, {kRed, kBlue}, ColorGradient::GradientDirection::VERTICAL, false),
            (std::vector<Color32>{kWhite, kWhite}));
}

// The designer's stops are the gradient: starting adds no black and white to them.
TEST_F(ColorGradientTest, StartingKeepsTheDesignersStops) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::ui::Graphic& g = MakeGraphic("Bar", canvas.GetTransform(), engine::Vector2(0.0f), engine::Vector2(10.0f));
  ColorGradient& gradient = g.GetSceneObject().AddComponent<ColorGradient>();
  gradient.colors = {kRed, kBlue};
  world.StepFrames(3);
  EXPECT_EQ(gradient.colors, (std::vector<Color32>{kRed, kBlue}));
  EXPECT_EQ(g.Mesh().GetVertex(0).color, kRed);   // bottom left
  EXPECT_EQ(g.Mesh().GetVertex(1).color, kBlue);  // top left
}

}  // namespace
