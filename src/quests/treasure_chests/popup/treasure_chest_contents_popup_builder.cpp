/*
 * Builds the whole object tree of the chest contents popup in code and hands it to the popup
 * manager as a template. BuildContentsPopup reads the layout numbers, has the window built, and
 * then puts the chest's frame on one side and a column with the landmark banner above the reward
 * grid on the other. Every component gets its objects through SetParts, and the popup gets its own
 * last, when everything they point to exists. Reward frames are not made here: the popup receives
 * a template that builds one whenever its pool runs short. The pictures set here are starting
 * looks, to be replaced by those of the chest, building or currency shown.
 */
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup_builder.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons_templates.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Decoration;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Seconds a frame's picture takes to shrink away or grow back.
constexpr float SwapTweenSeconds = 0.3f;

// The labels made here all go through this helper, so they share the centring and the last two
// settings, and differ only in style and size.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

// A frame picture that takes the look of what it shows.
TreasureChestContentsFrame Frame(RectTransform* rect, const char* picture) {
  // The picture is a stretched child while the frame view sits on the rect itself. Callers call
  // this before they add other children, which makes the picture the first child, under the
  // content. It takes no raycasts, so it cannot catch a tap meant for a button in the frame.
  TreasureChestContentsFrame frame;
  frame.frameImage = Picture(Stretched("Frame", rect), picture);
  frame.frameImage->SetRaycastTarget(false);
  frame.frameView = rect->gameObject()->AddComponent<FrameView>();
  return frame;
}

// Shrinks the content away after it was shown for a while and grows the next one in its place.
SwappingContent* Swapping(engine::GameObject* holder, engine::Transform* content, float shownSeconds) {
  // Each tween gets a child object of its own with its own Tweener and track, so the two can be
  // played separately. Depth stays at scale 1; only width and height change.
  const auto scale = [&](const char* name, float from, float to, float delay) {
    engine::GameObject* object = engine::GameObject::Create(name, holder->transform());
    auto* tweener = object->AddComponent<Tweener>();
    auto* track = object->AddComponent<TransformScaleTweenerTrack>();
    track->SetComponent(content);
    track->SetFromAndToScale({from, from, 1}, {to, to, 1});
    track->SetDelay(delay);
    track->SetDuration(SwapTweenSeconds);
    tweener->AddTrack(track);
    return tweener;
  };
  // The time the content stays in view is the delay of the shrinking tween, so the growing one
  // needs none. With 2.2 seconds shown, the content is gone 2.2 + 0.3 = 2.5 seconds after the
  // tween starts.
  Tweener* away = scale("Swap Out", 1, 0, shownSeconds);
  Tweener* back = scale("Swap In", 0, 1, 0);
  auto* swapping = holder->AddComponent<SwappingContent>();
  swapping->Configure(away, back);
  return swapping;
}

// A currency frame's content: the icon with the currency's name under it.
CurrencyView* BuildFrameCurrency(RectTransform* frame, float imageSize, Vector2 nameSize, float nameBottom) {
  // Icon and name hang under one stretched root, so the whole currency content is switched on or
  // off through a single object. An icon of 130 has its centre 16 + 65 = 81 below the top edge,
  // which leaves 16 free above it.
  RectTransform* root = Stretched("Currency", frame);
  engine::Image* icon = Decoration(Placed("Icon", root, {0.5f, 1}, {imageSize, imageSize}, {0, -16 - imageSize / 2}),
                                   "currencies/Cash_default");
  LumoText* name = Text(Placed("Name", root, {0.5f, 0}, nameSize, {0, nameBottom}), TextStyleType::Default_BlueDark,
                        FontSize::Size24);
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* nameView = root->gameObject()->AddComponent<CurrencyNameView>();
  // The form of the name follows the amount the view is given, so whoever fills the frame chooses
  // singular or plural through that amount.
  nameView->Configure(name, CurrencyNameView::PluralHandling::BasedOnValue);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({iconView, nameView});
  return view;
}

// Builds one pooled frame with both kinds of content in it, the building and the currency. A frame
// that comes back from the pool may next stand for the other kind, so it only has to switch
// between the two groups of objects instead of building anything.
TreasureChestContentsItemFrameView* BuildItem(engine::Transform* parent, Vector2 cell, float imageSize, Vector2 bannerSize,
                                              float shownSeconds) {
  RectTransform* frame = RectTransform::Create("Item Frame", parent);
  frame->SetSizeDelta(cell);
  Sized(frame, cell.x, cell.y);
  TreasureChestContentsItemFrameView::Parts parts;
  parts.frame = Frame(frame, "ui/frames/Currency_Generic");
  const Vector2 imageOffset{0, -12 - imageSize / 2};
  RectTransform* buildingRect = Placed("Building", frame, {0.5f, 1}, {imageSize, imageSize}, imageOffset);
  parts.buildingImage = BuildingImageTemplates::BuildCardImage(buildingRect, {});
  // Only the picture is scaled. The name label and the chance ribbon are siblings of it and keep
  // their size during a swap.
  parts.swappingContent = Swapping(frame->gameObject(), buildingRect->transform(), shownSeconds);
  const Vector2 nameSize{cell.x - 12, 42};
  // Counted from the bottom edge: a gap of 8, the chance ribbon, then half the label's height, as
  // the position is that of its centre. A ribbon of 44 and a label of 42 give 8 + 44 + 21 = 73.
  const float nameBottom = 8 + bannerSize.y + nameSize.y / 2;
  parts.buildingName =
      Text(Placed("Name", frame, {0.5f, 0}, nameSize, {0, nameBottom}), TextStyleType::Default_BlueDark, FontSize::Size24);
  parts.buildingObjects = {parts.buildingImage->gameObject(), parts.buildingName->gameObject()};
  parts.currencyView = BuildFrameCurrency(frame, imageSize, nameSize, nameBottom);
  parts.currencyObjects = {parts.currencyView->gameObject()};
  RectTransform* banner = Placed("Chance", frame, {0.5f, 0}, bannerSize, {0, 8 + bannerSize.y / 2});
  Picture(banner, "ui/badges/ribbon")->SetRaycastTarget(false);
  parts.chanceBannerRoot = banner->gameObject();
  parts.chanceBannerText = Text(Stretched("Text", banner, {16, 16, 4, 6}), TextStyleType::Default_White, FontSize::Size24);
  auto* view = frame->gameObject()->AddComponent<TreasureChestContentsItemFrameView>();
  view->SetParts(std::move(parts));
  return view;
}

// Fills a banner that is already placed. Its size is read from sizeDelta, so the caller must have
// given it a fixed size before this call.
TreasureChestContentsBannerFrameView* BuildBanner(RectTransform* banner, int slots, float shownSeconds) {
  const Vector2 size = banner->sizeDelta();
  TreasureChestContentsBannerFrameView::Parts parts;
  parts.root = banner->gameObject();
  parts.frame = Frame(banner, "ui/frames/Rarity_Legendary");
  // The slots share the width left by a margin of 8 on either side. A banner of 640 with two slots
  // gives (640 - 16) / 2 = 312 for each, with centres at 8 + 156 = 164 and 8 + 468 = 476.
  const float slotWidth = (size.x - 16) / static_cast<float>(slots);
  const float picture = size.y - 20;
  // With 2.2 seconds shown, the first slot waits 2.2 seconds before it shrinks and the second 2.2
  // + 1.1 = 3.3. Here the slot itself is scaled, so picture and name go and come back together.
  for (int i = 0; i < slots; ++i) {
    RectTransform* slot = Placed("Slot", banner, {0, 0.5f}, {slotWidth, size.y}, {8 + slotWidth * (i + 0.5f), 0});
    RectTransform* pictureRect = Placed("Landmark", slot, {0, 0.5f}, {picture, picture}, {picture / 2 + 4, 0});
    TreasureChestContentsBannerFrameView::BuildingData data;
    data.building = BuildingImageTemplates::BuildCardImage(pictureRect, {});
    RectTransform* nameRect = Stretched("Landmark Name", slot, {picture + 8, 8, 10, 10});
    data.name = Text(nameRect, TextStyleType::Default_White, FontSize::Size30);
    // Picture and name are mirrored both, as they lie side by side in the slot: mirroring one
    // alone would lay it over the other.
    pictureRect->gameObject()->AddComponent<CultureMirroredRect>();
    nameRect->gameObject()->AddComponent<CultureMirroredRect>();
    // The slots take turns, so the banner always shows one landmark standing still.
    data.swappingContent = Swapping(slot->gameObject(), slot->transform(), shownSeconds + i * shownSeconds / 2);
    parts.buildings.push_back(data);
  }
  auto* view = banner->gameObject()->AddComponent<TreasureChestContentsBannerFrameView>();
  view->SetParts(std::move(parts));
  // The banner starts hidden and appears when its view is initialized with landmarks, so a chest
  // without a guaranteed one leaves no gap above its rewards.
  banner->gameObject()->SetActive(false);
  return view;
}

Popup* BuildContentsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(TreasureChestContentsPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1080, 640});
  const float chestWidth = layout.Number("chest", "width", 330);
  const float iconSize = layout.Number("chest", "iconSize", 200);
  TreasureChestButtonsLook buttonsLook;
  buttonsLook.buttonSize = layout.Size("chest", "buttonSize", {270, 78});
  buttonsLook.buttonSpacing = layout.Number("chest", "buttonSpacing", 14);
  const Vector2 cell = layout.Size("items", "cellSize", {200, 220});
  const Vector2 spacing = layout.Size("items", "spacing", {18, 18});
  // The cast drops any fraction, so a column count of 3.9 in the layout would give 3.
  const int columns = static_cast<int>(layout.Number("items", "columns", 3));
  const float itemsTop = layout.Number("items", "top", 110);
  const float imageSize = layout.Number("items", "imageSize", 130);
  const Vector2 chanceSize = layout.Size("items", "bannerSize", {170, 44});
  const float shownSeconds = layout.Number("items", "shownSeconds", 2.2f);
  const Vector2 bannerSize = layout.Size("banner", "size", {640, 150});
  const int bannerSlots = static_cast<int>(layout.Number("banner", "slots", 2));

  // Filled by the callback below, which BuildWindow has to run before it returns: the local is
  // captured by reference and used at the end of this function.
  TreasureChestContentsPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "TreasureChestContentsPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TreasureChestContentsPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("chests"));
  TreasureChestContentsPopup::Parts parts;
  parts.popupWindow = w.popupWindow;

  // The chest's frame on the left: its picture, its name and its ways of paying.
  RectTransform* chest = Placed("Chest Frame", w.window, {0, 0.5f}, {chestWidth, windowSize.y - 120},
                                {30 + chestWidth / 2, -30});
  TreasureChestContentsChestFrameView::Parts chestParts;
  chestParts.frame = Frame(chest, "ui/frames/Currency_WoodenChest");
  chestParts.icon = Decoration(Placed("Icon", chest, {0.5f, 1}, {iconSize, iconSize}, {0, -16 - iconSize / 2}),
                               "currencies/WoodenTreasureChest_default");
  // The name hangs from the icon's size: with an icon of 200 its centre is 246 below the top and
  // its height 50, so it begins at 221, just under the icon's lower edge at 216.
  chestParts.titleText = Text(Placed("Name", chest, {0.5f, 1}, {chestWidth - 24, 50}, {0, -iconSize - 46}),
                              TextStyleType::Default_White, FontSize::Size36);
  RectTransform* buttons = Stretched("Buttons", chest, {0, 0, 0, 20});
  // Both ways of paying, keys and video, are built for every popup. The chest shown later decides
  // which of them is active.
  chestParts.treasureChestButtons = BuildTreasureChestButtons(*buttons, buttonsLook);
  // The chest stands on the side where reading starts, its rewards after it.
  chest->gameObject()->AddComponent<CultureMirroredRect>();
  auto* chestFrame = chest->gameObject()->AddComponent<TreasureChestContentsChestFrameView>();
  chestFrame->SetParts(chestParts);
  parts.chestFrameView = chestFrame;

  // The rewards on the right, under the landmark banner when there is one: an inactive banner leaves
  // its room to them.
  const float itemsLeft = 30 + chestWidth + 30;
  // With a window of 1080 by 640 and a chest frame of 330, the rewards begin at 390 and get 1080 -
  // 390 - 30 = 660, enough for three cells of 200 with two gaps of 18, which take 636.
  const float itemsWidth = windowSize.x - itemsLeft - 30;
  const float columnHeight = windowSize.y - itemsTop - 26;
  RectTransform* column = Placed("Rewards", w.window, {0, 1}, {itemsWidth, columnHeight},
                                 {itemsLeft + itemsWidth / 2, -itemsTop - columnHeight / 2});
  column->gameObject()->AddComponent<CultureMirroredRect>();
  auto* stack = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  stack->SetChildAlignment(engine::TextAnchor::UpperCenter);
  stack->SetSpacing(spacing.y);
  // Control and expansion are all off, so the banner and the grid keep the sizes given to them
  // below and the group only stacks them.
  stack->SetChildControlWidth(false);
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandWidth(false);
  stack->SetChildForceExpandHeight(false);
  // The banner must be added before the grid, because the column stacks its children in order.
  RectTransform* banner = Placed("Landmark Banner", column, {0.5f, 1}, bannerSize);
  Sized(banner, bannerSize.x, bannerSize.y);
  parts.bannerFrameView = BuildBanner(banner, bannerSlots, shownSeconds);

  // The grid's height is fixed at two rows whatever the chest holds: 2 * 220 + 18 = 458. With
  // three columns that is room for six frames.
  const float gridHeight = 2 * cell.y + spacing.y;
  RectTransform* grid = Placed("Items", column, {0.5f, 1}, {itemsWidth, gridHeight});
  Sized(grid, itemsWidth, gridHeight);
  auto* group = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  group->SetCellSize(cell);
  group->SetSpacing(spacing);
  group->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(columns);
  group->SetChildAlignment(engine::TextAnchor::UpperCenter);
  parts.itemFrameViewParent = grid;
  // The numbers are captured by value because the popup calls this builder after the present
  // function has returned, when references to its locals would dangle.
  parts.itemFrameViewPrefab = ObjectTemplate<TreasureChestContentsItemFrameView>(
      "Item Frame", [cell, imageSize, chanceSize, shownSeconds](engine::Transform* at) {
        return BuildItem(at, cell, imageSize, chanceSize, shownSeconds);
      });
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The template is registered under the type name of the request, which is how a request finds its
// popup. The lambda holds a share of the style, so the style lives as long as the template does.
PopupManagerView::PopupTemplate TreasureChestContentsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(TreasureChestContentsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildContentsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
