// The radar chart's mesh against its values: quads in drawing order (axes, then per value its
// band, spoke and edge), their corners and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/ui/RadarChart.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::UI::RadarChart;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr float kTol = 1e-3f;

class RadarChartTest : public engine::ui::UiFixture {
 protected:
  RadarChart& Chart(std::vector<float> values, Vector2 size = Vector2(100.0f)) {
    engine::ui::Canvas& canvas = MakeCanvas();
    RadarChart& c = MakeGraphic<RadarChart>("Radar", canvas.GetTransform(), Vector2(0.0f), size);
    c._propValues = std::move(values);
    return c;
  }
  static Vector2 At(const RadarChart& c, int quad, int corner) {
    const Vector3 p = c.Mesh().GetVertex(4 * quad + corner).position;
    EXPECT_EQ(p.z, 0.0f);
    return Vector2(p.x, p.y);
  }
  static void ExpectQuad(const RadarChart& c, int quad, const std::vector<Vector2>& corners, const std::string& what) {
    for (int k = 0; k < 4; ++k) {
      const Vector2 p = At(c, quad, k);
      EXPECT_NEAR(p.x, corners[static_cast<std::size_t>(k)].x, kTol) << what << " corner " << k;
      EXPECT_NEAR(p.y, corners[static_cast<std::size_t>(k)].y, kTol) << what << " corner " << k;
    }
  }
};

TEST_F(RadarChartTest, QuadsByValueCountAndAxes) {
  const struct {
    int values;
    bool axes;
    int quads;
  } cases[] = {{0, false, 0}, {0, true, 4}, {1, false, 2}, {2, false, 3}, {3, false, 9}, {3, true, 13}, {6, false, 18}};
  for (const auto& c : cases) {
    RadarChart& chart = Chart(std::vector<float>(static_cast<std::size_t>(c.values), 0.5f));
    chart.showAxis = c.axes;
    chart.Rebuild();
    EXPECT_EQ(chart.Mesh().VertexCount(), 4 * c.quads) << c.values << " values, axes " << c.axes;
    EXPECT_EQ(chart.Mesh().IndexCount(), 6 * c.quads) << c.values << " values, axes " << c.axes;
  }
}

TEST_F(RadarChartTest, ValuePointsAndTheBandTowardTheCentre) {
  const Vector2 v0(0.0f, 40.0f), v1(-34.641f, -20.0f), v2(34.641f, -20.0f);
  const struct {
    float fillPercent;
    float inner;  // fraction of each value point where the band starts
  } cases[] = {{1.0f, 0.0f}, {0.25f, 0.75f}};
  for (const auto& c : cases) {
    RadarChart& chart = Chart({1.0f, 1.0f, 1.0f});
    chart.angleOffset = 90.0f;
    chart.fillPercent = c.fillPercent;
    chart.Rebuild();
    const std::string what = "fill " + std::to_string(c.fillPercent);
    // Per value: band, spoke, edge.
    ExpectQuad(chart, 0, {v0, v0 * c.inner, v1 * c.inner, v1}, what + " band 0");
    ExpectQuad(chart, 3, {v1, v1 * c.inner, v2 * c.inner, v2}, what + " band 1");
    ExpectQuad(chart, 6, {v2, v2 * c.inner, v0 * c.inner, v0}, what + " band 2");
  }
}

TEST_F(RadarChartTest, ValuesScaleTheAreaButNotTheSpokesOrEdges) {
  RadarChart& chart = Chart({0.0f, 0.5f, 1.0f});
  chart.radius = 10.0f;
  chart.propAxisWidth = 0.0f;
  chart.edgeWidth = 0.0f;
  chart.Rebuild();
  // Value 0 sits at the centre; the spoke still reaches the full radius.
  EXPECT_NEAR(At(chart, 0, 0).x, 0.0f, kTol);
  EXPECT_NEAR(At(chart, 0, 3).x, 0.5f * 10.0f * -0.5f, kTol);  // value 0.5 at 120 degrees
  EXPECT_NEAR(At(chart, 1, 1).x, 10.0f, kTol);                 // spoke 0 at 0 degrees
  EXPECT_NEAR(At(chart, 2, 1).x, -5.0f, kTol);                 // edge 0 ends at spoke point 1
  EXPECT_NEAR(At(chart, 2, 1).y, 8.660f, kTol);
}

TEST_F(RadarChartTest, LineQuadsHaveHalfTheirWidthOnEachSide) {
  // The axes of a 20 x 20 chart (half-length 10) are a level and an upright line; the single
  // value's spoke at 45 degrees a slanted one.
  RadarChart& chart = Chart({1.0f}, Vector2(20.0f, 30.0f));
  chart.showAxis = true;
  chart.axisWidth = 2.0f;
  chart.angleOffset = 45.0f;
  chart.propAxisWidth = 3.0f;
  chart.Rebuild();
  EXPECT_EQ(chart._axisLength, 10.0f);
  ExpectQuad(chart, 0, {{-10, 1}, {10, 1}, {10, -1}, {-10, -1}}, "level");
  ExpectQuad(chart, 1, {{1, -10}, {1, 10}, {-1, 10}, {-1, -10}}, "upright");
  // Arrow heads: a = 2 × axis width, point 1.73 × a beyond the end.
  ExpectQuad(chart, 2, {{10, 4}, {10 + 1.73f * 4, 0}, {10, -4}, {10, 0}}, "x arrow");
  ExpectQuad(chart, 3, {{-4, 10}, {0, 10 + 1.73f * 4}, {4, 10}, {0, 10}}, "y arrow");
  // Quad 4 is the value line (width 2), quad 5 the spoke.
  const Vector2 end(28.284f, 28.284f);
  const Vector2 d = end / 40.0f;
  for (const auto& [quad, width] : {std::pair{4, 2.0f}, std::pair{5, 3.0f}}) {
    const Vector2 side = At(chart, quad, 0);  // start + o
    EXPECT_NEAR(side.x * d.x + side.y * d.y, 0.0f, kTol) << "quad " << quad;
    EXPECT_NEAR(std::sqrt(side.x * side.x + side.y * side.y), width / 2.0f, kTol) << "quad " << quad;
    const Vector2 far = At(chart, quad, 2);  // end - o
    EXPECT_NEAR(far.x, end.x - side.x, kTol);
    EXPECT_NEAR(far.y, end.y - side.y, kTol);
  }
}

TEST_F(RadarChartTest, ColoursRoundToBytesAndTheAreaTakesTheGraphicsColour) {
  RadarChart& chart = Chart({1.0f, 1.0f, 1.0f});
  chart.showAxis = true;
  chart.SetColor(engine::Color(0.0f, 0.5f, 0.0f, 0.5f));
  chart.Rebuild();
  auto colour = [&](int quad) { return chart.Mesh().GetVertex(4 * quad).color; };
  EXPECT_EQ(colour(0), Color32(0, 0, 0, 255));        // axes
  EXPECT_EQ(colour(3), Color32(0, 0, 0, 255));        // arrow head
  EXPECT_EQ(colour(4), Color32(0, 128, 0, 128));      // band
  EXPECT_EQ(colour(5), Color32(255, 235, 4, 255));    // spoke: 235/255 and 4/255 come back whole
  EXPECT_EQ(colour(6), Color32(0, 0, 255, 255));      // edge
}

TEST_F(RadarChartTest, SetPropValueClampsIgnoresOtherIndicesAndRebuilds) {
  RadarChart& chart = Chart({0.5f, 0.5f, 0.5f});
  world.Step();
  EXPECT_FALSE(chart.IsVerticesDirty());
  const Vector2 before = At(chart, 0, 0);
  chart.SetPropValue(0, 1.5f);
  chart.SetPropValue(1, -2.0f);
  chart.SetPropValue(3, 0.1f);
  chart.SetPropValue(-1, 0.1f);
  EXPECT_EQ(chart._propValues, (std::vector<float>{1.0f, 0.0f, 0.5f}));
  EXPECT_TRUE(chart.IsVerticesDirty());
  world.Step();
  EXPECT_NEAR(At(chart, 0, 0).x, before.x * 2.0f, kTol);

  chart.SetEnabled(false);
  chart.Rebuild();
  EXPECT_EQ(chart.Mesh().VertexCount(), 0);  // an inactive chart builds nothing
}

}  // namespace
