/*
 * Builds the warehouse popup's object tree in code and wires its taps. The template pairs the
 * popup's type name with a function that reads the sizes from the layout file, makes the window,
 * and then places the tabs, two card lists, the empty hint, the filter bar and the chests button.
 * Pointers to these are collected in a Parts struct and handed to the popup at the end; the cards
 * and the filter bar are put together the same way. Cards come from a function given to the list
 * and are not made with the window. Offsets count from an anchor to the part's centre, with y
 * pointing up, so a part below a top anchor has a negative y.
 */
#include "src/popups/building_warehouse_popup/building_warehouse_popup_builder.h"

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view_builder.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_parts.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size18);
}

// A picture that keeps its proportions inside a box of another shape and takes no raycasts, so
// that a tap on it reaches the button beneath.
engine::Image* Icon(RectTransform* rect, const std::string& key) {
  engine::Image* image = Picture(rect, key);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Without a label the button gets no words, as for an icon or a price. The look for the
// uninteractable state is None; callers that need one set it afterwards, as the filter bar does.
LumoButton* Button(RectTransform* rect, ButtonStyleType style, const std::optional<LocalizedString>& label,
                   FontSize size = FontSize::Size30) {
  LumoButtonLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {14, 8};
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, label);
}

// A part whose side matters: it stands mirrored in a language read from the right, so that the
// head and each card read from there.
RectTransform* Mirrored(RectTransform* rect) {
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

}  // namespace

namespace warehouse_parts {

// Lays a full-size tap area over a button. It is created after the button's own content, so it
// lies on top and receives the tap first.
engine::Button* Overlay(RectTransform* card, std::function<void()> onClicked) {
  RectTransform* rect = Stretched("Tap Area", card);
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  // Transparent, but needed: UI taps are found through a graphic, and an alpha of 0 does not stop
  // the image from being hit.
  image->SetColor({1, 1, 1, 0});
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  // The image cannot be seen, so there is nothing to tint when it is pressed.
  button->SetTransition(engine::Selectable::Transition::None);
  button->onClick.Add(std::move(onClicked));
  return button;
}

// Builds the parts a card has whatever its slot holds and returns pointers to them. Siblings made
// later are drawn over earlier ones, so the order of creation is also the order of layers. The
// unlock and unlocked buttons are left to the caller.
CardBody BuildCardBody(RectTransform* root, Vector2 size, const std::function<void()>& onItemClicked,
                       const std::function<void()>& onInfoClicked) {
  CardBody parts;

  // A stored building.
  RectTransform* frame = Stretched("Building Frame", root);
  Picture(frame, "ui/frames/Surface_Any")->SetRaycastTarget(false);
  parts.buildingFrameObject = frame->gameObject();
  // Leaves 12 units at each side: a card 215 wide gets a picture of 191.
  const float imageSize = size.x - 24;
  // Nothing else on the card tells the building's rarity or kind, so the picture does.
  BuildingImageCardCues cues;
  cues.sizeText = true;
  cues.typeIcon = true;
  cues.rarityText = true;
  cues.followsReadingDirection = true;
  // The offset puts the top of the picture 30 below the card's top. For a size of 191 the centre
  // is at -125.5 and the picture reaches from 30 to 221 below the edge.
  parts.buildingImage = BuildingImageTemplates::BuildCardImage(
      Placed("Building", frame, {0.5f, 1}, {imageSize, imageSize}, {0, -30 - imageSize / 2}), cues);
  // A layer of its own over the picture, so that the banner, amount, level and info button can be
  // switched off together through one object.
  RectTransform* bottom = Stretched("Image Bottom", root);
  parts.buildingImageBottomParent = bottom->gameObject();
  // The new banner at the corner where reading starts, the amount at the other.
  RectTransform* banner = Mirrored(Placed("New", bottom, {0, 1}, {92, 46}, {54, -28}));
  Icon(banner, "ui/badges/new");
  Text(Stretched("Text", banner, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size20,
       engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("new_badge"));
  parts.newBannerContainer = banner->gameObject();
  RectTransform* amount = Mirrored(Placed("Amount", bottom, {1, 1}, {70, 44}, {-44, -30}));
  Picture(amount, "ui/badges/text")->SetRaycastTarget(false);
  parts.amountText = Text(Stretched("Text", amount, {4, 4, 2, 2}), TextStyleType::Default_White, FontSize::Size24,
                          engine::TextAnchor::MiddleCenter);
  parts.amountRoot = amount->gameObject();
  // The balloon's lower edge meets the picture's: the centre is at -imageSize - 2 and half the
  // height is 28, which makes -imageSize - 30 for both. For 191 that is 221 below the top.
  RectTransform* level = Mirrored(Placed("Level", bottom, {0, 1}, {56, 56}, {40, -imageSize - 2}));
  auto* levelLabel = level->gameObject()->AddComponent<LevelLabelView>();
  levelLabel->Configure(Icon(level, "grid_tile_icons/BuildingLevelBalloon"),
                        Text(Stretched("Text", level, {6, 6, 6, 6}), TextStyleType::Default_White, FontSize::Size24,
                             engine::TextAnchor::MiddleCenter));
  parts.levelLabelView = levelLabel;
  // An empty rectangle over the whole card, with no graphic, handed out through
  // TutorialMaskTransform.
  parts.tutorialMaskTransform = Stretched("Tutorial Mask", root);

  // A slot without a building: empty, or the one for sale.
  RectTransform* slot = Stretched("Slot", root);
  Picture(slot, "ui/frames/Locked_Square")->SetRaycastTarget(false);
  // Both icons have the same place and size, so showing them together would draw one over the
  // other.
  engine::GameObject* add = Icon(Placed("Add", slot, {0.5f, 0.5f}, {90, 90}, {0, 50}), "icons/plus")->gameObject();
  engine::GameObject* insert = Icon(Placed("Insert", slot, {0.5f, 0.5f}, {90, 90}, {0, 50}), "icons/check")->gameObject();
  LumoText* slotText = Text(Placed("Text", slot, {0.5f, 0.5f}, {size.x - 24, 50}, {0, -20}), TextStyleType::Default_White,
                            FontSize::Size30, engine::TextAnchor::MiddleCenter);
  auto* slotView = slot->gameObject()->AddComponent<BuildingWarehouseItemSlotView>();
  slotView->Configure(add, insert, slotText);
  // A new card starts with the slot hidden and the building frame active, until one of the item
  // view's Initialize methods sets it up.
  slot->gameObject()->SetActive(false);
  parts.slotView = slotView;

  parts.buttonSize = {size.x - 30, 70};
  // Half the height is added so that the button's lower edge stands 20 above the card's. On a card
  // 215 wide the button is 185 by 70, centred at 55. Size and position are returned because the
  // caller puts its other buttons on the same spot.
  parts.buttonAt = {0, 20 + parts.buttonSize.y / 2};
  parts.placeRoot = Placed("Place", root, {0.5f, 0}, parts.buttonSize, parts.buttonAt);
  parts.placeButton =
      Button(parts.placeRoot, ButtonStyleType::RectangleLarge_Green, Localization::Key("WAREHOUSE_PLACE"));
  // Made after the place button, so that the tap area covers the button's label.
  parts.placeOverlay = Overlay(parts.placeRoot, onItemClicked);

  // An empty function means a card without an info button.
  if (onInfoClicked) {
    // Stands just above the place button: that one ends 20 + 70 = 90 above the card's lower edge,
    // while this one is centred at 124 and starts at 99. The tap area covers the place button
    // alone, so the info button gets its own taps.
    RectTransform* info = Mirrored(Placed("Info", bottom, {1, 0}, {50, 50}, {-34, 20 + parts.buttonSize.y + 34}));
    Button(info, ButtonStyleType::Misc_Info, std::nullopt)->onClick.Add(onInfoClicked);
  }
  return parts;
}

}  // namespace warehouse_parts

namespace {

// Builds a complete card around the shared body and adds the two buttons for slots without a
// building. The tap handlers capture the item as a plain pointer, which holds because the buttons
// sit below the object that carries it.
BuildingWarehouseItemView* BuildCard(engine::Transform& parent, Vector2 size) {
  using warehouse_parts::Overlay;
  RectTransform* root = RectTransform::Create("Card", &parent);
  root->SetSizeDelta(size);
  auto* item = root->gameObject()->AddComponent<BuildingWarehouseItemView>();
  const warehouse_parts::CardBody body = warehouse_parts::BuildCardBody(
      root, size, [item] { item->OnItemClicked(); }, [item] { item->OnBuildingInfoClicked(); });
  BuildingWarehouseItemView::Parts parts;
  parts.buildingImage = body.buildingImage;
  parts.buildingFrameObject = body.buildingFrameObject;
  parts.buildingImageBottomParent = body.buildingImageBottomParent;
  parts.newBannerContainer = body.newBannerContainer;
  parts.slotView = body.slotView;
  parts.levelLabelView = body.levelLabelView;
  parts.amountRoot = body.amountRoot;
  parts.amountText = body.amountText;
  parts.tutorialMaskTransform = body.tutorialMaskTransform;
  const Vector2 buttonSize = body.buttonSize;
  const Vector2 buttonAt = body.buttonAt;
  auto* placeView = body.placeRoot->gameObject()->AddComponent<BuildingWarehousePlaceButtonView>();
  placeView->Configure(body.placeButton);
  // The base part is set up separately: the root is what Show and Hide work on, and the overlay is
  // the button that takes the tap.
  placeView->ConfigureBase(body.placeRoot->gameObject(), body.placeOverlay);
  parts.placeButtonView = placeView;
  // Buy the slot.
  RectTransform* unlockRoot = Placed("Unlock", root, {0.5f, 0}, buttonSize, buttonAt);
  // The returned button is not kept. Its words are replaced by the price content, and taps arrive
  // through the overlay added below.
  Button(unlockRoot, ButtonStyleType::RectangleLarge_Green, std::nullopt);
  CurrencyView* price = BuildPriceContent(*unlockRoot, 44);
  // The price reads icon first from the right too.
  for (const char* part : {"Icon", "Amount"}) {
    // The children are looked up by name, so these names must match the ones BuildPriceContent
    // gives. A name that is not found is skipped and that part stays unmirrored.
    if (engine::Transform* rect = price->transform()->Find(part)) {
      Mirrored(rect->gameObject()->GetComponent<RectTransform>());
    }
  }
  auto* unlockView = unlockRoot->gameObject()->AddComponent<BuildingWarehouseUnlockButtonView>();
  unlockView->Configure(price);
  unlockView->ConfigureBase(unlockRoot->gameObject(), Overlay(unlockRoot, [item] { item->OnItemClicked(); }));
  parts.unlockButtonView = unlockView;
  // An empty slot takes no tap.
  RectTransform* unlockedRoot = Placed("Unlocked", root, {0.5f, 0}, buttonSize, buttonAt);
  auto* unlockedView = unlockedRoot->gameObject()->AddComponent<BuildingWarehouseUnlockedButtonView>();
  unlockedView->ConfigureBase(unlockedRoot->gameObject(), Overlay(unlockedRoot, [item] { item->OnItemClicked(); }));
  parts.unlockedButtonView = unlockedView;
  // SetParts copies the struct, so a field filled after this call would not reach the item.
  item->SetParts(parts);
  return item;
}

// Makes one scrolling row of cards, starting the given distance below the window's top and as high
// as a card.
BuildingWarehousePopupRecyclerLayout* BuildList(RectTransform* window, float top, Vector2 cardSize, float spacing) {
  RectTransform* viewport = reward_popup_builders::CardRowViewport(*window, top, cardSize.y);
  auto* list = viewport->gameObject()->AddComponent<BuildingWarehousePopupRecyclerLayout>();
  // A mouse wheel's step moves the row by a usable distance.
  viewport->gameObject()->AddComponent<ScrollSensitivity>();
  reward_popup_builders::ConfigureCardRow(*list, *viewport, spacing);
  list->SetContentAlignment(3);
  list->SetFollowsReadingDirection(true);
  // The size is captured by value because the list keeps this function and calls it after
  // BuildList has returned.
  list->SetPrefab([cardSize](engine::Transform& content) { return BuildCard(content, cardSize); });
  viewport->gameObject()->SetActive(true);
  return list;
}

// Makes a tweener that grows the object from its own size to 1.12 times that in 0.15 seconds. A
// button 150 wide reaches 168, 9 more at each side, which still fits the gap of 15 between the
// filter bar's buttons.
Tweener* ScaleTweener(engine::GameObject* object) {
  auto* tweener = object->AddComponent<Tweener>();
  auto* grow = object->AddComponent<TransformScaleTweenerTrack>();
  grow->SetComponent(object->transform());
  grow->SetFromAndToScale({1, 1, 1}, {1.12f, 1.12f, 1});
  grow->SetDuration(0.15f);
  tweener->AddTrack(grow);
  return tweener;
}

// A row that closes up around the options it hides.
RectTransform* OptionRow(const char* name, RectTransform* container, float top, float height, float spacing) {
  RectTransform* row = RectTransform::Create(name, container);
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  // The row is anchored to the container's upper edge and stretched across it with 20 units left
  // at both sides, so its vertical offsets count down from the top. A top of 18 and a height of 54
  // give a lower edge at -72 and an upper one at -18.
  row->SetOffsetMin({20, -top - height});
  row->SetOffsetMax({-20, -top});
  auto* layout = row->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  // With expansion off, spare width is left empty at both ends and not shared out, so the visible
  // options stay together in the middle.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return row;
}

// The size is set through Sized because the row's layout controls its children's width and height;
// a size given to the rectangle alone would be overwritten.
RectTransform* Option(const char* name, RectTransform* row, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, row);
  popup_layout::Sized(rect, size.x, size.y);
  return rect;
}

// Fills the panel with a row of building types and a row of surfaces. The rows take 18 to 72 and
// 86 to 154 from the top, which fits the default panel height of 180. Toggles of both kinds go
// into the same list, types first.
void BuildFilterPanel(RectTransform* container, BuildingWarehousePopupFilterView::Parts& parts) {
  const struct {
    BuildingType type;
    const char* key;
  } types[] = {{BuildingType::Residential, "building_type_residential"},
               {BuildingType::Commercial, "building_type_commercial"},
               {BuildingType::Community, "community"},
               {BuildingType::Decoration, "building_type_decoration"},
               {BuildingType::Landmark, "building_type_landmark"}};
  RectTransform* typeRow = OptionRow("Building Types", container, 18, 54, 8);
  for (const auto& t : types) {
    RectTransform* rect = Option("Type", typeRow, {150, 54});
    LumoButton* button = Button(rect, ButtonStyleType::RectangleSmall_White, Localization::Key(t.key), FontSize::Size20);
    auto* toggle = rect->gameObject()->AddComponent<BuildingTypeBuildingFilterToggleView>();
    toggle->SetBuildingType(t.type);
    toggle->SetLook(button, ButtonStyleType::RectangleSmall_Green, ButtonStyleType::RectangleSmall_White);
    // Captures the toggle pointer by value, as the loop's variable is gone when the tap comes. The
    // toggle sits on the same object as its button.
    button->onClick.Add([toggle] { toggle->OnClicked(); });
    parts.buildingFilterToggles.push_back(toggle);
  }
  const struct {
    SurfaceType type;
    const char* icon;
  } surfaces[] = {{SurfaceType::Grass, "surface_icons/Grass"}, {SurfaceType::Beach, "surface_icons/Beach"},
                  {SurfaceType::Water, "surface_icons/Water"}, {SurfaceType::Sand, "surface_icons/Sand"},
                  {SurfaceType::Rock, "surface_icons/Rock"},   {SurfaceType::Mud, "surface_icons/Mud"},
                  {SurfaceType::Snow, "surface_icons/Snow"}};
  // Seven options of 68 with six gaps of 8 need 524, which fits the 580 left in a panel of the
  // default width of 620.
  RectTransform* surfaceRow = OptionRow("Surfaces", container, 86, 68, 8);
  for (const auto& s : surfaces) {
    RectTransform* rect = Option("Surface", surfaceRow, {68, 68});
    LumoButton* button = Button(rect, ButtonStyleType::RectangleSmall_White, std::nullopt);
    // Lies over the button without taking raycasts, so the tap still reaches the button.
    Icon(Stretched("Icon", rect, {10, 10, 10, 12}), s.icon);
    auto* toggle = rect->gameObject()->AddComponent<SurfaceTypeBuildingFilterToggleView>();
    toggle->SetSurfaceType(s.type);
    toggle->SetLook(button, ButtonStyleType::RectangleSmall_Green, ButtonStyleType::RectangleSmall_White);
    button->onClick.Add([toggle] { toggle->OnClicked(); });
    parts.buildingFilterToggles.push_back(toggle);
  }
}

void BuildSortPanel(RectTransform* container, BuildingWarehousePopupFilterView::Parts& parts) {
  const struct {
    IBuildingFilter::SortingType type;
    const char* key;
  } sorts[] = {{IBuildingFilter::SortingType::BuildingType, "sort_building_type"},
               {IBuildingFilter::SortingType::SurfaceType, "sort_surface_type"},
               {IBuildingFilter::SortingType::Rarity, "sort_rarity"}};
  // The three buttons stand at -160, 0 and 160. At 150 wide they leave gaps of 10 and take 470 in
  // all. A further sorting would need another start value to keep the row centred.
  float x = -160;
  for (const auto& s : sorts) {
    RectTransform* rect = Mirrored(Placed("Sort", container, {0.5f, 1}, {150, 58}, {x, -60}));
    LumoButton* button = Button(rect, ButtonStyleType::RectangleSmall_White, Localization::Key(s.key), FontSize::Size24);
    auto* sort = rect->gameObject()->AddComponent<SortByBuildingFilterView>();
    sort->Configure(button, s.type);
    button->onClick.Add([sort] { sort->OnClick(); });
    parts.sortByBuildingFilter.push_back(sort);
    x += 160;
  }
}

// Builds the bar with its three buttons and the panel they open, and joins them in one view. Its
// handlers capture the view before it has its parts, which is fine for taps, as they come after
// the building is done.
BuildingWarehousePopupFilterView* BuildFilterBar(RectTransform* window, Vector2 barAt, Vector2 panelSize) {
  // The bar stands at the end of the head, its buttons in reading order.
  RectTransform* bar = Mirrored(Placed("Filter Bar", window, {1, 1}, {480, 64}, barAt));
  auto* view = bar->gameObject()->AddComponent<BuildingWarehousePopupFilterView>();
  BuildingWarehousePopupFilterView::Parts parts;
  // The bar is 480 wide, so buttons of 150 centred 75 from either end and in the middle take 0 to
  // 150, 165 to 315 and 330 to 480.
  RectTransform* filterRect = Mirrored(Placed("Filter", bar, {0, 0.5f}, {150, 60}, {75, 0}));
  parts.filterButton = Button(filterRect, ButtonStyleType::ViewOptions_Filter, Localization::Key("filter"), FontSize::Size24);
  // Replaces the None that Button sets, so that the button turns gray when it cannot be used.
  parts.filterButton->SetUninteractableStyle(ButtonStyleType::RectangleSmall_Gray);
  parts.filterButton->onClick.Add([view] { view->OnShowFilterClicked(); });
  parts.filterTweener = ScaleTweener(filterRect->gameObject());
  // Stands in the middle of the bar, where mirroring would not move it, so it needs none.
  RectTransform* sortRect = Placed("Sort", bar, {0.5f, 0.5f}, {150, 60}, {0, 0});
  parts.sortByButton = Button(sortRect, ButtonStyleType::ViewOptions_Sort, Localization::Key("sort_by"), FontSize::Size24);
  parts.sortByButton->SetUninteractableStyle(ButtonStyleType::RectangleSmall_Gray);
  parts.sortByButton->onClick.Add([view] { view->OnShowSortByClicked(); });
  parts.sortTweener = ScaleTweener(sortRect->gameObject());
  RectTransform* resetRect = Mirrored(Placed("Reset", bar, {1, 0.5f}, {150, 60}, {-75, 0}));
  parts.resetButton = Button(resetRect, ButtonStyleType::RectangleSmall_Red, Localization::Key("reset"), FontSize::Size24);
  parts.resetButton->SetUninteractableStyle(ButtonStyleType::RectangleSmall_Gray);
  parts.resetButton->onClick.Add([view] { view->OnResetAllClicked(); });

  // The panel opens under the bar, over the list.
  RectTransform* main = Mirrored(
      Placed("Panel", window, {1, 1}, panelSize, {barAt.x - panelSize.x / 2 + 240, barAt.y - 40 - panelSize.y / 2}));
  // Unlike the other pictures this one takes raycasts, so that a tap between the options does not
  // reach the cards behind the panel.
  Picture(main, "ui/tooltip")->SetRaycastTarget(true);
  RectTransform* filterPanel = Stretched("Filter Options", main);
  BuildFilterPanel(filterPanel, parts);
  // Fills the same area as the filter options, so the two containers are alternatives and are
  // handed to the view separately.
  RectTransform* sortPanel = Stretched("Sort Options", main);
  BuildSortPanel(sortPanel, parts);
  parts.mainContainer = main->gameObject();
  parts.filterContainer = filterPanel->gameObject();
  parts.sortByContainer = sortPanel->gameObject();
  main->gameObject()->SetActive(false);
  view->SetParts(parts);
  return view;
}

}  // namespace

namespace warehouse_parts {

// Makes the bar available outside this file, since BuildFilterBar has internal linkage.
BuildingWarehousePopupFilterView* FilterBar(RectTransform* window, Vector2 barAt, Vector2 panelSize) {
  return BuildFilterBar(window, barAt, panelSize);
}

void FitToScreenWidth(RectTransform* window, float width, float screenMargin) {
  window->gameObject()->AddComponent<BuildingWarehouseWindowWidth>()->Configure(window, width, screenMargin);
}

BuildingWarehousePopupTabController* Tabs(RectTransform* window, float top, Vector2 tabSize) {
  std::vector<BuildingWarehousePopupTabView*> tabs;
  const struct {
    BuildingWarehouseTab tab;
    const char* key;
  } tabKeys[] = {{BuildingWarehouseTab::Rewarded, "warehouse_tab_new"}, {BuildingWarehouseTab::Stored, "warehouse_tab_stored"}};
  // The tabs open the head where reading starts, the new buildings' first.
  RectTransform* tabRow =
      Mirrored(Placed("Tabs", window, {0, 1}, {2 * tabSize.x + 16, tabSize.y}, {60 + tabSize.x + 8, -top - tabSize.y / 2}));
  auto* controller = tabRow->gameObject()->AddComponent<BuildingWarehousePopupTabController>();
  // Centres the two tabs in the row: for a width of 210 they stand at -113 and 113, which leaves
  // the gap of 16 between them.
  float x = -(tabSize.x + 16) / 2;
  for (const auto& t : tabKeys) {
    RectTransform* rect = Mirrored(Placed("Tab", tabRow, {0.5f, 0.5f}, tabSize, {x, 0}));
    // The look is filled here and not through Button, which would set no style for the
    // uninteractable state.
    LumoButtonLook look;
    look.style = ButtonStyleType::RectangleSmall_White;
    look.uninteractableStyle = ButtonStyleType::RectangleSmall_Blue;
    look.fontSize = FontSize::Size30;
    LumoButton* button = BuildLumoButton(*rect, look, Localization::Key(t.key));
    auto* tab = rect->gameObject()->AddComponent<BuildingWarehousePopupTabView>();
    tab->SetTabId(t.tab);
    tab->SetButton(button);
    button->onClick.Add([tab] { tab->OnClicked(); });
    tabs.push_back(tab);
    x += tabSize.x + 16;
  }
  controller->SetTabs(tabs);
  return controller;
}

}  // namespace warehouse_parts

namespace {

// Puts the window together and returns the popup component. The order matters for drawing: the
// filter bar is made after the lists so that its panel opens over the cards.
Popup* BuildBuildingWarehousePopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                   const std::function<std::shared_ptr<PopupRequest>()>& chestsShopRequest) {
  const LayoutNumbers layout = LayoutNumbers::Load(WarehousePopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1180, 660});
  // 215 by 394 is also what BuildingWarehouseItemElement::Size returns, so a new card size
  // concerns both places.
  const Vector2 cardSize = layout.Size("window", "cardSize", {215, 394});
  const float spacing = layout.Number("window", "cardSpacing", 16);
  const Vector2 tabSize = layout.Size("window", "tabSize", {210, 64});
  const Vector2 panelSize = layout.Size("window", "filterPanelSize", {620, 180});
  const float screenMargin = layout.Number("window", "screenMargin", 24);

  BuildingWarehousePopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "BuildingWarehousePopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        // Runs inside BuildWindow and sets the local pointer through the reference. The calls
        // below use that pointer, so it has to be set by the time BuildWindow returns.
        popup = root.gameObject()->AddComponent<BuildingWarehousePopup>();
        return popup;
      },
      true);
  popup->SetChestsShopRequest(chestsShopRequest);
  // The layout's width is passed as the upper limit; on a narrower screen the window shrinks and
  // parts anchored to its sides move with them.
  warehouse_parts::FitToScreenWidth(w.window, windowSize.x, screenMargin);
  w.popupWindow->SetTitle(Localization::Key("warehouse_title"));
  const float top = shared->generic.headerSize.y / 2 + 14;

  BuildingWarehousePopup::Parts parts;
  parts.tabController = warehouse_parts::Tabs(w.window, top, tabSize);

  // The cards start 20 below the tabs: with tabs 64 high that is top + 84.
  const float listTop = top + tabSize.y + 20;
  // Both lists take the same place in the window; OnTabChanged keeps one of them active.
  parts.rewardedRecyclerLayout = BuildList(w.window, listTop, cardSize, spacing);
  parts.storedRecyclerLayout = BuildList(w.window, listTop, cardSize, spacing);

  // Centred on the middle of the card row, so for cards 394 high it lies 197 below the list's top.
  RectTransform* empty = Placed("Empty", w.window, {0.5f, 1}, {windowSize.x - 200, 120}, {0, -listTop - cardSize.y / 2});
  Icon(Placed("Icon", empty, {0.5f, 1}, {90, 90}, {0, -20}), "currencies/WoodenTreasureChest_default");
  Text(Placed("Text", empty, {0.5f, 0}, {windowSize.x - 200, 50}, {0, -10}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("warehouse_empty"));
  parts.emptyRewardedContainer = empty->gameObject();
  // Hidden at first; OnTabChanged shows it when the tab of new buildings is selected and its
  // filter is empty.
  empty->gameObject()->SetActive(false);

  // The bar's half width of 240 is added to the margin, so it ends 60 inside the window's right
  // edge, level with the tabs. At a window width of 1180 it starts at 640, while the tabs end at
  // 496.
  parts.filterView = BuildFilterBar(w.window, {-60 - 240, -top - tabSize.y / 2}, panelSize);

  // 38 is half the button's height, which puts its lower edge 26 above the window's.
  RectTransform* chests = Placed("Go To Chests", w.window, {0.5f, 0}, {300, 76}, {0, 26 + 38});
  // An empty label and not a missing one, so that there is a text for the popup's Initialize to
  // fill.
  LumoButton* chestsButton = Button(chests, ButtonStyleType::RectangleLarge_Blue, Localization::LiteralEmpty());
  chestsButton->onClick.Add([popup] { popup->OnGoToChestsClicked(); });
  parts.goToChestsText = chestsButton->mainText();

  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate BuildingWarehousePopupTemplate(
    std::shared_ptr<const PopupStyle> style, std::function<std::shared_ptr<PopupRequest>()> chestsShopRequest) {
  // An empty function would leave the button just closing the popup, so the shop's chests tab is
  // used by default. As this is a function, a fresh request is made for each tap.
  if (!chestsShopRequest) {
    chestsShopRequest = [] { return std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests); };
  }
  return {std::string(BuildingWarehousePopupRequest::PopupTypeName),
          [style, chestsShopRequest](RectTransform& parent) {
            return BuildBuildingWarehousePopup(parent, style, chestsShopRequest);
          }};
}

}  // namespace isle::popup_builders
