/*
 * Fills and builds one reward card. BuildRewardView creates the objects and hands them over
 * through SetParts; after that Show picks the Initialize overload for the element's kind, and that
 * overload writes to the shared frame, picture, caption and amount. A card can be filled again
 * with another kind, so each overload also undoes what a different kind may have left: the
 * building box, the zoom, a hidden text. Parts are checked for null before use, so a template may
 * leave some out. Only Show records the element that Element() returns; calling an Initialize
 * overload directly does not change it.
 */
#include "src/economy/currencies/popup/reward_view.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/road_agents/road_agent_asset_settings.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/services/localization/localization.h"

namespace isle {

// The element keeps plain pointers to the walker and to its look, so both must outlive the element
// and any card showing it. Without a list, or when Find returns null, walkerLook is null and the
// card falls back to an empty picture and caption.
RewardElement RewardElement::Walker(const WalkerProperties& walker, const RoadAgentAssetSettingsList* looks) {
  RewardElement element;
  element.kind = Kind::Walker;
  element.walker = &walker;
  element.walkerLook = looks != nullptr ? looks->Find(walker.BaseKey()) : nullptr;
  return element;
}

namespace {

constexpr std::string_view RoadNameKeyPrefix = "road_type_";

// Only cash and gold have a frame of their own; other currency types share the generic one. The
// results are string literals, so the pointer stays valid for as long as the program runs.
const char* CurrencyFrame(CurrencyType type) {
  switch (type) {
    case CurrencyType::Cash: return "ui/frames/Currency_Cash";
    case CurrencyType::Gold: return "ui/frames/Currency_Gold";
    default: return "ui/frames/Currency_Generic";
  }
}

// No value hides the text object, while a present value switches it on again even when its text is
// empty. Callers rely on that difference: a road hides its amount, but a currency needs the object
// active for another component to write to.
void ShowText(LumoText* text, const std::optional<LocalizedString>& value) {
  if (text == nullptr) return;
  text->gameObject()->SetActive(value.has_value());
  if (value) text->SetLocalizedString(*value);
}

}  // namespace

void RewardView::SetPictureZoom(float zoom) {
  if (_parts.picture != nullptr) _parts.picture->transform()->SetLocalScale({zoom, zoom, 1});
}

void RewardView::SetFrame(const char* picture) {
  if (_parts.frameImage != nullptr) _parts.frameImage->SetSprite(engine::SpriteLibrary::Load(picture));
}

// Maps one running index onto three lists by taking off the sizes of the lists already passed.
// With 2 buildings and 1 road, index 3 is no building, 3 - 2 = 1 is past the only road, and 3 - 2
// - 1 = 0 picks the first currency. The unsigned subtractions cannot wrap, because each is reached
// only when the place lies at or beyond the lists before it. Negative indexes are turned away
// before the cast, which would make them huge.
bool RewardView::Initialize(const Reward& reward, std::int32_t index) {
  if (index < 0) return false;
  const auto place = static_cast<std::size_t>(index);
  const std::size_t buildings = reward.Buildings().size();
  const std::size_t roads = reward.Roads().size();
  if (place < buildings) {
    // A null building entry also returns false before anything on the card is touched.
    if (reward.Buildings()[place] == nullptr) return false;
    Initialize(*reward.Buildings()[place], 1);
  } else if (place - buildings < roads) {
    Initialize(reward.Roads()[place - buildings]);
  } else if (place - buildings - roads < reward.Currencies().KeyCount()) {
    Initialize(reward.Currencies().GetCurrencyAt(place - buildings - roads));
  } else {
    return false;
  }
  return true;
}

void RewardView::Initialize(const BuildingReward& building, std::int32_t amount) {
  Initialize(building.BuildingProperties(), &building.BuildingImageData(), amount);
}

// Switches between two pictures that share one spot, so exactly one of them is active. The
// building image is deinitialized before its box is hidden. A card without a building image
// returns at once and keeps using the flat picture for buildings too.
void RewardView::ShowBuildingPicture(bool building) {
  if (_parts.buildingImage == nullptr) return;
  if (!building) _parts.buildingImage->Deinitialize();
  if (_parts.buildingBox != nullptr) _parts.buildingBox->gameObject()->SetActive(building);
  if (_parts.picture != nullptr) _parts.picture->gameObject()->SetActive(!building);
}

void RewardView::Initialize(const isle::Currency& currency) {
  ShowBuildingPicture(false);
  SetPictureZoom(1);
  SetFrame(CurrencyFrame(currency.ToCurrencyType()));
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(currency.ToCurrencyType(), false);
  // Both texts are switched on and cleared before the currency view runs, because its name and
  // amount components write to these same objects. A road or a single building shown earlier has
  // left the amount hidden, and done after the view this step would wipe what it wrote.
  ShowText(_parts.caption, Localization::LiteralEmpty());
  ShowText(_parts.amountText, Localization::LiteralEmpty());
  // The currency view names the currency, draws its icon and writes its amount.
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(currency);
}

void RewardView::Initialize(RoadType roadType) {
  ShowBuildingPicture(false);
  SetPictureZoom(1);
  SetFrame("ui/frames/Surface_Any");
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(roadType, false);
  // The same ToString result names the sprite and the text key below, so changing the string of a
  // road type means renaming its icon and its localization key as well.
  if (_parts.picture != nullptr) _parts.picture->SetSprite(engine::SpriteLibrary::Load("road_icons/" + ToString(roadType)));
  // "road_type_Road", "road_type_River", ...
  const std::string nameKey = std::string(RoadNameKeyPrefix) + ToString(roadType);
  ShowText(_parts.caption, Localization::Key(nameKey));
  ShowText(_parts.amountText, std::nullopt);
}

// Has two ways to draw. With a building image, that component draws the variant in imageData and
// also styles the card, since the builder gave it the frame view and the frame image. Without one,
// the card chooses the frame itself and shows a flat sprite.
void RewardView::Initialize(const IBuildingProperties& building, const IBuildingImageData* imageData,
                            std::int32_t amount) {
  SetPictureZoom(1);
  if (_parts.buildingImage != nullptr) {
    // The picture's frame decoration styles the card: the building's rarity, or its ground.
    ShowBuildingPicture(true);
    _parts.buildingImage->Initialize(&building, imageData, MaterialType::UI_Clip);
  } else {
    // This path finds the sprite by prefab name alone, so the variant in imageData has no effect
    // on it.
    const FrameStyleType frame = BuildingFrameStyleType(building, false);
    // The joined string is a temporary that lives until the end of this statement, which covers
    // the whole SetFrame call; keeping the pointer for later would leave it dangling.
    SetFrame(("ui/frames/" + std::string(NameOf(frame))).c_str());
    if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(frame, false);
    if (_parts.picture != nullptr) {
      _parts.picture->SetSprite(engine::SpriteLibrary::Load("buildings/" + building.PrefabName()));
    }
  }
  ShowText(_parts.caption, building.LocalizedName());
  // A single building needs no count.
  ShowText(_parts.amountText, amount > 1 ? std::optional<LocalizedString>(Localization::Integer(amount, NumberFormatting::TimesX))
                                         : std::nullopt);
}

void RewardView::Initialize(const WalkerProperties& walker, const RoadAgentAssetSettings* look) {
  ShowBuildingPicture(false);
  // Walkers and boats keep to their ground, so the card takes that ground's frame.
  const FrameStyleType frame =
      walker.SurfaceType() == SurfaceType::Water ? FrameStyleType::Surface_Water : FrameStyleType::Surface_Grass;
  SetFrame(("ui/frames/" + std::string(NameOf(frame))).c_str());
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(frame, false);
  if (_parts.picture != nullptr) {
    // With no look, an empty sprite replaces the old one, so a reused card does not keep the
    // picture of its previous element.
    _parts.picture->SetSprite(look != nullptr ? engine::SpriteLibrary::Load(look->SouthEastSprite) : engine::Sprite());
  }
  // A walker's picture leaves room around the figure for its shadow and steps.
  SetPictureZoom(WalkerPictureZoom);
  ShowText(_parts.caption, look != nullptr ? look->LocalizedName() : Localization::LiteralEmpty());
  ShowText(_parts.amountText, std::nullopt);
}

// Copies the element first. The copy shares ownership of the BuildingReward, which keeps alive the
// image data whose address goes to the building picture. The building, walker and look are held as
// plain pointers and must outlive the showing.
void RewardView::Show(const RewardElement& element, bool isNew) {
  _element = element;
  _shown = true;
  switch (element.kind) {
    case RewardElement::Kind::Currency: Initialize(element.currency); break;
    case RewardElement::Kind::Road: Initialize(element.road); break;
    case RewardElement::Kind::Building:
      // The reward object is preferred because it carries the chosen accessory variant; a bare
      // building is drawn with null image data.
      if (element.buildingReward != nullptr) {
        Initialize(*element.buildingReward, element.amount);
      } else if (element.building != nullptr) {
        Initialize(*element.building, nullptr, element.amount);
      }
      break;
    case RewardElement::Kind::Walker:
      if (element.walker != nullptr) Initialize(*element.walker, element.walkerLook);
      break;
  }
  // The badge follows the isNew argument; the element's own isNew field is not read here.
  SetNew(isNew);
}

void RewardView::SetNew(bool isNew) {
  if (_parts.newBadgeRoot != nullptr) _parts.newBadgeRoot->SetActive(isNew);
}

// The building image lets go first, because clearing the element may release the last share of the
// reward that owns its image data. Frame and texts keep their last content until the next Show.
void RewardView::Deinitialize() {
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _shown = false;
  _element = {};
  SetNew(false);
}

namespace reward_view_builders {

namespace {

// Places a box by its top left corner, with x to the right and y downwards from the parent's top
// left. The y is negated because anchored positions grow upwards: (12, 12) becomes (12, -12). Both
// anchors are the same point, so the size delta is the box's actual size.
engine::RectTransform* Box(const char* name, engine::Transform* parent, float x, float y, float w, float h) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({w, h});
  return rect;
}

// A sliced picture stretches to fill its box, so only a simple one keeps its aspect. Raycasts are
// off so that the decoration does not catch input meant for what lies behind it.
engine::Image* Picture(engine::RectTransform* rect, const std::string& key, bool sliced) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
  image->SetPreserveAspect(!sliced);
  image->SetRaycastTarget(false);
  return image;
}

LumoText* Label(engine::RectTransform* rect, TextStyleType style, FontSize size) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

}  // namespace

// Lays out the card by fixed offsets within 210 by 290: the header takes y 12 to 62, the picture
// 72 to 222 and the amount 228 to 278. A change to ElementSize widens the parts, but their heights
// and vertical positions stay.
RewardView* BuildRewardView(engine::Transform& parent) {
  const engine::Vector2 size = RewardElement::ElementSize();
  engine::RectTransform* root = Box("Reward Card", &parent, 0, 0, size.x, size.y);
  engine::Image* frame = Picture(root, "ui/frames/Currency_Generic", true);

  engine::RectTransform* header = Box("Header", root->transform(), 12, 12, size.x - 24, 50);
  Picture(header, "ui/panels/white", true);
  auto* headerGradient = header->gameObject()->AddComponent<FrameGradient>();
  engine::RectTransform* captionRect = Box("Caption", header->transform(), 6, 4, size.x - 36, 42);
  LumoText* caption = Label(captionRect, TextStyleType::Default_White, FontSize::Size24);
  auto* frameView = root->gameObject()->AddComponent<FrameViewWithHeader>();
  frameView->Configure({headerGradient, nullptr, {caption}}, nullptr);

  engine::RectTransform* pictureRect = Box("Picture", root->transform(), 25, 72, size.x - 50, 150);
  // Centred, so that a zoomed picture grows around its middle.
  pictureRect->SetPivot({0.5f, 0.5f});
  // With the pivot moved to the middle, the position must name the middle too: x = 25 + 160 / 2 =
  // 105 and y = -(72 + 75) = -147. The box still covers x 25 to 185 and y 72 to 222, exactly like
  // the building box.
  pictureRect->SetAnchoredPosition({25 + (size.x - 50) / 2, -(72 + 75)});
  engine::Image* picture = Picture(pictureRect, "icons/info", false);
  engine::RectTransform* buildingRect = Box("Building Picture", root->transform(), 25, 72, size.x - 50, 150);
  // The header names the building and the card's frame shows its rarity or ground; a landmark
  // shines with its boost.
  BuildingImageCardCues cues;
  cues.landmarkRays = true;
  cues.landmarkBoostIcon = true;
  cues.frameView = frameView;
  cues.frameImage = frame;
  BuildingImage* buildingImage = BuildingImageTemplates::BuildCardImage(buildingRect, cues);
  // The box starts hidden to match the active flat picture; ShowBuildingPicture swaps the two
  // later.
  buildingRect->gameObject()->SetActive(false);
  engine::RectTransform* amountRect = Box("Amount", root->transform(), 10, 228, size.x - 20, 50);
  LumoText* amount = Label(amountRect, TextStyleType::Default_Black, FontSize::Size36);

  // The currency components get the same picture, amount and caption objects that the view holds
  // in its parts, so the view must prepare those before it initializes the currency view.
  auto* icon = root->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(picture, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = root->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* nameView = root->gameObject()->AddComponent<CurrencyNameView>();
  nameView->Configure(caption, CurrencyNameView::PluralHandling::BasedOnValue);
  auto* currencyView = root->gameObject()->AddComponent<CurrencyView>();
  currencyView->SetCurrencyComponents({icon, nameView, amountView});

  // The badge spans x 118 to 202 and y 64 to 112, over the picture's upper right corner and 8
  // short of the card's edge.
  engine::RectTransform* badge = Box("New Badge", root->transform(), size.x - 92, 64, 84, 48);
  Picture(badge, "ui/badges/new", false);
  LumoText* badgeText = Label(Box("Text", badge->transform(), 8, 6, 68, 36), TextStyleType::Default_White, FontSize::Size20);
  badgeText->SetLocalizedString(Localization::Key("new_badge"));
  badge->gameObject()->SetActive(false);

  auto* view = root->gameObject()->AddComponent<RewardView>();
  RewardView::Parts parts;
  parts.frameImage = frame;
  parts.frameView = frameView;
  parts.picture = picture;
  parts.buildingBox = buildingRect;
  parts.buildingImage = buildingImage;
  parts.caption = caption;
  parts.amountText = amount;
  parts.currencyView = currencyView;
  parts.newBadgeRoot = badge->gameObject();
  view->SetParts(parts);
  return view;
}

}  // namespace reward_view_builders
}  // namespace isle
