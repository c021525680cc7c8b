// The text effects on triangle streams: how many vertices each leaves, in which order and colour,
// and the gradient's span and directions.
#include "src/gui/text_effects/lumo_text_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/vertex_helper.h"
#include "src/gui/text_effects/mesh_effect_utilities.h"

namespace isle {
namespace {

using engine::Color;
using engine::Color32;
using engine::UIVertex;

// One glyph quad from (x0, y0) to (x1, y1) in the given colour.
void AddQuad(engine::VertexHelper& vh, float x0, float y0, float x1, float y1, Color32 color) {
  // Corners go lower left, upper left, upper right, lower right. The quad becomes six stream
  // vertices, with the lower left corner at index 0 and the upper right at index 2; the tests
  // below index the stream by that layout.
  const UIVertex quad[4] = {{{x0, y0, 0}, color, {0, 0}},
                            {{x0, y1, 0}, color, {0, 1}},
                            {{x1, y1, 0}, color, {1, 1}},
                            {{x1, y0, 0}, color, {1, 0}}};
  vh.AddUIVertexQuad(quad);
}

// With no vertices the shadow and outline ranges are all empty and the gradient has no extent to
// measure, so each effect must cope with a list of size zero.
TEST(LumoTextEffectTest, AnEmptyMeshPassesThroughEveryEffect) {
  const LumoTextEffectGradient gradient(Color::White(), Color::Black(), 0);
  const LumoTextEffectShadow shadow(Color::Black(), {1, -1});
  const LumoTextEffectOutline outline(Color::Black(), {1, 1});
  for (const LumoTextEffectBase* effect : {static_cast<const LumoTextEffectBase*>(&gradient),
                                           static_cast<const LumoTextEffectBase*>(&shadow),
                                           static_cast<const LumoTextEffectBase*>(&outline)}) {
    engine::VertexHelper vh;
    effect->Apply(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
  }
}

TEST(LumoTextEffectTest, AShadowDoublesTheMeshBehindItAndTakesTheTextsAlpha) {
  engine::VertexHelper vh;
  // The glyph is half transparent and the effect colour opaque, so an alpha of 128 on the shadow
  // can only have come from the glyph.
  AddQuad(vh, 0, 0, 10, 10, {255, 255, 255, 128});
  LumoTextEffectShadow(Color{0, 0, 0, 1}, {2, -3}).Apply(vh);
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  // Six vertices for the shadow and six for the glyph; 18 would mean the old mesh was not cleared
  // before the write back.
  ASSERT_EQ(stream.size(), 12u);
  // The shadow first, moved and in the effect colour at the text's alpha; the glyph after, untouched.
  EXPECT_EQ(stream[0].color, (Color32{0, 0, 0, 128}));
  EXPECT_FLOAT_EQ(stream[0].position.x, 2);
  EXPECT_FLOAT_EQ(stream[0].position.y, -3);
  EXPECT_EQ(stream[6].color, (Color32{255, 255, 255, 128}));
  EXPECT_FLOAT_EQ(stream[6].position.x, 0);
}

TEST(LumoTextEffectTest, AnOutlineDrawsFourDiagonalCopiesUnderTheGlyphs) {
  engine::VertexHelper vh;
  AddQuad(vh, 0, 0, 10, 10, {255, 255, 255, 255});
  LumoTextEffectOutline(Color{1, 0, 0, 1}, {1, 2}).Apply(vh);
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  // Four copies and the glyph, at six vertices each.
  ASSERT_EQ(stream.size(), 30u);
  // In the order of the passes in LumoTextEffectOutline::Apply. Reordering those passes changes
  // which copy lies on top and fails here.
  const float expected[4][2] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
  for (int copy = 0; copy < 4; ++copy) {
    SCOPED_TRACE(copy);
    // The first vertex of each quad is its (0, 0) corner.
    EXPECT_FLOAT_EQ(stream[copy * 6].position.x, expected[copy][0]);
    EXPECT_FLOAT_EQ(stream[copy * 6].position.y, expected[copy][1]);
    EXPECT_EQ(stream[copy * 6].color, (Color32{255, 0, 0, 255}));
  }
  // Index 24 is 4 * 6, the first vertex after the copies: the glyph itself, unmoved and in its own
  // colour.
  EXPECT_FLOAT_EQ(stream[24].position.x, 0);
  EXPECT_EQ(stream[24].color, (Color32{255, 255, 255, 255}));
}

TEST(LumoTextEffectTest, AGradientSpansTheGlyphsWhereverTheyLie) {
  struct Case {
    GradientDirection direction;
    Color32 atLowerLeft;
    Color32 atUpperRight;
  };
  const Color top{1, 0, 0, 1};
  const Color bottom{0, 0, 1, 1};
  // The two probed corners are the extremes on both axes, so one quad checks all four directions:
  // each corner must show a pure end colour, never a mix.
  const Case cases[] = {
      {GradientDirection::TopToBottom, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {GradientDirection::BottomToTop, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {GradientDirection::LeftToRight, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {GradientDirection::RightToLeft, {0, 0, 255, 255}, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    // A line wholly above the pivot: the blend still runs from its lowest to its highest vertex.
    engine::VertexHelper vh;
    // The quad spans 30 to 60 in height and 40 to 50 across. A blend measured from zero instead of
    // from the lowest vertex would give the corner at height 30 a mixed colour.
    AddQuad(vh, 40, 30, 50, 60, {255, 255, 255, 255});
    LumoTextEffectGradient(top, bottom, 0, c.direction).Apply(vh);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[0].color, c.atLowerLeft);   // (40, 30)
    EXPECT_EQ(stream[2].color, c.atUpperRight);  // (50, 60)
  }
}

TEST(LumoTextEffectTest, AFadeOffsetShiftsTheBlendTowardsTheSecondColour) {
  std::vector<UIVertex> verts(2);
  verts[0].position = {0, 0, 0};
  verts[1].position = {0, 10, 0};
  // Called directly, so two bare vertices are enough. With no offset the vertex at height 0 would
  // take the second colour, all zeros; 0.5 moves it half the blend along, and 127.5 rounds to 128.
  // The vertex at height 10 already has the first colour and stays at 255.
  MeshEffectUtilities::ApplyGradient(verts, GradientDirection::TopToBottom, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}, 0.5f);
  EXPECT_EQ(verts[0].color, (Color32{128, 128, 128, 128}));  // half way already at the bottom
  EXPECT_EQ(verts[1].color, (Color32{255, 255, 255, 255}));
}

TEST(LumoTextEffectTest, EffectsAreEqualByKindAndValue) {
  const LumoTextEffectShadow shadow(Color{0, 0, 0, 1}, {1, -1});
  // The sizes differ by about 1e-6, whose square, 1e-12, is under the 1e-10 tolerance. In the next
  // check the gap is a full unit.
  EXPECT_TRUE(shadow.Equals(LumoTextEffectShadow(Color{0, 0, 0, 1}, {1, -1.000001f})));
  EXPECT_FALSE(shadow.Equals(LumoTextEffectShadow(Color{0, 0, 0, 1}, {1, -2})));
  // Colour and size are identical here, so only the kind can make them unequal.
  EXPECT_FALSE(shadow.Equals(LumoTextEffectOutline(Color{0, 0, 0, 1}, {1, -1})));
  const LumoTextEffectGradient gradient(Color::White(), Color::Black(), 0.25f);
  EXPECT_TRUE(gradient.Equals(LumoTextEffectGradient(Color::White(), Color::Black(), 0.25f)));
  // Only the fade offset differs, so this fails if Equals stops comparing it.
  EXPECT_FALSE(gradient.Equals(LumoTextEffectGradient(Color::White(), Color::Black(), 0.5f)));
}

}  // namespace
}  // namespace isle
