// A building template with child parts, accessory variants (one with a nested building group) and a
// particle system: what its image definition holds for each accessory index, how the group orders
// and mirrors its parts, and how definitions copy back onto renderers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/services/object_pools/global_object_pools.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"
#include "src/grid/view/grid_object_view.h"

namespace isle {
namespace {

// The first call makes one white texture of 16 by 1 pixels, and later calls return the same one.
// The renderer is declared before the strip, so at exit this function's hold on the texture is
// dropped before the renderer that made it.
std::shared_ptr<engine::Texture> Strip() {
  static const std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1, 1);
  static const std::shared_ptr<engine::Texture> strip =
      renderer->CreateTexture(16, 1, std::vector<engine::Color32>(16, {255, 255, 255, 255}));
  return strip;
}

// Each call takes the next column of the strip and wraps after sixteen, so the seventeenth sprite
// shares its pixels with the first. The tests therefore tell sprites apart by name and not by
// rectangle.
engine::Sprite Named(const std::string& name) {
  static int next = 0;
  return engine::Sprite::Create(Strip(), engine::Rect{static_cast<float>(next++ % 16), 0, 1, 1}, {0.5f, 0}, 2, {}, name);
}

// Fixed answers for calls that want tile properties. The key and the prefab name are the same
// string, so a test can't tell which of the two was read.
class NoProperties final : public IGridTileProperties {
 public:
  const std::string& BaseKey() const override { return _key; }
  const std::string& PrefabName() const override { return _key; }
  isle::SurfaceType SurfaceType() const override { return SurfaceType::AnyTypeOfLand; }
  GridSize Size() const override { return {2, 2}; }
  bool IgnoreBuildableArea() const override { return false; }
  bool CanMirror() const override { return true; }

 private:
  std::string _key = "house";
};

// What one test part should look like; Part turns it into components. The defaults give a part
// without picture, animation or collider, at offset 0 and marked for previews.
struct PartLook {
  std::string sprite;  // empty: none
  std::int32_t offset = 0;
  bool showInPreview = true;
  bool flipX = false;
  engine::Vector3 position;
  std::vector<std::string> frames;  // an animated sprite with these frames ("" for an empty frame)
  bool collider = false;
};

PartLook Look(std::string sprite, std::int32_t offset = 0) {
  PartLook look;
  look.sprite = std::move(sprite);
  look.offset = offset;
  return look;
}

// The callback runs after the sprite and offset are set, so it can add to them or replace them.
template <class F>
PartLook Look(std::string sprite, std::int32_t offset, F&& change) {
  PartLook look = Look(std::move(sprite), offset);
  change(look);
  return look;
}

class BuildingRendererTest : public ::testing::Test {
 protected:
  // Builds one part on an object of its own under parent. The offset is only handed over in the
  // parts and not set on the sprite renderer, so a sorting order seen later must come from the
  // group that holds the part.
  GridObjectRenderer* Part(engine::Transform* parent, const std::string& name, const PartLook& look) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetPosition(look.position);
    auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    // A part without a sprite name still gets a sprite renderer, which its frames, if it has some,
    // are drawn through.
    if (!look.sprite.empty()) spriteRenderer->SetSprite(Named(look.sprite));
    spriteRenderer->SetFlipX(look.flipX);
    GridObjectRenderer::Parts parts;
    parts.spriteRenderer = spriteRenderer;
    parts.sortingOrderOffset = look.offset;
    parts.showInPreview = look.showInPreview;
    if (!look.frames.empty()) {
      auto* animated = object->AddComponent<AnimatedSprite>();
      animated->SetSpriteRenderer(spriteRenderer);
      std::vector<engine::Sprite> frames;
      // An empty name becomes a default sprite and keeps its place, so {"", "", "smoke"} gives
      // three frames with the first set one at index 2.
      for (const std::string& frame : look.frames) frames.push_back(frame.empty() ? engine::Sprite() : Named(frame));
      animated->ReplaceSprites(std::move(frames), 8.0f);
      parts.animatedSprite = animated;
    }
    if (look.collider) {
      auto* collider = object->AddComponent<engine::PolygonCollider2D>();
      // Two triangles, so that the tests can check both the number of paths and the three points
      // of the second one.
      collider->SetPathCount(2);
      collider->SetPath(0, {{0, 0}, {10, 5}, {0, 10}});
      collider->SetPath(1, {{1, 1}, {2, 1}, {1, 2}});
      parts.collider = collider;
    }
    auto* renderer = object->AddComponent<GridObjectRenderer>();
    // Configure comes last, once the optional animation and collider have been entered in the
    // parts.
    renderer->Configure(parts);
    return renderer;
  }

  // A plain group of one main part (and children) under the accessories' object.
  template <class TGroup = GridObjectRendererGroup>
  TGroup* Group(engine::Transform* parent, const std::string& name, const PartLook& main,
                const std::vector<PartLook>& children = {}) {
    // The group's object carries no picture itself. The main part and the children sit on objects
    // below it, the children numbered from 0 in the order given, which is also their order in
    // ChildRenderers().
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* group = object->AddComponent<TGroup>();
    group->SetMainRenderer(Part(object->transform(), name + " main", main));
    int i = 0;
    for (const PartLook& child : children) group->AddChildRenderer(Part(object->transform(), name + " child " + std::to_string(i++), child));
    return group;
  }

  void SetUp() override {
    // Of the four children, one is not marked for previews and one has neither sprite nor frames,
    // which leaves the chimney and the smoke for the image definition. Offsets differ between the
    // parts that are drawn, so a wrong order shows up as a wrong number.
    building = Group<BuildingRendererGroup>(
        nullptr, "house", Look("main"),
        {Look("chimney", 1, [](PartLook& p) { p.flipX = true, p.position = {10, 20, 0}; }),
         Look("editor only", 2, [](PartLook& p) { p.showInPreview = false; }),
         Look("", 2, [](PartLook& p) { p.frames = {"", "", "smoke"}; }), Look("", 2)});
    engine::GameObject* accessoriesObject = engine::GameObject::Create("accessories", building->transform());
    accessories = accessoriesObject->AddComponent<BuildingAccessoriesRendererGroup>();
    // Variant 0: a fence whose main part is not marked for previews, with a gate that is.
    BuildingAccessoryGroup fence;
    fence.Accessories.push_back(Group(accessoriesObject->transform(), "fence",
                                      Look("fence", 3, [](PartLook& p) { p.showInPreview = false, p.collider = true; }),
                                      {Look("gate", 4)}));
    accessories->AccessoryGroups().push_back(std::move(fence));
    // Variant 1: a garden of two groups, the second a building group with a variant of its own.
    BuildingAccessoryGroup garden;
    garden.Accessories.push_back(Group(accessoriesObject->transform(), "bed", Look("bed", 3)));
    // A building group is stored in the same list as plain groups. The apples below it must show
    // up in no expected list, as an accessory index given to the house picks among the house's
    // variants and not the tree's.
    auto* tree = Group<BuildingRendererGroup>(accessoriesObject->transform(), "tree", Look("tree", 3));
    engine::GameObject* treeAccessories = engine::GameObject::Create("tree accessories", tree->transform());
    auto* treeVariants = treeAccessories->AddComponent<BuildingAccessoriesRendererGroup>();
    BuildingAccessoryGroup apples;
    apples.Accessories.push_back(Group(treeAccessories->transform(), "apples", Look("apples", 3)));
    treeVariants->AccessoryGroups().push_back(std::move(apples));
    tree->SetAccessoriesGroup(treeVariants);
    garden.Accessories.push_back(tree);
    accessories->AccessoryGroups().push_back(std::move(garden));
    building->SetAccessoriesGroup(accessories);

    engine::GameObject* sparkle = engine::GameObject::Create("sparkle", building->transform());
    particlesRenderer = sparkle->AddComponent<engine::ParticleSystemRenderer>();
    auto* particles = sparkle->AddComponent<BuildingRendererParticles>();
    // With the group at order 100, the offset of 5 puts the particles at 105, above the gate at
    // 104.
    particles->Configure(particlesRenderer, 5);
    building->AddBuildingParticles(particles);
  }

  // The three values the tests compare for a part, with equality defaulted so that whole lists can
  // be compared at once.
  struct Seen {
    std::string sprite;
    std::int32_t offset;
    bool flipX;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  // Reads the definitions afresh for each index and keeps their order, so a comparison also fails
  // when the right parts come in the wrong order. The index goes in with the image data; the
  // accessories' own active variant is not changed here.
  std::vector<Seen> ChildImages(std::int32_t accessoryIndex) {
    std::vector<Seen> seen;
    for (const BuildingImageChildDefinition& d :
         building->GetImageChildDefinitions(properties, ManualBuildingImageData(accessoryIndex, 1))) {
      seen.push_back({d.Sprite().name(), d.SortingOrderOffset(), d.FlipX()});
    }
    return seen;
  }

  // Declared first, so it exists before SetUp creates game objects and is destroyed after the
  // other members.
  engine::Loop loop;
  NoProperties properties;
  // Plain pointers into the object tree that SetUp builds; the fixture does not delete them.
  BuildingRendererGroup* building = nullptr;
  BuildingAccessoriesRendererGroup* accessories = nullptr;
  engine::ParticleSystemRenderer* particlesRenderer = nullptr;
};

TEST_F(BuildingRendererTest, TheImageDefinitionHoldsThePreviewPartsThenTheChosenAccessorysParts) {
  // The child without any sprite is left out (and logged); the one whose animation starts with empty
  // frames takes its first set frame.
  const std::vector<Seen> base = {{"chimney", 1, true}, {"smoke", 2, false}};
  struct Case {
    std::int32_t accessoryIndex;
    std::vector<Seen> accessoryParts;
  };
  const Case cases[] = {
      {-1, {}},
      {0, {{"fence", 3, false}, {"gate", 4, false}}},  // the variant's main part whatever its mark
      {1, {{"bed", 3, false}, {"tree", 3, false}}},    // the nested group's own variant is not chosen here
      {2, {}},                                         // one past the last variant
  };
  for (const Case& c : cases) {
    // The building's own parts come first and the variant's are appended. For index 0 that gives
    // chimney, smoke, fence, gate, the positions that other tests rely on.
    std::vector<Seen> expected = base;
    expected.insert(expected.end(), c.accessoryParts.begin(), c.accessoryParts.end());
    EXPECT_EQ(ChildImages(c.accessoryIndex), expected) << "accessory index " << c.accessoryIndex;
  }

  // The child list does not include the main part, so its definition is made straight from its
  // renderer.
  const BuildingImageChildDefinition main = BuildingImageChildDefinition::Create(*building->MainRenderer());
  EXPECT_EQ(main.Sprite().name(), "main");
  // Plain auto copies the element, so the definition stays usable after the returned list is gone.
  const auto chimney = building->GetImageChildDefinitions(properties, ManualBuildingImageData(-1, 1)).front();
  EXPECT_FLOAT_EQ(chimney.Position().x, 10);
  EXPECT_FLOAT_EQ(chimney.Position().y, 20);
  EXPECT_FALSE(chimney.AnimationDefinition().has_value());
  const auto smoke = building->GetImageChildDefinitions(properties, ManualBuildingImageData(-1, 1))[1];
  ASSERT_TRUE(smoke.AnimationDefinition().has_value());
  // The two empty frames stay in the animation, although the definition's own sprite is the first
  // set frame.
  EXPECT_EQ(smoke.AnimationDefinition()->Sprites().size(), 3u);
  EXPECT_FLOAT_EQ(smoke.AnimationDefinition()->FPS(), 8);
  // Index 2 follows from the order of the list: chimney 0, smoke 1, and then the main part of
  // variant 0.
  const auto fence = building->GetImageChildDefinitions(properties, ManualBuildingImageData(0, 1))[2];
  ASSERT_TRUE(fence.ColliderDefinition().has_value());
  EXPECT_EQ(fence.ColliderDefinition()->Paths().size(), 2u);
}

// Goes through one group in sequence: order, hiding, change of variant, then mirroring. The later
// steps depend on the state left by the earlier ones, such as the order of 100 and the hidden
// flag.
TEST_F(BuildingRendererTest, EveryPartDrawsAtTheGroupsOrderPlusItsOwnOffsetAndTheGroupMirrorsAsAWhole) {
  // Chosen before the order is set, so the fence and gate are the active variant when the order of
  // 100 is passed on.
  accessories->SetAccessoryIndex(0);
  building->SetSortingOrder(100);
  EXPECT_EQ(building->MainRenderer()->SpriteRenderer()->sortingOrder(), 100);
  EXPECT_EQ(building->ChildRenderers()[0]->SpriteRenderer()->sortingOrder(), 101);
  const GridObjectRendererGroup* fence = accessories->AccessoryGroups()[0].Accessories[0];
  // The variant's parts count from the building's order: 100 + 3 for the fence and 100 + 4 for its
  // gate.
  EXPECT_EQ(fence->MainRenderer()->SpriteRenderer()->sortingOrder(), 103);
  EXPECT_EQ(fence->ChildRenderers()[0]->SpriteRenderer()->sortingOrder(), 104);
  EXPECT_EQ(particlesRenderer->sortingOrder(), 105);

  // A variant shown later gets the settings given before; hidden stays hidden.
  building->SetHidden(true);
  building->SetAccessoryIndex(1);
  const GridObjectRendererGroup* bed = accessories->AccessoryGroups()[1].Accessories[0];
  EXPECT_TRUE(bed->gameObject()->activeSelf());
  EXPECT_FALSE(fence->gameObject()->activeSelf());
  EXPECT_EQ(bed->MainRenderer()->SpriteRenderer()->sortingOrder(), 103);
  // The bed's object is active but its renderer is off: hiding works on the renderer, while the
  // active state shows which variant is chosen. The particles are hidden by switching off their
  // object instead.
  EXPECT_FALSE(bed->MainRenderer()->SpriteRenderer()->enabled());
  EXPECT_FALSE(particlesRenderer->gameObject()->activeSelf());
  // An index of -1 stands for no variant, so the bed shown a moment ago must be switched off as
  // well.
  building->SetAccessoryIndex(-1);
  EXPECT_EQ(accessories->ActiveAccessoryGroup(), nullptr);
  EXPECT_FALSE(bed->gameObject()->activeSelf());

  // The view mirrors the group's scale, whatever its size.
  auto* view = engine::GameObject::Create("view")->AddComponent<GridObjectBaseView>();
  building->transform()->SetParent(view->transform(), false);
  // Uneven sizes other than 1 show that mirroring changes the sign of x and keeps both sizes. The
  // repeated call with true would bring x back to 2 if the view simply negated it.
  building->transform()->SetLocalScale({2, 3, 1});
  view->SetRendererGroup(building);
  view->UpdateMirrored(true);
  EXPECT_FLOAT_EQ(building->transform()->localScale().x, -2);
  view->UpdateMirrored(true);
  EXPECT_FLOAT_EQ(building->transform()->localScale().x, -2);
  view->UpdateMirrored(false);
  EXPECT_FLOAT_EQ(building->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(building->transform()->localScale().y, 3);
}

// Each utility is called with a definition and then with null, or with null alone. Null is the way
// to say that a part lacks the feature, and it must clear what an earlier definition left on a
// reused component.
TEST_F(BuildingRendererTest, DefinitionsCopyBackOntoRenderers) {
  // With variant 0 chosen, index 1 is the smoke with its animation and index 2 the fence with its
  // collider.
  const auto parts = building->GetImageChildDefinitions(properties, ManualBuildingImageData(0, 1));
  engine::GameObject* target = engine::GameObject::Create("picture part");
  auto* spriteRenderer = target->AddComponent<engine::SpriteRenderer>();
  auto* animated = target->AddComponent<AnimatedSprite>();
  animated->SetSpriteRenderer(spriteRenderer);
  auto* collider = target->AddComponent<engine::PolygonCollider2D>();
  auto* group = target->AddComponent<AnimatedSpriteGroup>();

  BuildingImageUtilities::InitializeAnimatedSprite(*animated, &*parts[1].AnimationDefinition());
  EXPECT_TRUE(animated->enabled());
  EXPECT_TRUE(animated->IsPlaying());
  EXPECT_EQ(animated->Sprites().size(), 3u);
  // Null empties the frames and disables the component but leaves the rate as it was, hence the 8
  // below.
  BuildingImageUtilities::InitializeAnimatedSprite(*animated, nullptr);
  EXPECT_FALSE(animated->enabled());
  EXPECT_TRUE(animated->Sprites().empty());
  EXPECT_FLOAT_EQ(animated->FPS(), 8);

  BuildingImageUtilities::InitiazeCollider(*collider, &*parts[2].ColliderDefinition());
  EXPECT_TRUE(collider->enabled());
  ASSERT_EQ(collider->pathCount(), 2);
  EXPECT_EQ(collider->GetPath(1).size(), 3u);
  BuildingImageUtilities::InitiazeCollider(*collider, nullptr);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(collider->pathCount(), 0);

  BuildingImageUtilities::InitializeAnimatedSpriteGroup(*group, nullptr);
  EXPECT_FALSE(group->enabled());
  EXPECT_TRUE(group->AnimatedSpriteDefinitionAssets().empty());

  // A sprite of 1 by 1 pixels at 2 pixels per unit measures half a unit.
  const auto size = BuildingImageUtilities::GetSpriteDimensions(engine::Sprite(), &parts[1].AnimationDefinition()->Sprites());
  EXPECT_FLOAT_EQ(size.width, 0.5f);
  EXPECT_FLOAT_EQ(size.height, 0.5f);
}

// An empty scheme still writes the three channel colours, as plain red, green and blue. The
// child's block has to stay empty, not merely hold other colours.
TEST_F(BuildingRendererTest, TheColorSchemeGoesToTheMainPartAlone) {
  building->SetColorScheme({});
  const MaterialPropertyBlock& block = building->MainRenderer()->GetPropertyBlock();
  EXPECT_EQ(block.at("_RedChannel"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(block.at("_GreenChannel"), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(block.at("_BlueChannel"), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(building->ChildRenderers()[0]->GetPropertyBlock().empty());
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

// A building drawn from its definition: the main part at the order given, each further part at that
// order plus its own offset, mirrored as a whole, and its parts lent by the game's pool.
class BuildingSpriteTest : public BuildingRendererTest {
 protected:
  // The base SetUp must run first, because the definition is taken from the building it makes.
  // Variant 0 gives four child parts with offsets 1 to 4.
  void SetUp() override {
    BuildingRendererTest::SetUp();
    definition = std::make_unique<BuildingImageDefinition>(
        BuildingImageChildDefinition::Create(*building->MainRenderer()),
        building->GetImageChildDefinitions(properties, ManualBuildingImageData(0, 1)));
    sprite = BuildingSprite::Create("Preview", nullptr);
  }

  // The orders in the sequence of the definition's child images, read from the renderers and not
  // worked out from the offsets.
  std::vector<std::int32_t> ChildOrders() const {
    std::vector<std::int32_t> orders;
    for (const BuildingSpriteChild* child : sprite->Children()) orders.push_back(child->SpriteRenderer()->sortingOrder());
    return orders;
  }

  std::unique_ptr<BuildingImageDefinition> definition;
  BuildingSprite* sprite = nullptr;
};

TEST_F(BuildingSpriteTest, PartsDrawAtTheOrderPlusTheirOffsetsAndRebuildingKeepsOneSet) {
  // The chimney (1), the smoke (2), and the fence (3) with its gate (4).
  sprite->Initialize(*definition, ManualBuildingImageData(0, 1), "Default", 10);
  // The second call must clear the first one's children, or there would be eight. This test sets
  // up no pool, so it covers children the sprite makes and destroys itself.
  sprite->Initialize(*definition, ManualBuildingImageData(0, 1), "Default", 10);
  ASSERT_EQ(sprite->Children().size(), 4u);
  EXPECT_EQ(sprite->MainSpriteRenderer()->sortingOrder(), 10);
  EXPECT_EQ(ChildOrders(), (std::vector<std::int32_t>{11, 12, 13, 14}));
  EXPECT_EQ(sprite->MaxChildSortingOrderOffset(), 4);
  sprite->SetSortOrder(100);
  EXPECT_EQ(sprite->MainSpriteRenderer()->sortingOrder(), 100);
  EXPECT_EQ(ChildOrders(), (std::vector<std::int32_t>{101, 102, 103, 104}));
  // A child takes the name of its sprite, which shows which definition it was given.
  EXPECT_EQ(sprite->Children().front()->gameObject()->name(), "chimney");
  EXPECT_TRUE(sprite->Children().front()->SpriteRenderer()->flipX());

  // Mirroring never piles up.
  for (const bool flipped : {true, true, false}) {
    // Flipping twice in a row gives -1 both times, and the last turn brings x back to 1.
    sprite->SetFlipped(flipped);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, flipped ? -1.0f : 1.0f);
  }
  // Shown again, a part without frames keeps its animation off; the smoke's plays.
  sprite->SetHidden(true);
  EXPECT_FALSE(sprite->MainSpriteRenderer()->enabled());
  sprite->SetHidden(false);
  EXPECT_TRUE(sprite->MainSpriteRenderer()->enabled());
  // Showing the sprite again turns on animations by their frames: the chimney at index 0 has none,
  // the smoke at index 1 has three.
  EXPECT_FALSE(sprite->Children()[0]->GetComponent<AnimatedSprite>()->enabled());
  EXPECT_TRUE(sprite->Children()[1]->GetComponent<AnimatedSprite>()->enabled());

  // A definition without child images removes the four parts of the one before, and the highest
  // offset falls back to 0.
  const BuildingImageDefinition bare(BuildingImageChildDefinition::Create(*building->MainRenderer()), {});
  sprite->Initialize(bare, ManualBuildingImageData(-1, 1), "Default", 10);
  EXPECT_TRUE(sprite->Children().empty());
  EXPECT_EQ(sprite->MaxChildSortingOrderOffset(), 0);
}

TEST_F(BuildingSpriteTest, PooledPartsComeBackWhiteAndUnanimatedForTheNextBuilding) {
  engine::GameObject* scene = engine::GameObject::Create("Global Pools");
  // The tree is switched off while the pool gets its template and the pool set gets the pool, and
  // is switched on once both are in place.
  scene->SetActive(false);
  auto* pool = engine::GameObject::Create("Sprite children", scene->transform())
                   ->AddComponent<BuildingSpriteChildObjectPool>();
  pool->SetTemplate(BuildingSpriteChild::Template());
  scene->AddComponent<GlobalObjectPools>()->SetPools(nullptr, pool, nullptr);
  scene->SetActive(true);

  sprite->Initialize(*definition, ManualBuildingImageData(0, 1), "Default", 10);
  EXPECT_EQ(pool->ActiveInstances(), 4);
  sprite->SetColor({1, 0, 0, 1});
  // Taken before Deinitialize, which empties the child list. The part itself goes back to the
  // pool, so it can still be looked at afterwards.
  const BuildingSpriteChild* smoke = sprite->Children()[1];
  sprite->Deinitialize();
  EXPECT_EQ(pool->ActiveInstances(), 0);
  EXPECT_EQ(smoke->SpriteRenderer()->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(smoke->GetComponent<AnimatedSprite>()->enabled());
  // The smoke's offset was 2 while in use.
  EXPECT_EQ(smoke->SortingOrderOffset(), 0);

  // Another building takes the same parts: no new objects.
  BuildingSprite* other = BuildingSprite::Create("Yard copy", nullptr);
  other->Initialize(*definition, ManualBuildingImageData(0, 1), "Default", 20);
  ASSERT_EQ(other->Children().size(), 4u);
  // The gate is last in the list, so its order is 20 + 4.
  EXPECT_EQ(other->Children()[3]->SpriteRenderer()->sortingOrder(), 24);
  EXPECT_EQ(pool->ActiveInstances(), 4);
  // A part taken from the pool must hang under its new building, or that building's position and
  // mirroring would not carry it.
  EXPECT_EQ(other->Children()[0]->transform()->parent(), other->transform());
  // This sprite still holds its four pooled parts, so its OnDestroy meets children it does not
  // own.
  engine::Destroy(other->gameObject());
  engine::Destroy(scene);
  loop.Step(0.01);
}

}  // namespace
}  // namespace isle
