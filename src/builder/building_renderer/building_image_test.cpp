/*
 * Checks how a building picture sizes itself, places its parts, switches its decorations and
 * shares pooled objects. Picture makes a definition from blank sprites of known size, ImageObjects
 * makes the bare image with its two roots, and Decorated hangs decorations on it. A test binds a
 * kind from the catalogue with Initialize, then reads sizes, texts, sprites or active objects. The
 * table tests run one check over several kinds, so a new kind usually means a new row. The last
 * two tests put global pools in place and watch parts and sidewalk tiles come and go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/stoeps/stoep_ui_view.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/services/object_pools/global_object_pools.h"

namespace isle {
namespace {

using testing::BuildingSection;

// A main part of the size given in world units, and further parts at the template positions given.
struct Picture {
  // Further parts are 4 by 4, and the main part stands at the origin, so the positions given are
  // also offsets from the main part's pivot.
  explicit Picture(float width, float height, std::vector<engine::Vector3> childPositions = {}) {
    renderer = engine::OffscreenRenderer::Create(1, 1);
    std::vector<BuildingImageChildDefinition> children;
    for (const engine::Vector3& position : childPositions) children.push_back(Part(4, 4, position));
    definition = std::make_unique<BuildingImageDefinition>(Part(width, height, {0, 0, 0}), std::move(children));
  }

  // Sizes have to be whole numbers, since the texture's sides are cut to integers but the pixel
  // count is taken from their product: 2.5 by 4 would hand 10 pixels to a texture of 2 by 4.
  BuildingImageChildDefinition Part(float width, float height, engine::Vector3 position) {
    textures.push_back(renderer->CreateTexture(static_cast<int>(width), static_cast<int>(height),
                                               std::vector<engine::Color32>(static_cast<std::size_t>(width * height))));
    auto* object = engine::GameObject::Create("Part");
    object->transform()->SetLocalPosition(position);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    // The pivot is the middle of the bottom edge, and one pixel is one world unit, so a texture of
    // 200 by 100 stands for a part 200 units wide.
    sprite->SetSprite(engine::Sprite::Create(textures.back(), {0.5f, 0}, 1));
    auto* part = object->AddComponent<GridObjectRenderer>();
    GridObjectRenderer::Parts parts;
    parts.spriteRenderer = sprite;
    part->Configure(parts);
    return BuildingImageChildDefinition::Create(*part);
  }

  // Members are destroyed from the last to the first, so the definition and the textures go before
  // the renderer that made the textures.
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  std::unique_ptr<BuildingImageDefinition> definition;
};

// A section lists only what differs from the defaults. The tables below rely on those defaults as
// well: the house counts as common and stands on grass, and the villa and the tower have grass as
// their ground too.
struct Catalogue : testing::TextCatalogue {
  Catalogue()
      : TextCatalogue(BuildingSection("house", "residential", {"hasStoep = false"}) +
                      BuildingSection("villa", "residential", {"rarity = Legendary", "blocksX = 3", "blocksY = 2"}) +
                      BuildingSection("tower", "landmark", {"rarity = Rare"}) +
                      BuildingSection("park", "community", {"rarity = Rare"}) +
                      BuildingSection("pier", "commercial", {"surface = Water"}) +
                      BuildingSection("cottage", "residential", {"surface = AnyTypeOfLand"})) {}
  const IGridTileProperties* Kind(const std::string& key) const { return list.GetGridTileProperties(key); }
};

// Stands for a placed building with a boost of 20 percent, level 3 and no accessory. Handing it to
// Initialize instead of null turns a preview into a placed building and makes the boosted mark
// possible.
struct BoostedImageData final : IBuildingImageData {
  // The method has the same name as its return type, so the type is written with its namespace. In
  // the body the plain name still finds the enum, because a name before :: is not looked up among
  // functions.
  isle::BuildingState BuildingState() const override { return BuildingState::Normal; }
  std::int32_t Level() const override { return 3; }
  float ClampedBoostPercentage() const override { return 0.2f; }
  std::int32_t AccessoryIndex() const override { return -1; }
  // Placed mirrored; a picture never mirrors.
  bool IsFlipped() const override { return true; }
};

// The picture's own rect holds root, and root holds the building root where the parts go. The
// pointers are plain references into the object tree; this struct destroys nothing, so a test that
// needs the objects gone destroys them itself.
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

class BuildingImageTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, which is why the renderer can be
  // handed to the sprite library here. English is fixed first because some tests compare written
  // texts such as "Level 3".
  BuildingImageTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    engine::SpriteLibrary::SetRenderer(renderer.get());
    materials->Initialize();
  }
  ~BuildingImageTest() override {
    // This body runs before the members are destroyed, so the library lets go of the renderer
    // while it still exists.
    engine::SpriteLibrary::SetRenderer(nullptr);
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  std::unique_ptr<MaterialAssetCollection> materials = MaterialAssetCollection::Load();
  Catalogue catalogue;
};

TEST_F(BuildingImageTest, AFreePictureTakesItsFittedSize) {
  // The rows cover a sprite too wide for the limit, one that fits, the same one with growing
  // allowed, and no limit at all, written as -1. The height follows the width: a sprite of 400 by
  // 50 held to 200 is 25 high, and one of 100 by 50 grown to 200 is 100 high.
  const struct {
    float limit;
    bool upscale;
    float spriteWidth;
    float width;
  } cases[] = {{200, false, 400, 200}, {200, false, 100, 100}, {200, true, 100, 200}, {-1, false, 400, 400}};
  for (const auto& c : cases) {
    Picture picture(c.spriteWidth, 50);
    ImageObjects objects(c.limit, c.upscale);
    objects.image->Initialize(catalogue.Kind("house"), nullptr, picture.definition.get(), MaterialType::None);
    EXPECT_FLOAT_EQ(objects.image->preferredWidth(), c.width) << c.limit << " " << c.spriteWidth;
    EXPECT_FLOAT_EQ(objects.image->preferredHeight(), 50 * c.width / c.spriteWidth);
    // No layout group stands above this picture, so the two layout calls give its own rect the
    // fitted width. The next test shows the opposite case.
    objects.image->SetLayoutHorizontal();
    objects.image->SetLayoutVertical();
    EXPECT_FLOAT_EQ(objects.own->rect().width, c.width);
  }
  // A limit handed to Initialize wins over the template's.
  Picture picture(400, 50);
  // The template sets no limit here, so a width of 100 can only come from the argument.
  ImageObjects objects(-1, false);
  objects.image->Initialize(catalogue.Kind("house"), nullptr, picture.definition.get(), MaterialType::None, 100.0f);
  EXPECT_FLOAT_EQ(objects.image->preferredWidth(), 100);
}

// Under a layout group the picture's own rect belongs to the group and keeps 300 by 100. Only root
// is fitted inside it: the sprite of 200 by 200 may grow by 1.5 across but must halve to fit the
// height, and the smaller factor wins, giving 100 by 100.
TEST_F(BuildingImageTest, ABuildingFitsTheBoxItIsGivenKeepingItsProportions) {
  Picture picture(200, 200);
  auto* group = engine::GameObject::Create("Group");
  group->AddComponent<engine::RectTransform>();
  group->AddComponent<engine::HorizontalLayoutGroup>();
  ImageObjects objects(-1, false);
  objects.own->transform()->SetParent(group->transform(), false);
  // A layout group above sets the box; here it is set by hand.
  objects.image->Initialize(catalogue.Kind("villa"), nullptr, picture.definition.get(), MaterialType::None);
  objects.own->SetSizeDelta({300, 100});
  objects.image->SetLayoutHorizontal();
  objects.image->SetLayoutVertical();
  EXPECT_FLOAT_EQ(objects.own->rect().width, 300);
  EXPECT_FLOAT_EQ(objects.root->rect().width, 100);
  EXPECT_FLOAT_EQ(objects.root->rect().height, 100);
  // The definition has no further parts, so the one child is the main part, and it has to fill
  // root.
  ASSERT_EQ(objects.image->ChildImages().size(), 1u);
  EXPECT_FLOAT_EQ(objects.image->ChildImages().front()->gameObject()->GetComponent<engine::RectTransform>()->rect().width,
                  100);
  // A building with a sidewalk stands 5 units up, unscaled; one without stays on the ground.
  EXPECT_FLOAT_EQ(objects.buildingRoot->anchoredPosition().y, 5);
  // The same image is bound again without being emptied in between, so this also shows that the
  // villa's lift does not stay behind for the house.
  objects.image->Initialize(catalogue.Kind("house"), nullptr, picture.definition.get(), MaterialType::None);
  objects.image->SetLayoutVertical();
  EXPECT_FLOAT_EQ(objects.buildingRoot->anchoredPosition().y, 0);
  // With neither properties nor a picture, Initialize leaves the image as if nothing had been
  // bound: no parts, no preferred width, not initialized.
  objects.image->Initialize(nullptr, nullptr, MaterialType::None);
  EXPECT_TRUE(objects.image->ChildImages().empty());
  EXPECT_FALSE(objects.image->IsInitialized());
  EXPECT_EQ(objects.image->preferredWidth(), 0);
}

TEST_F(BuildingImageTest, PartsAreAnchoredInTheMainBoxAndNeverMirrored) {
  // The main part is 4 by 8 with its pivot at the middle of the bottom, so its box runs from -2 to
  // 2 across and from 0 to 8 up. The further part at -1, 2 therefore lies at (-1 + 2) / 4 = 0.25
  // across and 2 / 8 = 0.25 up.
  Picture picture(4, 8, {{-1, 2, 0}});
  ImageObjects objects(-1, false);
  const BoostedImageData mirrored;
  objects.image->Initialize(catalogue.Kind("house"), &mirrored, picture.definition.get(), MaterialType::None);
  ASSERT_EQ(objects.image->ChildImages().size(), 2u);
  // Starts outside the range of anchors, so the checks after the loop fail if no further part is
  // found.
  engine::Vector2 childAnchor{-1, -1};
  for (BuildingImageChild* child : objects.image->ChildImages()) {
    auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), rect->anchorMax());
    // The main part is anchored at its own pivot, 0.5 across, which is how the other part is told
    // apart without relying on the order of the list.
    if (rect->anchorMin().x != 0.5f) childAnchor = rect->anchorMin();
    EXPECT_GT(child->transform()->localScale().x, 0);
    // The sprite's pivot, normalised.
    EXPECT_FLOAT_EQ(rect->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(rect->pivot().y, 0);
  }
  EXPECT_FLOAT_EQ(childAnchor.x, 0.25f);
  EXPECT_FLOAT_EQ(childAnchor.y, 0.25f);
}

// A picture with every decoration whose showing depends on the building.
struct Decorated {
  Decorated() {
    // Replaces the fields ImageObjects set, now with decorations. The braces are evaluated from
    // left to right, so the list has the order written here, and the assignments inside it keep a
    // pointer to the decorations whose contents are checked later.
    objects.image->SetTemplateFields(-1, false, objects.root, objects.buildingRoot,
                                     {Add<BuildingImageGoldIcon>("Gold"), Add<BuildingImageBoostIcon>("Boost"),
                                      Add<BuildingImageRays>("Rays"), boosted = Add<BuildingImageBoostedIcon>("Boosted"),
                                      Add<BuildingImageBuildingTypeIcon>("Type Icon"), size = Add<BuildingImageSizeText>("Size"),
                                      name = Add<BuildingImageNameText>("Name"), rarity = Add<BuildingImageRarityText>("Rarity"),
                                      level = Add<BuildingImageLevelText>("Level"), stoeps = Add<BuildingImageStoeps>("Stoeps"),
                                      Add<BuildingImageSurfaceIcon>("Surface Icon"), shadow = Add<BuildingImageShadow>("Shadow")});
  }

  template <class T>
  T* Add(const char* name) {
    auto* object = engine::GameObject::Create(name, objects.root->transform());
    object->AddComponent<engine::RectTransform>();
    auto* component = object->AddComponent<T>();
    // An image goes on a child object, so the icon can be hidden while its component's object
    // stays on; the boosted mark needs that. A text goes on the component's object. Sidewalk and
    // rays get neither.
    if constexpr (std::is_base_of_v<BuildingImageImageComponent, T>) {
      auto* imageObject = engine::GameObject::Create("Image", object->transform());
      imageObject->AddComponent<engine::RectTransform>();
      component->SetImage(imageObject->AddComponent<engine::Image>());
    } else if constexpr (std::is_base_of_v<BuildingImageTextComponent, T>) {
      component->SetText(object->AddComponent<LumoText>());
    }
    return component;
  }

  // The names of the decorations shown, with the boosted icon's own image.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (BuildingImageComponent* component : objects.image->Components()) {
      if (component->gameObject()->activeSelf()) shown.push_back(component->gameObject()->name());
    }
    // The boosted mark's component stays on when there is no boost and hides just its icon, so its
    // own object would count as shown. As the object is active here, its name is in the list and
    // the search always finds it.
    if (boosted->gameObject()->activeSelf() && !boosted->Image()->gameObject()->activeSelf()) {
      shown.erase(std::find(shown.begin(), shown.end(), "Boosted"));
    }
    return shown;
  }

  ImageObjects objects{-1, false};
  BuildingImageBoostedIcon* boosted = nullptr;
  BuildingImageSizeText* size = nullptr;
  BuildingImageNameText* name = nullptr;
  BuildingImageRarityText* rarity = nullptr;
  BuildingImageLevelText* level = nullptr;
  BuildingImageStoeps* stoeps = nullptr;
  BuildingImageShadow* shadow = nullptr;
};

TEST_F(BuildingImageTest, DecorationsFollowWhatTheBuildingIs) {
  Picture picture(200, 100);
  const BoostedImageData boostedData;
  using Names = std::vector<std::string>;
  // These show for each building in the table whatever its rarity, kind or boost; the rows name
  // only what comes on top.
  const Names always = {"Size", "Name", "Rarity", "Level", "Stoeps", "Surface Icon", "Shadow"};
  const auto with = [&always](Names names) {
    names.insert(names.end(), always.begin(), always.end());
    return names;
  };
  const struct {
    const char* kind;
    const IBuildingImageData* data;
    Names shown;
  } cases[] = {
      // A rare landmark: gold, the landmark's boost and its rays; a landmark shows no people, jobs or happiness.
      {"tower", nullptr, with({"Gold", "Boost", "Rays"})},
      // A legendary building never shows that it is boosted; a common one does.
      {"villa", &boostedData, with({"Type Icon"})},
      {"house", &boostedData, with({"Boosted", "Type Icon"})},
      {"house", nullptr, with({"Type Icon"})},
      {"park", nullptr, with({"Gold", "Type Icon"})},
  };
  for (const auto& c : cases) {
    // A fresh set of decorations for each row, so nothing switched by the row before can influence
    // the result.
    Decorated decorated;
    decorated.objects.image->Initialize(catalogue.Kind(c.kind), c.data, picture.definition.get(), MaterialType::UI_Clip);
    Names shown = decorated.Shown();
    Names expected = c.shown;
    // Both lists are sorted because only which decorations show matters here, not their order.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << c.kind;
    // Every decoration goes when the picture is emptied.
    decorated.objects.image->Deinitialize();
    EXPECT_TRUE(decorated.Shown().empty()) << c.kind;
  }
}

TEST_F(BuildingImageTest, TextsAndPlacesOfTheDecorations) {
  // The picture has no width limit, so it is 200 wide, and the expected places below are worked
  // out from that width.
  Picture picture(200, 100);
  Decorated decorated;
  const BoostedImageData data;
  decorated.objects.image->Initialize(catalogue.Kind("villa"), &data, picture.definition.get(), MaterialType::UI_Clip);
  EXPECT_EQ(decorated.size->Text()->text(), "3x2");
  EXPECT_EQ(decorated.rarity->Text()->text(), "Legendary");
  EXPECT_EQ(decorated.level->Text()->text(), "Level 3");
  // The shadow reaches past the building on both sides and sits a little up.
  auto* shadowRect = decorated.shadow->Image()->rectTransform();
  // The factors count per 100 units of picture width. At 200 the shadow gains twice WidthFactor on
  // each side, and its lift is 2 * OffsetFactor * 0.5, which is OffsetFactor itself.
  EXPECT_FLOAT_EQ(shadowRect->rect().width, 200 + 2 * 200 / 100.0f * BuildingImageShadow::WidthFactor);
  EXPECT_FLOAT_EQ(shadowRect->anchoredPosition().y, 200 / 100.0f * BuildingImageShadow::OffsetFactor * 0.5f);
  // The sidewalk rings the building's 3 x 2 tiles; its scale makes the building's width the picture's.
  EXPECT_FALSE(decorated.stoeps->StoepViews().empty());
  auto* stoepsRect = decorated.stoeps->gameObject()->GetComponent<engine::RectTransform>();
  // Three tiles of 100 make the unscaled building 300 wide, so showing it at 200 is a scale of two
  // thirds, and 50 units up become about 33.3.
  EXPECT_FLOAT_EQ(stoepsRect->anchoredPosition().y, 200 / (100.0f * 3) * 50);
  for (StoepUIView* view : decorated.stoeps->StoepViews()) EXPECT_TRUE(static_cast<bool>(view->Image()->sprite()));
  // A house without a sidewalk has no tiles; a greyed picture greys its parts and what its decorations draw.
  decorated.objects.image->Initialize(catalogue.Kind("house"), &data, picture.definition.get(),
                                      MaterialType::UI_ClipGreyscale);
  EXPECT_TRUE(decorated.stoeps->StoepViews().empty());
  // The same material object is expected on the part, the shadow and the text, so one lookup
  // serves the three comparisons.
  const auto grey = MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale)->Material();
  EXPECT_EQ(decorated.objects.image->ChildImages().front()->Image()->material(), grey);
  EXPECT_EQ(decorated.shadow->Image()->material(), grey);
  EXPECT_EQ(decorated.size->Text()->material(), grey);
}

// Each switch stands for one rarity, state or kind, and the kind is matched whole.
TEST_F(BuildingImageTest, EverySwitchIsOnForItsOwnRarityStateOrKindAlone) {
  Picture picture(100, 100);
  const BoostedImageData placed;
  ImageObjects objects(-1, false);
  const auto add = [&objects](const char* name) {
    auto* object = engine::GameObject::Create(name, objects.root->transform());
    object->AddComponent<engine::RectTransform>();
    return object;
  };
  auto* rare = add("Rare")->AddComponent<BuildingImageBuildingRarityComponent>();
  rare->SetRarity(BuildingRarity::Rare);
  auto* preview = add("Preview")->AddComponent<BuildingImageBuildingStateComponent>();
  preview->SetState(BuildingState::Preview);
  auto* normal = add("Normal")->AddComponent<BuildingImageBuildingStateComponent>();
  normal->SetState(BuildingState::Normal);
  auto* landmark = add("Landmark")->AddComponent<BuildingImageBuildingTypeComponent>();
  landmark->SetType(BuildingType::Landmark);
  auto* residential = add("Residential")->AddComponent<BuildingImageBuildingTypeComponent>();
  residential->SetType(BuildingType::Residential);
  // The order of this list is the order of the names in the table below, since the result is
  // compared without sorting. A new switch has to stand at the same place in both.
  objects.image->SetTemplateFields(-1, false, objects.root, objects.buildingRoot,
                                   {rare, preview, normal, landmark, residential});
  using Names = std::vector<std::string>;
  const struct {
    const char* kind;
    const IBuildingImageData* data;
    Names shown;
  } cases[] = {
      // Without image data the picture is a preview, as its parts are drawn.
      {"house", nullptr, {"Preview", "Residential"}},
      {"house", &placed, {"Normal", "Residential"}},
      {"tower", nullptr, {"Rare", "Preview", "Landmark"}},
      {"park", &placed, {"Rare", "Normal"}},
      // A legendary building is not rare.
      {"villa", nullptr, {"Preview", "Residential"}},
  };
  for (const auto& c : cases) {
    objects.image->Initialize(catalogue.Kind(c.kind), c.data, picture.definition.get(), MaterialType::UI_Clip);
    Names shown;
    for (BuildingImageComponent* component : objects.image->Components()) {
      if (component->gameObject()->activeSelf()) shown.push_back(component->gameObject()->name());
    }
    // The park shows neither kind switch, because it is a community building and switches exist
    // here only for landmarks and residential buildings.
    EXPECT_EQ(shown, c.shown) << c.kind;
  }
}

// A decoration that draws into an image of its own object, under the picture's root.
template <class T>
T* OwnImageDecoration(ImageObjects& objects, const char* name) {
  // Unlike in Decorated, the image sits on the component's own object, so hiding the icon shows
  // directly in that object's active flag.
  auto* object = engine::GameObject::Create(name, objects.root->transform());
  object->AddComponent<engine::RectTransform>();
  auto* component = object->AddComponent<T>();
  component->SetImage(object->AddComponent<engine::Image>());
  return component;
}

// What a building mainly gives: people for homes, jobs for shops, happiness for community buildings
// and decorations; a landmark gives none of them.
TEST_F(BuildingImageTest, TheKindsIconShowsWhatTheBuildingMainlyGives) {
  // The shared catalogue lacks some of these kinds, so the test brings its own. The sections
  // differ in kind alone, which leaves nothing else that could change the icon.
  const testing::TextCatalogue kinds(BuildingSection("home", "residential") + BuildingSection("shop", "commercial") +
                                     BuildingSection("hall", "community") + BuildingSection("bench", "decoration") +
                                     BuildingSection("beacon", "landmark"));
  Picture picture(100, 100);
  ImageObjects objects(-1, false);
  auto* typeIcon = OwnImageDecoration<BuildingImageBuildingTypeIcon>(objects, "Type Icon");
  engine::GameObject* iconObject = typeIcon->gameObject();
  objects.image->SetTemplateFields(-1, false, objects.root, objects.buildingRoot, {typeIcon});
  const struct {
    const char* kind;
    const char* icon;  // none: hidden
  } cases[] = {{"home", "properties/People"},
               {"shop", "properties/Employees"},
               {"hall", "properties/Happiness"},
               {"bench", "properties/Happiness"},
               {"beacon", nullptr}};
  // One picture serves all the rows. The landmark comes last, after four rows with an icon, so it
  // also shows that an icon already on is switched off again.
  for (const auto& c : cases) {
    objects.image->Initialize(kinds.list.GetGridTileProperties(c.kind), nullptr, picture.definition.get(),
                              MaterialType::UI_Clip);
    EXPECT_EQ(iconObject->activeSelf(), c.icon != nullptr) << c.kind;
    if (c.icon != nullptr) {
      EXPECT_EQ(typeIcon->Image()->sprite().name(), c.icon) << c.kind;
    }
  }
}

// The ground's icon names one kind of ground; a building for several kinds shows none. The frame
// takes a rare building's rarity and a common one's ground, picture and all.
TEST_F(BuildingImageTest, TheGroundsIconAndTheFrameFollowTheBuildingsGroundAndRarity) {
  const std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles = FrameStyleSettingsAssetCollection::Load();
  frameStyles->Initialize();
  Picture picture(100, 100);
  ImageObjects objects(-1, false);
  auto* surfaceIcon = OwnImageDecoration<BuildingImageSurfaceIcon>(objects, "Surface Icon");
  engine::GameObject* iconObject = surfaceIcon->gameObject();
  auto* frameObject = engine::GameObject::Create("Frame", objects.root->transform());
  frameObject->AddComponent<engine::RectTransform>();
  auto* frameImage = frameObject->AddComponent<engine::Image>();
  auto* frame = frameObject->AddComponent<BuildingImageFrame>();
  frame->SetFrameImage(frameImage);
  // The frame gets an image but no frame view, so the test reads its style from the sprite's name
  // alone.
  objects.image->SetTemplateFields(-1, false, objects.root, objects.buildingRoot, {surfaceIcon, frame});
  // Rarity goes before ground in the frame but not in the icon: the tower keeps the grass icon
  // while its frame is the one for rare buildings. The cottage stands between rows with an icon,
  // so the icon has to go off and come back on.
  const struct {
    const char* kind;
    const char* icon;  // none: hidden
    const char* frame;
  } cases[] = {
      {"house", "surface_icons/Grass", "ui/frames/Surface_Grass"},
      {"pier", "surface_icons/Water", "ui/frames/Surface_Water"},
      {"cottage", nullptr, "ui/frames/Surface_Any"},
      {"tower", "surface_icons/Grass", "ui/frames/Rarity_Rare"},
      {"villa", "surface_icons/Grass", "ui/frames/Rarity_Legendary"},
  };
  for (const auto& c : cases) {
    objects.image->Initialize(catalogue.Kind(c.kind), nullptr, picture.definition.get(), MaterialType::UI_Clip);
    EXPECT_EQ(iconObject->activeSelf(), c.icon != nullptr) << c.kind;
    if (c.icon != nullptr) {
      EXPECT_EQ(surfaceIcon->Image()->sprite().name(), c.icon) << c.kind;
    }
    EXPECT_EQ(frameImage->sprite().name(), c.frame) << c.kind;
    // The frame belongs to the card around the picture: emptying the picture leaves it styled.
    objects.image->Deinitialize();
    EXPECT_TRUE(frameObject->activeSelf()) << c.kind;
    EXPECT_EQ(frameImage->sprite().name(), c.frame) << c.kind;
    // Emptying clears the ground icon's sprite as well as the picture, whereas the frame checked
    // above keeps its own.
    EXPECT_FALSE(static_cast<bool>(surfaceIcon->Image()->sprite())) << c.kind;
  }
}

TEST_F(BuildingImageTest, WhatIsNotABuildingHidesTheBuildingsDecorations) {
  Picture picture(100, 100);
  Decorated decorated;
  // A road has grid properties but is no building. It still has a footprint, a level text and a
  // shadow, and its picture is still drawn as one part; name, rarity, sidewalk and ground icon go.
  // The names are compared in the order of the decoration list.
  decorated.objects.image->Initialize(&catalogue.list.RoadProperties(), nullptr, picture.definition.get(),
                                      MaterialType::UI_Clip);
  EXPECT_EQ(decorated.Shown(), (std::vector<std::string>{"Size", "Level", "Shadow"}));
  EXPECT_EQ(decorated.objects.image->ChildImages().size(), 1u);
}

// The scene's global pools of picture parts and sidewalk tiles, under one object.
struct GlobalPools {
  engine::GameObject* scene;
  BuildingImageChildObjectPool* images;
  StoepUIViewObjectPool* stoepViews;
};

// Each pool needs its template before it can make instances. The second of the three pools is left
// null because these tests ask for picture parts and sidewalk tiles only. Destroying the returned
// scene object takes the pools with it.
GlobalPools MakeGlobalPools() {
  engine::GameObject* scene = engine::GameObject::Create("Global Pools");
  auto* images = engine::GameObject::Create("Images", scene->transform())->AddComponent<BuildingImageChildObjectPool>();
  images->SetTemplate(BuildingImageChild::Template());
  auto* stoepViews = engine::GameObject::Create("Stoeps", scene->transform())->AddComponent<StoepUIViewObjectPool>();
  stoepViews->SetTemplate(StoepUIView::Template());
  scene->AddComponent<GlobalObjectPools>()->SetPools(images, nullptr, stoepViews);
  return {scene, images, stoepViews};
}

TEST_F(BuildingImageTest, ARecycledPictureReusesThePooledPartsAndSidewalkTiles) {
  const auto [scene, images, stoepViews] = MakeGlobalPools();
  Picture picture(200, 100, {{10, 20, 0}});
  Decorated decorated;
  BuildingImage& image = *decorated.objects.image;

  image.Initialize(catalogue.Kind("villa"), nullptr, picture.definition.get(), MaterialType::UI_Clip);
  // A copy is kept, because the image's own list changes with the next Initialize.
  const std::vector<BuildingImageChild*> parts = image.ChildImages();
  const std::size_t tiles = decorated.stoeps->StoepViews().size();
  ASSERT_EQ(parts.size(), 2u);
  ASSERT_GT(tiles, 0u);
  EXPECT_EQ(images->ActiveInstances(), 2);
  EXPECT_EQ(stoepViews->ActiveInstances(), static_cast<int>(tiles));
  // The parts stand under the building root while in use.
  for (BuildingImageChild* part : parts) EXPECT_EQ(part->transform()->parent(), decorated.objects.buildingRoot->transform());

  // Binding again has to give the old parts back before taking new ones. The same two objects then
  // return and the counts stay level; taking first would leave the pool with other parts in use.
  image.Initialize(catalogue.Kind("villa"), nullptr, picture.definition.get(), MaterialType::UI_Clip);
  std::vector<BuildingImageChild*> again = image.ChildImages();
  std::vector<BuildingImageChild*> first = parts;
  // The pool may hand the parts out in another order, so the pointers are sorted before they are
  // compared.
  std::sort(again.begin(), again.end());
  std::sort(first.begin(), first.end());
  EXPECT_EQ(again, first);
  EXPECT_EQ(images->ActiveInstances(), 2);
  EXPECT_EQ(stoepViews->ActiveInstances(), static_cast<int>(tiles));

  image.Deinitialize();
  EXPECT_EQ(images->ActiveInstances(), 0);
  EXPECT_EQ(stoepViews->ActiveInstances(), 0);
  // A returned part moves back under its pool and loses its sprite, so it holds on to nothing of
  // the building it showed.
  EXPECT_EQ(parts.front()->transform()->parent(), images->transform());
  EXPECT_FALSE(static_cast<bool>(parts.front()->Image()->sprite()));
  engine::Destroy(scene);
  loop.Step(0.01);
}

// A card closed with its popup takes its picture's parts with it; had they gone back to the pools
// they would have been told of the destruction all the same and drawn nothing on the next card.
TEST_F(BuildingImageTest, ThePartsOfADestroyedPictureAreNotHandedOutAgain) {
  const auto [scene, images, stoepViews] = MakeGlobalPools();
  Picture picture(200, 100, {{10, 20, 0}});

  auto closed = std::make_unique<Decorated>();
  closed->objects.image->Initialize(catalogue.Kind("villa"), nullptr, picture.definition.get(), MaterialType::UI_Clip);
  ASSERT_EQ(closed->objects.image->ChildImages().size(), 2u);
  ASSERT_FALSE(closed->stoeps->StoepViews().empty());
  // The picture is destroyed while still bound, without Deinitialize, as happens when a whole card
  // goes. The loop's step lets the destruction run its course; after it the pointers in closed
  // lead nowhere, so the holder is dropped unread.
  engine::Destroy(closed->objects.image->gameObject());
  loop.Step(0.01);
  closed.reset();
  // The destroyed parts no longer count as in use, although they were not returned for another
  // picture.
  EXPECT_EQ(images->ActiveInstances(), 0);
  EXPECT_EQ(stoepViews->ActiveInstances(), 0);

  Decorated next;
  next.objects.image->Initialize(catalogue.Kind("villa"), nullptr, picture.definition.get(), MaterialType::UI_Clip);
  // The step comes before the checks so that a part still marked for destruction would be gone or
  // disabled by the time it is looked at.
  loop.Step(0.01);
  ASSERT_EQ(next.objects.image->ChildImages().size(), 2u);
  for (BuildingImageChild* part : next.objects.image->ChildImages()) {
    EXPECT_TRUE(part->Image()->isActiveAndEnabled()) << part->name();
    EXPECT_TRUE(static_cast<bool>(part->Image()->sprite())) << part->name();
  }
  ASSERT_FALSE(next.stoeps->StoepViews().empty());
  for (StoepUIView* tile : next.stoeps->StoepViews()) EXPECT_TRUE(tile->Image()->isActiveAndEnabled()) << tile->name();
  // The picture goes before the pools, so its parts and tiles are still known to a living pool
  // when they are destroyed.
  engine::Destroy(next.objects.image->gameObject());
  engine::Destroy(scene);
  loop.Step(0.01);
}

}  // namespace
}  // namespace isle
