/*
 * Builds the object tree of the popup and wires it to the views that later fill it. The template
 * at the bottom is the way in: it reads the layout numbers, builds the window with its timer,
 * themed background and scroll list, and hands the popup a function that makes one pack item on
 * demand. Each item in turn gives its grid a function that makes one card. Nothing here knows a
 * pack's contents; every builder ends by passing pointers to the finished parts to a view through
 * SetParts, so a part must exist before that call.
 */
#include "src/popups/building_packs_popup/building_packs_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/fluttering_images.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/gui/images/tiled_image.h"
#include "src/popups/building_packs_popup/building_packs_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
}

// One reading of the layout, taken per popup build and copied into the item function, so the
// window and the items made later agree on their measures.
struct Numbers {
  Vector2 windowSize;
  float timerTop;
  float listTop;
  float listBottom;
  float headerHeight;
  float footerHeight;
  Vector2 buttonSize;
  Vector2 badgeSize;
  float patternAlpha;
  float patternSeconds;
  BuildingPackGridLayout::Settings grid;
};

Numbers Read() {
  const LayoutNumbers layout = LayoutNumbers::Load(BuildingPacksPopupLayoutPath);
  Numbers n;
  n.windowSize = layout.Size("window", "size", {1000, 660});
  n.timerTop = layout.Number("window", "timerTop", 92);
  n.listTop = layout.Number("window", "listTop", 130);
  n.listBottom = layout.Number("window", "listBottom", 30);
  n.headerHeight = layout.Number("item", "headerHeight", 110);
  n.footerHeight = layout.Number("item", "footerHeight", 140);
  n.buttonSize = layout.Size("item", "buttonSize", {300, 100});
  n.badgeSize = layout.Size("item", "badgeSize", {110, 60});
  n.patternAlpha = layout.Number("window", "patternAlpha", 0.25f);
  n.patternSeconds = layout.Number("window", "patternSeconds", 6);
  // The number is cut, not rounded, on its way to an integer: 5.9 gives 5 columns.
  n.grid.columns = static_cast<int>(layout.Number("grid", "columns", 5));
  n.grid.cellSize = layout.Size("grid", "cellSize", {130, 180});
  n.grid.spacing = layout.Size("grid", "spacing", {12, 12});
  n.grid.maxScaleFactor = layout.Number("grid", "maxScaleFactor", 1.5f);
  n.grid.small.size = layout.Size("grid", "smallCells", {1, 1});
  n.grid.medium.size = layout.Size("grid", "mediumCells", {2, 1});
  n.grid.large.size = layout.Size("grid", "largeCells", {2, 2});
  return n;
}

// A reward card with what a legendary building adds to it: boost symbols drifting behind the
// picture, the ultra-rare label under the header and the landmark's boost at the foot.
RewardView* BuildCard(RectTransform& parent) {
  RewardView* card = reward_view_builders::BuildRewardView(*parent.transform());
  auto* root = card->gameObject()->GetComponent<RectTransform>();
  const Vector2 size = RewardElement::ElementSize();

  // Behind the picture, in front of the frame: the theme's colours, then the boost symbols.
  RectTransform* backgroundRect = popup_layout::TopLeft("Background", root, 14, 62, size.x - 28, size.y - 76);
  // A new child is added last and would be drawn over the card, so it is moved to place 1, just
  // above child 0. The order matters: the effect then goes to place 2, on top of this one. A
  // change to the children BuildRewardView makes can upset both numbers.
  backgroundRect->transform()->SetSiblingIndex(1);
  popup_layout::Decoration(backgroundRect, "ui/panels/white");
  auto* background = backgroundRect->gameObject()->AddComponent<UIGradient>();
  // Same rectangle as the background, so the symbols are cut off exactly at the coloured area. It
  // starts 62 down and is 76 shorter than the card, which leaves 14 at the foot, like the 14 at
  // each side.
  RectTransform* effectRect = popup_layout::TopLeft("Boost Effect", root, 14, 62, size.x - 28, size.y - 76);
  effectRect->transform()->SetSiblingIndex(2);
  // The symbols start and leave beyond the area's edges.
  effectRect->gameObject()->AddComponent<engine::RectMask2D>();
  auto* effect = effectRect->gameObject()->AddComponent<FlutteringImageSystem>();
  // Makes one symbol under the transform it is given. It captures nothing, so the effect can keep
  // it and call it after this function has returned.
  const auto symbol = [](engine::Transform* at) -> FlutteringImage* {
    RectTransform* rect = RectTransform::Create("Boost Symbol", at);
    rect->SetSizeDelta({34, 34});
    auto* image = popup_layout::Decoration(rect, "properties/BoostPercentage");
    image->SetColor({1, 1, 1, 0.55f});
    auto* flutter = rect->gameObject()->AddComponent<ScaleFlutteringImage>();
    flutter->Configure(image);
    return flutter;
  };
  effect->Configure({FlutteringImageSystem::Direction::Up, 40, 0.3f, 0.8f}, symbol, symbol);

  // The label and the boost share one parent so that both can be shown together, while the boost
  // row can still be switched off alone, as for a legendary decoration that has no boost.
  RectTransform* group = popup_layout::TopLeft("Landmark Group", root, 0, 0, size.x, size.y);
  RectTransform* labelRect = popup_layout::TopLeft("Ultra Rare", group, 20, 66, size.x - 40, 32);
  Text(labelRect, TextStyleType::Gradient_UltraRareWhitePurple, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("ultra_rare"));
  RectTransform* boostRoot = popup_layout::TopLeft("Boost", group, 30, 232, size.x - 60, 46);
  popup_layout::Decoration(popup_layout::TopLeft("Icon", boostRoot, 0, 2, 42, 42), "properties/BoostPercentage");
  // The icon ends at 42 and the text starts at 46. Its width is the row's size.x - 60 less those
  // 46, so it ends flush with the row.
  LumoText* boost = Text(popup_layout::TopLeft("Value", boostRoot, 46, 0, size.x - 106, 46),
                         TextStyleType::Gradient_UltraRareWhitePurple, FontSize::Size36);
  // Cards start out plain; the view turns the group on when the building calls for it.
  group->gameObject()->SetActive(false);

  // The whole card takes the tap; only building cards keep it on.
  RectTransform* buttonRect = Stretched("Button", root);
  LumoButtonLook look;
  look.style = ButtonStyleType::None;
  look.uninteractableStyle = ButtonStyleType::None;
  LumoButton* button = BuildLumoButton(*buttonRect, look, std::nullopt);
  // Alpha 0 hides the frame but leaves the Image on the button, so the card beneath shows through.
  // The check covers a button that carries no Image of its own.
  if (auto* frame = buttonRect->gameObject()->GetComponent<engine::Image>()) frame->SetColor({1, 1, 1, 0});

  // The view sits on the card's own object, so whoever holds the RewardView can reach it with
  // GetComponent.
  auto* view = card->gameObject()->AddComponent<BuildingPackElementView>();
  // The raw pointer is enough here: the button is a child of the card that carries the view, so
  // the two go away together.
  button->onClick.Add([view] { view->OnClicked(); });
  // Only building cards are lowered, so the building's picture is the one that moves.
  RectTransform* picture = card->BuildingPictureBox();
  // Designated initialisers have to follow the order in which Parts declares its fields, so a new
  // one must be added at its declared place.
  view->SetParts({.background = background,
                  .button = button,
                  .landmarkGroup = group->gameObject(),
                  .boostRoot = boostRoot->gameObject(),
                  .boostText = boost,
                  .boostEffect = effect,
                  .picture = picture,
                  .pictureDrop = 30});
  return card;
}

// Builds one pack's item with an empty grid between header and footer. Its first height is
// therefore just those two, 110 + 140 = 250 with the numbers in Read(); the layout element goes
// into Parts along with both heights, so the view has what it needs to make room for the cards.
BuildingPackInfoItemView* BuildInfoItem(RectTransform& parent, const Numbers& n) {
  RectTransform* root = RectTransform::Create("Building Pack", &parent);
  root->SetSizeDelta({n.windowSize.x - 60, n.headerHeight + n.footerHeight});
  auto* layoutElement = root->gameObject()->AddComponent<engine::LayoutElement>();
  layoutElement->SetPreferredHeight(n.headerHeight + n.footerHeight);

  // The sale's art fills the band behind the title and is clipped to it, whatever its proportions.
  RectTransform* bannerRect = Placed("Banner", root, {0.5f, 1}, {n.windowSize.x - 120, n.headerHeight - 10},
                                     {0, -n.headerHeight / 2});
  Picture(bannerRect, "ui/panels/cream")->SetRaycastTarget(false);
  bannerRect->gameObject()->AddComponent<engine::RectMask2D>();
  RectTransform* artRect = Placed("Art", bannerRect, {0.5f, 0.5f}, bannerRect->sizeDelta());
  engine::Image* banner = Picture(artRect, "ui/panels/cream");
  banner->SetRaycastTarget(false);
  // Switching off the band hides the art under it as well, but the art's own active flag stays on
  // until the view changes it.
  bannerRect->gameObject()->SetActive(false);

  // The title reaches from 8 to 64 below the top and the subtitle from 68 to 104, so both fit a
  // header of 110. A smaller headerHeight would push the subtitle into the grid.
  LumoText* title = Text(Placed("Title", root, {0.5f, 1}, {n.windowSize.x - 200, 56}, {0, -36}),
                         TextStyleType::Default_BlueDark, FontSize::Size50);
  LumoText* subtitle = Text(Placed("Subtitle", root, {0.5f, 1}, {n.windowSize.x - 200, 36}, {0, -86}),
                            TextStyleType::Default_BlueDark, FontSize::Size30);
  subtitle->SetLocalizedString(Localization::Key("building_packs_sale_subtitle"));

  // The size of 10 by 10 is only a start, as the grid has no cards yet. The position is that of
  // the pivot, so it is set again once the pivot is at the top centre: now the grid's upper edge,
  // not its middle, lies at the header's foot, and the grid grows downwards only.
  RectTransform* gridRect = Placed("Grid", root, {0.5f, 1}, {10, 10}, {0, -n.headerHeight});
  gridRect->SetPivot({0.5f, 1});
  gridRect->SetAnchoredPosition({0, -n.headerHeight});
  auto* grid = gridRect->gameObject()->AddComponent<BuildingPackGridLayout>();
  grid->Configure(gridRect, BuildCard, n.grid);

  // This is the place for an empty grid, 110 + 70 = 180 below the top. The rect is handed over in
  // Parts because the button has to move down once cards take up room.
  RectTransform* buttonRect = Placed("Buy", root, {0.5f, 1}, n.buttonSize, {0, -n.headerHeight - n.footerHeight / 2});
  IAPSaleButton* buy = BuildIAPSaleButton(*buttonRect, PurchaseButtonLook::Load());

  // The buy button shows the percentage on its own corner; the pack's badge names the sale beside the title.
  RectTransform* badge = Placed("Sale Badge", root, {1, 1}, n.badgeSize, {-n.badgeSize.x / 2 - 50, -36});
  Picture(badge, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = popup_layout::StyledText(Stretched("Text", badge, {8, 8, 4, 4}), TextStyleType::Default_White,
                                                 FontSize::Size30, engine::TextAnchor::MiddleCenter, true,
                                                 FontSize::Size20);
  badgeText->SetLocalizedString(Localization::Key("sale"));
  badge->gameObject()->SetActive(false);

  // Anchored to the foot, so it follows the lower edge when the item grows.
  RectTransform* divider = Placed("Divider", root, {0.5f, 0}, {n.windowSize.x - 160, 6}, {0, 6});
  Picture(divider, "ui/panels/inset")->SetRaycastTarget(false);

  auto* item = root->gameObject()->AddComponent<BuildingPackInfoItemView>();
  BuildingPackInfoItemView::Parts parts;
  parts.root = root;
  parts.titleText = title;
  parts.subtitleText = subtitle;
  parts.gridLayout = grid;
  parts.gridRect = gridRect;
  parts.banner = banner;
  parts.bannerBand = bannerRect;
  parts.divider = divider->gameObject();
  parts.saleButton = buy;
  parts.buttonRect = buttonRect;
  parts.saleBadgeRoot = badge->gameObject();
  parts.saleBadgeText = badgeText;
  parts.layoutElement = layoutElement;
  parts.headerHeight = n.headerHeight;
  parts.footerHeight = n.footerHeight;
  item->SetParts(parts);
  return item;
}

// Needs a style that is not null, since it is dereferenced at once.
Popup* BuildBuildingPacksPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const Numbers n = Read();
  BuildingPacksPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "BuildingPacksPopup", parent, *shared, shared, n.windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<BuildingPacksPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("building_packs_title"));

  // Centred 92 below the top and 40 high, the row ends at 112, clear of the list that starts at
  // 130.
  RectTransform* timerRect = Placed("Sale Timer", w.window, {0.5f, 1}, {n.windowSize.x - 300, 40}, {20, -n.timerTop});
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {36, 36}, {18, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = popup_layout::StyledText(Stretched("Time Left", timerRect, {44, 0, 0, 0}),
                                                 TextStyleType::Default_BlueDark, FontSize::Size30,
                                                 engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeFormatTimerView>();
  timer->SetTimerLabel(timerText);

  // A window 660 high leaves the list 660 - 130 - 30 = 500, so a pack with several rows of cards
  // has to scroll.
  RectTransform* viewport = Stretched("Packs", w.window, {24, 24, n.listTop, n.listBottom});
  // The theme's gradient under its pattern, drifting one tile to the side and over again.
  RectTransform* backgroundRect = Stretched("Background", viewport);
  auto* background = backgroundRect->gameObject()->AddComponent<BackgroundGradient>();
  background->SetRaycastTarget(false);
  RectTransform* patternRect = Placed("Pattern", backgroundRect, {0.5f, 0.5f}, {10, 10});
  auto* patternImage = patternRect->gameObject()->AddComponent<TiledImage>();
  patternImage->SetType(engine::Image::Type::Tiled);
  patternImage->SetColor({1, 1, 1, n.patternAlpha});
  patternImage->SetRaycastTarget(false);
  auto* tweener = patternRect->gameObject()->AddComponent<Tweener>();
  // Only the duration is set here. The distance depends on the tile, so the track is passed to
  // ScrollingBackground together with the image.
  auto* slide = patternRect->gameObject()->AddComponent<AnchoredPositionXTweenerTrack>();
  slide->SetComponent(patternRect);
  slide->SetDuration(n.patternSeconds);
  tweener->AddTrack(slide);
  tweener->SetLoop(true);
  tweener->SetPlayOnStart(true);
  auto* pattern = patternRect->gameObject()->AddComponent<ScrollingBackground>();
  pattern->Configure(patternRect, patternImage, slide);
  popup_layout::ScrollListLook look;
  look.spacing = 8;
  look.catchDrags = true;
  const popup_layout::ScrollList list = popup_layout::BuildScrollList(*viewport, "Items", look);

  BuildingPacksPopup::Parts parts;
  parts.scrollRect = list.scroll;
  parts.itemParent = list.content;
  // The numbers are captured by value because the popup calls this long after the local n is gone.
  parts.itemTemplate = [n](RectTransform& at) { return BuildInfoItem(at, n); };
  parts.saleTimerRoot = timerRect->gameObject();
  parts.saleTimer = timer;
  parts.background = background;
  parts.pattern = pattern;
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The lambda shares ownership of the style, so it lives as long as the template does. The layout
// file, in contrast, is read again at each build.
PopupManagerView::PopupTemplate BuildingPacksPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(BuildingPacksPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildBuildingPacksPopup(parent, style); }};
}

}  // namespace isle::popup_builders
