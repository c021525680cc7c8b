#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/grid_object_renderer.h"

namespace isle {
namespace {

// A definition whose main part is a picture of the size given, in world units.
struct Picture {
  Picture(float width, float height) {
    renderer = engine::OffscreenRenderer::Create(1, 1);
    texture = renderer->CreateTexture(static_cast<int>(width), static_cast<int>(height),
                                      std::vector<engine::Color32>(static_cast<std::size_t>(width * height)));
    auto* object = engine::GameObject::Create("Main");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Create(texture, {0.5f, 0}, 1));
    auto* part = object->AddComponent<GridObjectRenderer>();
    GridObjectRenderer::Parts parts;
    parts.spriteRenderer = sprite;
    part->Configure(parts);
    definition = std::make_unique<BuildingImageDefinition>(BuildingImageChildDefinition::Create(*part),
                                                           std::vector<BuildingImageChildDefinition>{});
  }
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::shared_ptr<engine::Texture> texture;
  std::unique_ptr<BuildingImageDefinition> definition;
};

struct ImageObjects {
  ImageObjects(float maxWidth, bool allowUpscale) {
    auto* object = engine::GameObject::Create("BuildingImage");
    own = object->AddComponent<engine::RectTransform>();
    root = engine::GameObject::Create("Root", object->transform())->AddComponent<engine::RectTransform>();
    buildingRoot = engine::GameObject::Create("Building", root->transform())->AddComponent<engine::RectTransform>();
    image = object->AddComponent<BuildingImage>();
    image->SetTemplateFields(maxWidth, allowUpscale, root, buildingRoot);
  }
  engine::RectTransform* own;
  engine::RectTransform* root;
  engine::RectTransform* buildingRoot;
  BuildingImage* image;
};

TEST(BuildingImageTest, AFreePictureTakesItsFittedSize) {
  engine::Loop loop;
  const struct {
    float limit;
    bool upscale;
    float spriteWidth;
    float width;
  } cases[] = {{200, false, 400, 200}, {200, false, 100, 100}, {200, true, 100, 200}, {-1, false, 400, 400}};
  for (const auto& c : cases) {
    Picture picture(c.spriteWidth, 50);
    ImageObjects objects(c.limit, c.upscale);
    objects.image->Initialize(picture.definition.get(), false);
    EXPECT_FLOAT_EQ(objects.image->preferredWidth(), c.width) << c.limit << " " << c.spriteWidth;
    EXPECT_FLOAT_EQ(objects.image->preferredHeight(), 50 * c.width / c.spriteWidth);
    objects.image->SetLayoutHorizontal();
    objects.image->SetLayoutVertical();
    EXPECT_FLOAT_EQ(objects.own->rect().width, c.width);
  }
}

TEST(BuildingImageTest, ABuildingFitsTheBoxItIsGivenKeepingItsProportions) {
  engine::Loop loop;
  Picture picture(200, 200);
  auto* group = engine::GameObject::Create("Group");
  group->AddComponent<engine::RectTransform>();
  group->AddComponent<engine::HorizontalLayoutGroup>();
  ImageObjects objects(-1, false);
  objects.own->transform()->SetParent(group->transform(), false);
  // A layout group above sets the box; here it is set by hand.
  objects.image->Initialize(picture.definition.get(), true);
  objects.own->SetSizeDelta({300, 100});
  objects.image->SetLayoutHorizontal();
  objects.image->SetLayoutVertical();
  EXPECT_FLOAT_EQ(objects.root->rect().width, 100);
  EXPECT_FLOAT_EQ(objects.root->rect().height, 100);
  ASSERT_EQ(objects.image->ChildImages().size(), 1u);
  EXPECT_FLOAT_EQ(objects.image->ChildImages().front()->rectTransform()->rect().width, 100);
  // A building with a sidewalk stands 5 units up.
  EXPECT_FLOAT_EQ(objects.buildingRoot->anchoredPosition().y, 5);
  objects.image->Initialize(nullptr, false);
  EXPECT_TRUE(objects.image->ChildImages().empty());
  EXPECT_EQ(objects.image->preferredWidth(), 0);
}

}  // namespace
}  // namespace isle
