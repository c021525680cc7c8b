// Gradients: banded background meshes, per-glyph text gradients, named styles and frames.
#include "src/gui/gradients/gradients.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"

namespace isle {
namespace {

// Exposes the graphic's mesh.
class ProbeBackground : public BackgroundGradient {
 public:
  engine::VertexHelper Mesh() {
    engine::VertexHelper vh;
    OnPopulateMesh(vh);
    return vh;
  }
};

class GradientsTest : public ::testing::Test {
 protected:
  GradientsTest() {
    gradients->Initialize();
    frames->Initialize();
  }
  engine::Loop loop;
  std::unique_ptr<FrameGradientAssetCollection> gradients = FrameGradientAssetCollection::Load();
  std::unique_ptr<FrameStyleSettingsAssetCollection> frames = FrameStyleSettingsAssetCollection::Load();
};

TEST_F(GradientsTest, ABackgroundGradientBuildsOneBandPerKeyTimeAndNothingWithOneColourKey) {
  engine::RectTransform* rect = engine::RectTransform::Create("Background");
  rect->SetSizeDelta({100, 40});
  auto* background = rect->gameObject()->AddComponent<ProbeBackground>();
  background->ApplyGradient(engine::Gradient({{engine::Color::Red(), 0}, {engine::Color::Blue(), 1}}, {{1, 0}, {0.5f, 1}}));
  engine::VertexHelper mesh = background->Mesh();
  // Times 0, 0, 1, 1: four bands of two vertices, three pairs of triangles (two of no height).
  EXPECT_EQ(mesh.currentVertCount(), 8);
  EXPECT_EQ(mesh.currentIndexCount(), 18);
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.y, 20);  // time 0 at the top
  EXPECT_FLOAT_EQ(mesh.vertices()[6].position.y, -20);
  EXPECT_EQ(mesh.vertices()[0].color, (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(mesh.indices()[0], 0);
  EXPECT_EQ(mesh.indices()[5], 3);

  background->ApplyGradient(engine::Gradient({{engine::Color::Red(), 0}}, {{1, 0}, {1, 0.5f}, {1, 1}}));
  EXPECT_EQ(background->Mesh().currentVertCount(), 0);
}

TEST_F(GradientsTest, ATextGradientColoursEachGlyphCornerByItsPlaceAndFadeOffset) {
  auto* text = engine::GameObject::Create("Text")->AddComponent<LumoText>();
  auto* gradient = text->gameObject()->AddComponent<UITextGradient>();
  gradient->ApplyGradient(engine::Color::Black(), engine::Color::White(), 0.5f);
  engine::VertexHelper vh;
  const engine::UIVertex v{};
  for (int i = 0; i < 4; ++i) vh.AddVert(v);
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
  gradient->ModifyMesh(vh);
  std::vector<engine::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 6u);
  // Upper corners fully in the bottom colour, lower corners halfway.
  EXPECT_EQ(stream[0].color, (engine::Color32{255, 255, 255, 255}));
  EXPECT_NEAR(stream[2].color.r, 128, 1);

  // Switched off or with nothing to colour, it leaves the mesh alone.
  gradient->SetEnabled(false);
  engine::VertexHelper untouched;
  untouched.AddVert(v);
  gradient->ModifyMesh(untouched);
  EXPECT_EQ(untouched.vertices()[0].color, v.color);
}

TEST_F(GradientsTest, NamedStylesApplyAndNoneKeepsTheColours) {
  auto* image = engine::GameObject::Create("Body")->AddComponent<engine::Image>();
  auto* gradient = image->gameObject()->AddComponent<FrameGradient>();
  gradient->ApplyStyle(FrameGradientType::FrameTop_Currency_Cash);
  const engine::Color top = gradient->topColor();
  EXPECT_NE(top, engine::Color::Black());
  gradient->ApplyStyle(FrameGradientType::None);
  gradient->ApplyStyle(std::shared_ptr<const FrameGradientSettings>());
  EXPECT_EQ(gradient->topColor(), top);
}

TEST_F(GradientsTest, FramesTakeCurvedOrSquareTopsAndTheLookOfTheirCurrencyOrSurface) {
  testing::KitStyles styles;
  engine::RectTransform* root = engine::RectTransform::Create("Frame");
  FrameBody body;
  body.bodyImage = root->gameObject()->AddComponent<engine::Image>();
  body.bodyFrameGradient = root->gameObject()->AddComponent<FrameGradient>();
  body.squareSprite = engine::Sprite();
  body.outerOffset = engine::RectTransform::Create("Outer", root);
  body.innerOffset = engine::RectTransform::Create("Inner", root);
  auto* frame = root->gameObject()->AddComponent<FrameView>();
  body.useOuterOffset = true;
  frame->SetBody(body);

  // A rare frame asks for the curved top: the inner rectangle moves down by the curve.
  frame->ApplyStyle(FrameStyleType::Rarity_Rare, true);
  EXPECT_FLOAT_EQ(body.innerOffset->offsetMax().y, -15);
  EXPECT_FLOAT_EQ(body.outerOffset->offsetMax().y, 0);
  // A square one moves the whole frame instead, as its outer offset asks.
  frame->ApplyStyle(FrameStyleType::Currency_Cash, true);
  EXPECT_FLOAT_EQ(body.innerOffset->offsetMax().y, 0);
  EXPECT_FLOAT_EQ(body.outerOffset->offsetMax().y, -15);
  // Not allowed to curve: square whatever the look says.
  body.allowCurvedSprite = false;
  frame->SetBody(body);
  frame->ApplyStyle(FrameStyleType::Rarity_Rare, true);
  EXPECT_FLOAT_EQ(body.innerOffset->offsetMax().y, 0);

  EXPECT_EQ(FrameStyleSettingsAssetCollection::GetAsset(CurrencyType::Cash),
            FrameStyleSettingsAssetCollection::GetAsset(FrameStyleType::Currency_Cash));
  EXPECT_EQ(FrameStyleSettingsAssetCollection::GetAsset(SurfaceType::Grass, true),
            FrameStyleSettingsAssetCollection::GetAsset(FrameStyleType::Locked_Square));
}

}  // namespace
}  // namespace isle
