// Mesh effects on a 100x100 graphic: vertex counts and colours, and what a shadow looks like drawn.
#include "engine/ui/shadow.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Colours each vertex by its height: what the game's gradients do through the same hook.
class HeightGradient : public BaseMeshEffect {
 public:
  // The box's origin is at its centre, so the upper vertices turn red and the lower ones blue. It
  // paints whatever vertices exist when its turn comes.
  void ModifyMesh(VertexHelper& vh) override {
    for (UIVertex& v : vh.mutableVertices()) v.color = v.position.y > 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
  }
};

// No frame is stepped here: each test calls Rebuild() itself after a change and then reads the
// mesh.
class MeshEffectTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform* rect = RectTransform::Create("Box", canvas->rectTransform());
    image = rect->gameObject()->AddComponent<Image>();
  }

  Loop loop;
  Canvas* canvas = nullptr;
  Image* image = nullptr;
};

TEST_F(MeshEffectTest, ShadowDoublesAndOutlineQuintuplesTheVertices) {
  image->Rebuild();
  // Indices are counted, not vertices, because the effects flatten the mesh to one vertex per
  // triangle corner. A quad with 4 vertices and 6 indices becomes 12 vertices with a shadow and 30
  // with an outline.
  const size_t plain = image->mesh().indices().size();
  auto* shadow = image->gameObject()->AddComponent<Shadow>();
  image->Rebuild();
  EXPECT_EQ(image->mesh().vertices().size(), plain * 2);
  // A disabled effect leaves the mesh alone. Left on, it would double the count that the outline
  // multiplies by five.
  shadow->SetEnabled(false);
  auto* outline = image->gameObject()->AddComponent<Outline>();
  outline->SetEffectDistance({2, 3});
  image->Rebuild();
  EXPECT_EQ(image->mesh().vertices().size(), plain * 5);
  // The four copies come first, the untouched mesh last, drawn over them.
  const auto& vertices = image->mesh().vertices();
  EXPECT_EQ(vertices.back().color, (Color32{255, 255, 255, 255}));
  // Half alpha is 127.5 of 255 and comes out as 128.
  EXPECT_EQ(vertices.front().color, (Color32{0, 0, 0, 128}));
  // Index plain * 4 is the first untouched vertex, the same corner as the first vertex of the
  // first copy, so the two differ by exactly the effect distance.
  EXPECT_FLOAT_EQ(vertices.front().position.x, vertices[plain * 4].position.x + 2);
  EXPECT_FLOAT_EQ(vertices.front().position.y, vertices[plain * 4].position.y + 3);
}

TEST_F(MeshEffectTest, ShadowAlphaFollowsTheGraphicsAlpha) {
  image->SetColor({1, 1, 1, 128 / 255.0f});
  auto* shadow = image->gameObject()->AddComponent<Shadow>();
  shadow->SetEffectColor({0, 0, 0, 1});
  image->Rebuild();
  // The effect's alpha is 255 here, so 255 * 128 / 255 leaves the graphic's own 128. Without the
  // graphic's alpha the 255 stands.
  EXPECT_EQ(image->mesh().vertices().front().color.a, 128);
  shadow->SetUseGraphicAlpha(false);
  image->Rebuild();
  EXPECT_EQ(image->mesh().vertices().front().color.a, 255);
}

// In the other order the gradient would paint over the shadow's green as well, and the front
// vertex would be red or blue.
TEST_F(MeshEffectTest, EffectsRunInTheOrderAdded) {
  image->gameObject()->AddComponent<HeightGradient>();
  image->gameObject()->AddComponent<Shadow>()->SetEffectColor({0, 1, 0, 1});
  image->Rebuild();
  const auto& vertices = image->mesh().vertices();
  // The gradient coloured the mesh first; the shadow then copied it.
  EXPECT_EQ(vertices.front().color, (Color32{0, 255, 0, 255}));
  bool red = false, blue = false;
  // The second half holds the untouched copies, which must still carry both gradient colours.
  for (size_t i = vertices.size() / 2; i < vertices.size(); ++i) {
    red = red || vertices[i].color == Color32{255, 0, 0, 255};
    blue = blue || vertices[i].color == Color32{0, 0, 255, 255};
  }
  EXPECT_TRUE(red && blue);
}

TEST(MeshEffectDrawTest, ShadowShowsBelowAndRightOfTheGraphic) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(200, 100);
  // ASSERT ends the test here, since the renderer is dereferenced next.
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform* rect = RectTransform::Create("Box", canvas->rectTransform());
  rect->SetSizeDelta({40, 40});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetColor(Color::White());
  auto* shadow = image->gameObject()->AddComponent<Shadow>();
  shadow->SetEffectColor({1, 0, 0, 1});
  shadow->SetEffectDistance({10, -10});
  loop.Step(1.0 / 60);
  // The box covers x 80 to 120 and y 30 to 70, and its shadow x 90 to 130 and y 20 to 60. The
  // centre lies in both, so white proves that the graphic is drawn on top.
  EXPECT_EQ(renderer->ReadPixel(100, 50), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(renderer->ReadPixel(125, 35), (Color32{255, 0, 0, 255}));  // below right: shadow only
  // Above left, outside both. A shadow moved the opposite way would cover this point.
  EXPECT_EQ(renderer->ReadPixel(75, 65), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
