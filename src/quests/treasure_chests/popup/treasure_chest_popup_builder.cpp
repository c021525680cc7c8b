/*
 * Builds the treasure chest popup as a tree of objects in code and hands the popup manager a
 * template that can make it on request. Sizes and offsets come from a layout resource, with the
 * literals here as fallbacks. Small helpers make the repeated pieces (rows, currency boxes,
 * building items, cards, tweeners), and one long function assembles them. Behind the window lie
 * the gradient, landmark backdrop, filmed chest, opening and reveal; inside it lies the overview.
 * Each view receives pointers to its pieces through SetParts, along with factories for items made
 * later, and button clicks are wired to view or popup methods.
 */
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"

#include <string>
#include <vector>


#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_content_overview.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_landmark_view.h"
#include "src/quests/treasure_chests/views/treasure_chest_single_reward_item.h"
#include "src/services/localization/localization.h"
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Centred text with the settings most captions here share; a text that needs another alignment
// calls StyledText directly, as the currency amounts and the summary labels do.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
}

// top is the distance from the parent's upper edge to the row's upper edge: a top of 480 with a
// height of 48 puts the middle 504 below that edge. The width is fixed at 880, so a caller with a
// narrower parent has to set the size again.
RectTransform* Row(const char* name, RectTransform* window, float top, float height, float spacing) {
  RectTransform* row = Placed(name, window, {0.5f, 1}, {880, height}, {0, -top - height / 2});
  auto* layout = row->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetSpacing(spacing);
  // The group only places its children and leaves their sizes alone, so each child must arrive
  // with its final size.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return row;
}

// A left-to-right scrolling row under the window's top: a masked viewport and its content.
struct ScrollRow {
  // Carries the mask, the drag surface and the ScrollRect, and serves as the viewport too; hide
  // this object to hide the whole row.
  RectTransform* root = nullptr;
  engine::ScrollRect* scroll = nullptr;
  // Parent for the items. Its width follows them, so nothing else should set it.
  RectTransform* content = nullptr;
};

// The position is that of the row's middle, measured from the middle of the parent's upper edge,
// so y is negative for a row inside the parent. The width of size is used twice: for the viewport
// and as the least width of the content.
ScrollRow BuildScrollRow(const char* name, RectTransform* parent, Vector2 size, Vector2 at, float spacing) {
  ScrollRow row;
  row.root = Placed(name, parent, {0.5f, 1}, size, at);
  row.root->gameObject()->AddComponent<engine::RectMask2D>();
  // An invisible graphic over the whole viewport, so that a drag beginning in the gap between two
  // items still hits something that belongs to the ScrollRect.
  auto* catcher = row.root->gameObject()->AddComponent<engine::Image>();
  catcher->SetColor({1, 1, 1, 0});
  row.scroll = row.root->gameObject()->AddComponent<engine::ScrollRect>();
  row.scroll->SetHorizontal(true);
  row.scroll->SetVertical(false);
  row.content = RectTransform::Create("Items", row.root);
  // Anchored to the viewport's left edge over its full height, with the pivot on that edge: the
  // content grows to the right as items are added, and the zero offsets keep it exactly as high as
  // the viewport.
  row.content->SetAnchors({0, 0}, {0, 1});
  row.content->SetPivot({0, 0.5f});
  row.content->SetOffsetMin({0, 0});
  row.content->SetOffsetMax({0, 0});
  auto* layout = row.content->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetSpacing(spacing);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // The width follows the items but never drops below the viewport's. With the wooden row's
  // fallback numbers, six items need 6 * 160 + 5 * 16 = 1040, more than the 860 visible, and
  // scroll; two need 336, so the content stays 860 wide.
  row.content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  // A short row stays in the middle; a long one scrolls from its start.
  row.content->gameObject()->AddComponent<engine::LayoutElement>()->SetMinWidth(size.x);
  // The ScrollRect compares these two rects to find how far the row may move, so both must be set.
  row.scroll->SetContent(row.content);
  row.scroll->SetViewport(row.root);
  return row;
}

// An icon with its amount under it, or beside it when wide; the amount counts when it changes.
CurrencyView* BuildCurrencyBox(RectTransform& parent, Vector2 size, float iconSize, FontSize fontSize, bool beside) {
  RectTransform* root = Placed("Currency", &parent, {0.5f, 0.5f}, size);
  Sized(root, size.x, size.y);
  RectTransform* iconRect = beside ? Placed("Icon", root, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0})
                                   : Placed("Icon", root, {0.5f, 1}, {iconSize, iconSize}, {0, -iconSize / 2});
  // The cash picture is only what the box is created with; the same image is handed to the icon
  // view below.
  engine::Image* icon = Picture(iconRect, "currencies/Cash_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  // The amount takes what the icon leaves. Beside: a 150 x 64 box with a 56 icon leaves 150 - 56 -
  // 6 = 88, six units right of the icon. Under: a 160 x 180 box with a 110 icon leaves a height of
  // 180 - 110 - 2 = 68. The box must therefore be larger than its icon plus that gap, or the text
  // rect gets a negative size.
  RectTransform* amountRect =
      beside ? Placed("Amount", root, {1, 0.5f}, {size.x - iconSize - 6, size.y}, {-(size.x - iconSize - 6) / 2, 0})
             : Placed("Amount", root, {0.5f, 0}, {size.x, size.y - iconSize - 2}, {0, (size.y - iconSize - 2) / 2});
  LumoText* amountText = popup_layout::StyledText(amountRect, TextStyleType::Default_BlueDark, fontSize,
                                                  beside ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter,
                                                  true, FontSize::Size20);
  // Sits on the text's object, while the views sit on the box's root; ConfigureAnimation below
  // links the two.
  auto* tweener = amountRect->gameObject()->AddComponent<NumberTweener>();
  tweener->SetDefaultDuration(0.8f);
  tweener->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* amount = root->gameObject()->AddComponent<AnimatedCurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  amount->ConfigureAnimation(tweener, false);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  // Joins icon and amount behind one view, so callers keep a single pointer and need not know how
  // the box is laid out.
  view->SetCurrencyComponents({iconView, amount});
  return view;
}

// A building's picture with its name under it and an info button at its corner.
TreasureChestBuildingItemView* BuildBuildingItem(RectTransform& parent, Vector2 size, float pictureSize, bool large) {
  RectTransform* root = Placed("Building", &parent, {0.5f, 0.5f}, size);
  Sized(root, size.x, size.y);
  Picture(Stretched("Frame", root), "ui/panels/cream")->SetRaycastTarget(false);
  TreasureChestBuildingItemView::Parts parts;
  // The picture starts 8 below the item's upper edge, centred across it.
  parts.picture = BuildingImageTemplates::BuildCardImage(
      Placed("Picture", root, {0.5f, 1}, {pictureSize, pictureSize}, {0, -8 - pictureSize / 2}), {});
  // The 12 is the 8 above the picture plus 2 below it and 2 under the name. For a 160 high item
  // with a 100 picture the name is 48 high: the picture spans 8 to 108 from the top and the name
  // 110 to 158. A larger picture shrinks the name, so the item's height must exceed the picture's
  // by more than 12.
  const float nameHeight = size.y - pictureSize - 12;
  parts.name = Text(Placed("Name", root, {0.5f, 0}, {size.x - 12, nameHeight}, {0, nameHeight / 2 + 2}),
                    TextStyleType::Default_BlueDark, large ? FontSize::Size30 : FontSize::Size24);
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::Misc_Info;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  const float infoSize = large ? 56 : 44;
  // Tucked into the upper right corner, 2 units in from both edges, and created after the picture
  // so that it is drawn over it.
  RectTransform* infoRect = Placed("Info", root, {1, 1}, {infoSize, infoSize}, {-infoSize / 2 - 2, -infoSize / 2 - 2});
  parts.infoButton = BuildLumoButton(*infoRect, infoLook, std::nullopt);
  auto* item = root->gameObject()->AddComponent<TreasureChestBuildingItemView>();
  item->SetParts(parts);
  // The lambda holds a raw pointer to the item. That works because the item's component sits on
  // the root above the button, so destroying the item destroys the button with it.
  parts.infoButton->onClick.Add([item] { item->OnInfoClicked(); });
  return item;
}

// A track of the tweener, on the tweener's object, taking the target from one value to another.
template <class TTrack, class TTarget, class TValue>
void AddTrack(Tweener& tweener, TTarget* target, TValue from, TValue to, float seconds, engine::AnimationCurve curve) {
  // Both ends share one deduced type, which is why the calls write 0.0f and 140.0f; mixing an int
  // with a float would not compile. The track lives on the tweener's object, while its target may
  // be a component elsewhere.
  auto* track = tweener.gameObject()->AddComponent<TTrack>();
  track->SetComponent(target);
  track->SetFrom(from);
  track->SetTo(to);
  track->SetDuration(seconds);
  track->SetCurve(std::move(curve));
  tweener.AddTrack(track);
}

// Adds a CanvasGroup of its own, so the rect must not have one already. The group stays on the
// object, and a caller can fetch it afterwards with GetComponent.
Tweener* Fade(RectTransform* rect, float seconds) {
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  return popup_layout::FadeIn(rect, *group, seconds);
}

// Scales from one size to another with the curve; on its own tweener or added to one.
Tweener* Scale(RectTransform* rect, Tweener* tweener, engine::Vector3 from, engine::Vector3 to, float seconds,
               engine::AnimationCurve curve) {
  // Without a tweener the rect gets its own. With one, the track joins it even if it belongs to
  // another object, as the landmark rays join their backdrop's tweener, and a single tweener then
  // drives both effects.
  if (tweener == nullptr) tweener = rect->gameObject()->AddComponent<Tweener>();
  // Unlike in AddTrack, the track component is put on the scaled object and not on the tweener's.
  auto* scale = rect->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  scale->SetComponent(rect->transform());
  scale->SetFromAndToScale(from, to);
  scale->SetDuration(seconds);
  scale->SetCurve(std::move(curve));
  tweener->AddTrack(scale);
  return tweener;
}

// Rises to 1.1 at 70% of the time and settles at 1, with flat tangents at each key so that the
// turn is soft. Over 0.35 seconds the peak comes at about 0.245. The bounce needs a track that
// goes past its end value: from 0.2 to 1, the peak is 0.2 + 0.8 * 1.1 = 1.08.
engine::AnimationCurve Overshoot() {
  return engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
}

// The card of one reward: it pops up from nothing and leaves upwards, fading.
TreasureChestSingleRewardItem* BuildRewardCard(RectTransform& parent, Vector2 cardSize) {
  RectTransform* card = Placed("Card", &parent, {0.5f, 0.5f}, cardSize);
  Picture(card, "ui/panels/cream")->SetRaycastTarget(false);
  TreasureChestSingleRewardItem::Parts parts;
  // Square, leaving 40 free on either side: a 240 wide card gets a 160 picture.
  const float cardIcon = cardSize.x - 80;
  parts.image =
      Picture(Placed("Card Image", card, {0.5f, 1}, {cardIcon, cardIcon}, {0, -16 - cardIcon / 2}), "currencies/Cash_default");
  parts.image->SetPreserveAspect(true);
  parts.image->SetRaycastTarget(false);
  // Lies in exactly the same rect as the plain image above, so showing both would stack one on the
  // other.
  parts.buildingImage = BuildingImageTemplates::BuildCardImage(
      Placed("Card Building", card, {0.5f, 1}, {cardIcon, cardIcon}, {0, -16 - cardIcon / 2}), {});
  parts.text = Text(Placed("Card Text", card, {0.5f, 0}, {cardSize.x - 24, 64}, {0, 52}), TextStyleType::Default_BlueDark,
                    FontSize::Size36);
  // The text and the price share the bottom of the card: measured from its lower edge the text
  // spans 20 to 84 and the price 14 to 58. Raised by 50, the text spans 70 to 134 and clears the
  // price. On a card 310 high with a 160 picture, that ends exactly at the picture's lower edge,
  // 310 - 16 - 160 = 134, so a larger raise would run into the picture.
  parts.textRaise = 50;
  const Vector2 priceSize{cardSize.x - 80, 44};
  RectTransform* priceRect = Placed("Card Price", card, {0.5f, 0}, priceSize, {0, 14 + priceSize.y / 2});
  Picture(Stretched("Back", priceRect), "ui/panels/inset")->SetRaycastTarget(false);
  // The box is inset within the price plate: for a 160 x 44 plate it is 136 x 40 with a 36 icon,
  // which leaves 136 - 36 - 6 = 94 for the amount.
  parts.buildingPriceCurrencyView = BuildCurrencyBox(*priceRect, {priceSize.x - 24, priceSize.y - 4}, priceSize.y - 8,
                                                     FontSize::Size30, true);
  parts.priceRoot = priceRect->gameObject();
  // One group serves two ends: it lets taps pass through the card to the chest below, and it is
  // what the vanish tweener fades.
  auto* group = card->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  parts.appearTweener = Scale(card, nullptr, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.35f, Overshoot());
  parts.vanishTweener = card->gameObject()->AddComponent<Tweener>();
  // These are absolute positions, not a distance from where the card stands, so the card has to
  // rest at y 0 in its container, as it is placed above. The rise and the fade last equally long
  // and end together. A card that has vanished is left 140 higher and fully transparent.
  AddTrack<AnchoredPositionYTweenerTrack>(*parts.vanishTweener, card, 0.0f, 140.0f, 0.3f,
                                         engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  AddTrack<CanvasGroupAlphaTweenerTrack>(*parts.vanishTweener, group, 1.0f, 0.0f, 0.3f,
                                         engine::AnimationCurve::Linear(0, 0, 1, 1));
  auto* item = card->gameObject()->AddComponent<TreasureChestSingleRewardItem>();
  item->SetParts(parts);
  return item;
}

// The pieces must be built in this order: positions further down use values computed above, and a
// view's component is added once its parts exist.
Popup* BuildTreasureChestPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  // The last argument of each call is the fallback, and the worked numbers in the comments below
  // use these fallbacks. The values are copied into locals because the item factories outlive this
  // function and must capture them by value.
  const LayoutNumbers layout = LayoutNumbers::Load(TreasureChestPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {960, 660});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {260, 84});
  const float buttonBottom = layout.Number("window", "buttonBottom", 24);
  const Vector2 chestSize = layout.Size("opening", "chestSize", {300, 300});
  const Vector2 chestOffset = layout.Offset("opening", "chestOffset", {0, -127});
  const Vector2 cardSize = layout.Size("opening", "cardSize", {240, 310});
  const Vector2 cardOffset = layout.Offset("opening", "cardOffset", {0, 175});
  const float hintBottom = layout.Number("opening", "hintBottom", 20);
  const Vector2 fountainOffset = layout.Offset("opening", "fountainOffset", {0, -60});
  const Vector2 woodenItemSize = layout.Size("overview", "woodenItemSize", {160, 180});
  const float woodenIconSize = layout.Number("overview", "woodenIconSize", 110);
  const float spacing = layout.Number("overview", "spacing", 16);
  const Vector2 badgeSize = layout.Size("overview", "badgeSize", {110, 60});
  const float contentTop = layout.Number("overview", "contentTop", 100);
  const Vector2 specialAreaSize = layout.Size("overview", "specialAreaSize", {260, 200});
  const float specialPictureSize = layout.Number("overview", "specialPictureSize", 120);
  const float currencyColumnWidth = layout.Number("overview", "currencyColumnWidth", 600);
  const Vector2 specialCurrencySize = layout.Size("overview", "specialCurrencySize", {200, 110});
  const float specialCurrencyIconSize = layout.Number("overview", "specialCurrencyIconSize", 80);
  const Vector2 currencySize = layout.Size("overview", "currencySize", {150, 64});
  const float currencyIconSize = layout.Number("overview", "currencyIconSize", 56);
  const float buildingsTop = layout.Number("overview", "buildingsTop", 310);
  const Vector2 buildingSize = layout.Size("overview", "buildingSize", {150, 160});
  const float buildingPictureSize = layout.Number("overview", "buildingPictureSize", 100);
  const float summaryTop = layout.Number("overview", "summaryTop", 480);
  const Vector2 summarySize = layout.Size("overview", "summarySize", {220, 48});
  const Vector2 landmarkSize = layout.Size("landmark", "itemSize", {360, 400});
  const float landmarkPictureSize = layout.Number("landmark", "pictureSize", 300);
  const Vector2 landmarkOffset = layout.Offset("landmark", "itemOffset", {0, 20});

  // Filled in by the callback while BuildWindow runs, through the captured reference. Everything
  // after that call relies on it being set, and the click handlers below capture the pointer by
  // value because this local is gone by the time they run.
  TreasureChestPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "TreasureChestPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TreasureChestPopup>();
        return popup;
      },
      false);
  w.popupWindow->SetTitle(Localization::Key("chests"));

  TreasureChestPopup::Parts parts;
  parts.window = w.popupWindow;

  // On the whole screen behind the window: the chest type's gradient, the landmarks' backdrop and the
  // filmed chest, then the opening's and the reveal's contents.
  RectTransform* background = Stretched("Background", w.root);
  // Later siblings are drawn over earlier ones. The window already exists, so new children of the
  // root would land in front of it; the explicit indices 0 to 5 push it back to the end. When a
  // layer is inserted, the indices after it must move up by one.
  background->transform()->SetAsFirstSibling();
  Picture(background, "ui/panels/white")->SetRaycastTarget(false);
  parts.backgroundGradient = background->gameObject()->AddComponent<FrameGradient>();

  RectTransform* landmarkBackdrop = Stretched("Landmark Background", w.root);
  landmarkBackdrop->transform()->SetSiblingIndex(1);
  // Uses the same offset as the landmark item, so the glow stays centred behind the building when
  // the layout moves it.
  RectTransform* rays = Placed("Rays", landmarkBackdrop, {0.5f, 0.5f}, {900, 900}, landmarkOffset);
  engine::Image* raysImage = Picture(rays, "fx/glow");
  raysImage->SetRaycastTarget(false);
  raysImage->SetColor({1, 0.93f, 0.6f, 0.85f});
  Tweener* backdropTweener = Fade(landmarkBackdrop, 0.4f);
  // Joins the backdrop's tweener, so the one tweener given to the landmark background covers both
  // the 0.4 second fade and the 0.8 second growth of the rays.
  Scale(rays, backdropTweener, {0.3f, 0.3f, 1}, {1, 1, 1}, 0.8f, engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  auto* landmarkBackground = landmarkBackdrop->gameObject()->AddComponent<TreasureChestPopupLandmarkBackground>();
  landmarkBackground->Configure(landmarkBackdrop->gameObject(), backdropTweener);
  parts.landmarkBackground = landmarkBackground;

  RectTransform* chestImage = Stretched("Treasure Chest Image", w.root);
  chestImage->transform()->SetSiblingIndex(2);
  parts.treasureChestImage = chestImage->gameObject()->AddComponent<engine::RawImage>();
  // The film covers the whole screen, so it must not catch taps; the smaller button above it does
  // that.
  parts.treasureChestImage->SetRaycastTarget(false);

  // Only a tap area. With the fallbacks it is 300 x 300 and spans y -277 to 23 around the screen's
  // middle. Changing its offset moves this area and the fountain with it, but not the chest in the
  // film, so the offset has to match where the chest is seen.
  RectTransform* chestRect = Placed("Chest", w.root, {0.5f, 0.5f}, chestSize, chestOffset);
  chestRect->transform()->SetSiblingIndex(3);
  LumoButtonLook chestLook;
  chestLook.style = ButtonStyleType::None;
  chestLook.uninteractableStyle = ButtonStyleType::None;
  chestLook.clip = ClickClip::None;  // the chest's animation has its own sounds
  parts.chestButton = BuildLumoButton(*chestRect, chestLook, std::nullopt);
  // The filmed chest shows through: the button's frame stays invisible but still takes the taps.
  if (auto* frame = chestRect->gameObject()->GetComponent<engine::Image>()) frame->SetColor({1, 1, 1, 0});
  parts.chestButton->onClick.Add([popup] { popup->OnChestTapped(); });

  RectTransform* opening = Stretched("Opening", w.root);
  opening->transform()->SetSiblingIndex(4);
  TreasureChestPopupOpeningView::Parts openingParts;
  openingParts.showTweener = Fade(opening, 0.3f);
  // Fetches the group that Fade has just added, so it has to come after that call. The opening
  // itself must accept taps for its continue button; the particles and the cards opt out with
  // groups of their own.
  opening->gameObject()->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
  openingParts.particlesParent = Stretched("Particles", opening);
  // The effects never take a tap meant for the chest.
  openingParts.particlesParent->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  // Measured from the chest's offset, so the fountain follows the chest: 0, -127 plus 0, -60 gives
  // 0, -187 from the screen's middle.
  openingParts.fountainPoint =
      Placed("Fountain", openingParts.particlesParent, {0.5f, 0.5f}, {10, 10}, chestOffset + fountainOffset);
  // Has the size of one card and starts empty; cards are made into it on demand by the factory
  // below, which rests each of them at its centre.
  openingParts.cardContainer = Placed("Cards", opening, {0.5f, 0.5f}, cardSize, cardOffset);
  openingParts.makeCard = [cardSize](RectTransform& at) { return BuildRewardCard(at, cardSize); };
  LumoText* hint = Text(Placed("Hint", opening, {0.5f, 0}, {windowSize.x - 80, 56}, {0, hintBottom + 28}),
                        TextStyleType::Default_White, FontSize::Size36);
  hint->SetLocalizedString(Localization::Key("treasure_chest_tap_to_open"));
  // The hint is only a caption; a tap that lands on it should reach whatever lies beneath.
  hint->SetRaycastTarget(false);
  openingParts.tapToOpenRoot = hint->gameObject();
  RectTransform* hintRect = hint->gameObject()->GetComponent<RectTransform>();
  // Creates the tweener, with a track that holds the hint at its normal size; the next call adds
  // the swell to it. The swell's curve goes up to 1 and back to 0, so the hint peaks at 1.12 times
  // its size after 0.4 * 0.3 = 0.12 seconds and ends as large as it began.
  openingParts.tapToOpenTextTweener = Scale(hintRect, nullptr, {1, 1, 1}, {1, 1, 1}, 0.3f,
                                            engine::AnimationCurve::Linear(0, 0, 1, 1));
  // A tap makes the hint swell once.
  Scale(hintRect, openingParts.tapToOpenTextTweener, {1, 1, 1}, {1.12f, 1.12f, 1}, 0.3f,
        engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.4f, 1, 0, 0}, {1, 0, 0, 0}}));
  // Also used for the reveal's continue button, so a change here affects both.
  LumoButtonLook continueLook;
  continueLook.fontSize = FontSize::Size36;
  // Stands on the same line as the hint: from the screen's bottom the button spans 20 to 104 and
  // the hint 20 to 76. They would overlap if shown together.
  RectTransform* continueRect = Placed("Continue", opening, {0.5f, 0}, buttonSize, {0, hintBottom + buttonSize.y / 2});
  openingParts.continueButton = BuildLumoButton(*continueRect, continueLook, Localization::Key("continue"));
  auto* openingView = opening->gameObject()->AddComponent<TreasureChestPopupOpeningView>();
  openingView->SetParts(openingParts);
  openingParts.continueButton->onClick.Add([openingView] { openingView->OnContinueClicked(); });
  parts.openingView = openingView;

  // The landmark's reveal: the building large on its backdrop, flashing in.
  RectTransform* landmark = Stretched("Landmark", w.root);
  landmark->transform()->SetSiblingIndex(5);
  TreasureChestPopupLandmarkView::Parts landmarkParts;
  LumoText* landmarkTitle = Text(Placed("Title", landmark, {0.5f, 1}, {windowSize.x, 70}, {0, -70}),
                                 TextStyleType::Default_White, FontSize::Size50);
  landmarkTitle->SetLocalizedString(Localization::Key("treasure_chest_new_landmark"));
  RectTransform* landmarkItemRoot = Placed("Landmark Item", landmark, {0.5f, 0.5f}, landmarkSize, landmarkOffset);
  // The item fills a root of the same size, and the tweener below scales that root, so picture,
  // name and info button grow as one.
  landmarkParts.buildingItem = BuildBuildingItem(*landmarkItemRoot, landmarkSize, landmarkPictureSize, true);
  landmarkParts.showTweener = Scale(landmarkItemRoot, nullptr, {0.3f, 0.3f, 1}, {1, 1, 1}, 0.5f, Overshoot());
  // Created after the title and the item, so it flashes over them, and before the continue button,
  // which stays on top of it. It covers the whole screen and therefore must not take taps.
  RectTransform* flash = Stretched("Flash", landmark);
  engine::Image* flashImage = Picture(flash, "ui/panels/white");
  flashImage->SetRaycastTarget(false);
  landmarkParts.flashTweener = flash->gameObject()->AddComponent<Tweener>();
  AddTrack<ImageAlphaTweenerTrack>(*landmarkParts.flashTweener, flashImage, 0.9f, 0.0f, 0.45f,
                                   engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  RectTransform* landmarkContinue =
      Placed("Continue", landmark, {0.5f, 0}, buttonSize, {0, hintBottom + buttonSize.y / 2});
  LumoButton* landmarkContinueButton = BuildLumoButton(*landmarkContinue, continueLook, Localization::Key("continue"));
  // The view gets the button's object rather than the button, enough to show or hide it; the click
  // is wired here.
  landmarkParts.continueButtonContainer = landmarkContinue->gameObject();
  auto* landmarkView = landmark->gameObject()->AddComponent<TreasureChestPopupLandmarkView>();
  landmarkView->SetParts(landmarkParts);
  landmarkContinueButton->onClick.Add([landmarkView] { landmarkView->OnContinueClicked(); });
  parts.landmarkContentView = landmarkView;

  // Overview, in the window.
  RectTransform* overview = Stretched("Overview", w.window);
  TreasureChestPopupContentOverview::Parts o;
  o.openTweener = Fade(overview, 0.25f);
  // Shared once the rewards are laid out, not while the chest still waits for its tap.
  BuildNativeSharingButton(*overview, NativeSharingButtonType::TreasureChest);
  // The inset reaches from 10 above the content to 10 below the summary line: it starts at 100 -
  // 10 = 90 and is 480 + 48 + 10 - 90 = 448 high, ending at 538. The wooden row is centred on it,
  // so moving the summary also moves that row.
  const float insetTop = contentTop - 10;
  const float insetHeight = summaryTop + summarySize.y + 10 - insetTop;
  Picture(Placed("Inset", overview, {0.5f, 1}, {windowSize.x - 60, insetHeight}, {0, -insetTop - insetHeight / 2}),
          "ui/panels/inset")
      ->SetRaycastTarget(false);

  // A wooden chest: its currencies in one big row.
  RectTransform* wooden = Stretched("Wooden", overview);
  o.woodenChestRoot = wooden->gameObject();
  // In the middle of the inset.
  const float woodenRowMiddle = insetTop + insetHeight / 2;
  // With the fallbacks the middle is 90 + 448 / 2 = 314 below the window's top, so the 180 high
  // row spans 224 to 404.
  ScrollRow woodenRow = BuildScrollRow("Currencies", wooden, {windowSize.x - 100, woodenItemSize.y},
                                       {0, -woodenRowMiddle}, spacing);
  o.woodenCurrencyParent = woodenRow.content;
  o.woodenChestScrollRect = woodenRow.scroll;

  // The other chests.
  RectTransform* other = Stretched("Other", overview);
  o.otherChestsRoot = other->gameObject();
  // The middle of the special area, 20 inside the inset's left edge, measured from the window's
  // middle: -450 + 20 + 130 = -300, so the area spans -430 to -170.
  const float specialX = -(windowSize.x - 60) / 2 + 20 + specialAreaSize.x / 2;
  RectTransform* special =
      Placed("Special", other, {0.5f, 1}, specialAreaSize, {specialX, -contentTop - specialAreaSize.y / 2});
  o.specialItemsRoot = special->gameObject();
  RectTransform* goldStack = Stretched("Gold Stack", special);
  o.goldStackRoot = goldStack->gameObject();
  Picture(Stretched("Frame", goldStack), "ui/panels/cream")->SetRaycastTarget(false);
  RectTransform* goldStackBox = Placed("Gold", goldStack, {0.5f, 0.5f}, {specialAreaSize.x - 20, specialAreaSize.y - 20});
  o.goldStackCurrencyView =
      BuildCurrencyBox(*goldStackBox, {specialAreaSize.x - 20, specialAreaSize.y - 20}, specialPictureSize,
                       FontSize::Size50, false);
  // Takes up the same area as the gold stack, under its own root, so that either one can be shown
  // without the other.
  RectTransform* landmarkArea = Stretched("Landmark", special);
  o.landmarkRoot = landmarkArea->gameObject();
  // This is the whole building item with its name and info button, not just the picture.
  o.landmarkBuildingImage = BuildBuildingItem(*landmarkArea, specialAreaSize, specialPictureSize, false);
  o.landmarkBuildingImage->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});

  // The column below is created centred at x 0, where it would lie partly over the special area.
  // Shifted by 130 + 10 = 140, its 600 units span -160 to 440: 10 clear of the special area's edge
  // at -170 and still within the inset, which ends at 450.
  o.currencyColumnShift = specialAreaSize.x / 2 + 10;
  o.specialAreaShift = specialX;
  RectTransform* column = Placed("Currency Column", other, {0.5f, 1}, {currencyColumnWidth, specialAreaSize.y},
                                 {0, -contentTop - specialAreaSize.y / 2});
  o.currencyColumn = column;
  // The rows share the column's middle; an empty one gives its room to the other.
  auto* stack = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  stack->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  stack->SetSpacing(10);
  // Each row keeps the size it is given below; the group only stacks them. Together they need 110
  // + 10 + 64 = 184 of the column's 200.
  stack->SetChildControlWidth(false);
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandWidth(false);
  stack->SetChildForceExpandHeight(false);
  o.specialCurrencyParent = Row("Special Currencies", column, 0, specialCurrencySize.y, spacing);
  // Row makes every row 880 wide, more than the column's 600, so the size is set again here;
  // otherwise the row would stick out on both sides.
  o.specialCurrencyParent->SetSizeDelta({currencyColumnWidth, specialCurrencySize.y});
  Sized(o.specialCurrencyParent, currencyColumnWidth, specialCurrencySize.y);
  o.currencyParent = Row("Currencies", column, specialCurrencySize.y + 10, currencySize.y, spacing);
  o.currencyParent->SetSizeDelta({currencyColumnWidth, currencySize.y});
  Sized(o.currencyParent, currencyColumnWidth, currencySize.y);

  // Spans 310 to 470 below the window's top with the fallbacks, between the special area, which
  // ends at 300, and the summary at 480.
  ScrollRow buildings = BuildScrollRow("Buildings", other, {windowSize.x - 100, buildingSize.y},
                                       {0, -buildingsTop - buildingSize.y / 2}, spacing);
  o.buildingsRoot = buildings.root->gameObject();
  o.buildingScrollRect = buildings.scroll;
  o.buildingParent = buildings.content;

  // The buildings' worth and rarity.
  RectTransform* summary = Row("Summary", other, summaryTop, summarySize.y, 24);
  // Capturing by reference is fine for this lambda and the next because both are called only while
  // this function runs; the factories further down are kept and capture by value.
  const auto group = [&](const char* name) {
    RectTransform* rect = Placed(name, summary, {0.5f, 0.5f}, summarySize);
    Sized(rect, summarySize.x, summarySize.y);
    return rect;
  };
  // Right-aligned, so the label ends next to the value that follows it. The mirrored rect lets
  // label and value trade sides together in cultures that read from the right.
  const auto label = [&](RectTransform* rect, const char* key, float width) {
    RectTransform* labelRect = Placed("Label", rect, {0, 0.5f}, {width, summarySize.y}, {width / 2, 0});
    labelRect->gameObject()->AddComponent<CultureMirroredRect>();
    LumoText* text = popup_layout::StyledText(labelRect, TextStyleType::Default_BlueDark, FontSize::Size24,
                                              engine::TextAnchor::MiddleRight, true, FontSize::Size18);
    text->SetLocalizedString(Localization::Key(key));
    return text;
  };
  // The label takes half of the group and the value the rest less a gap of 6: in 220 units the
  // label spans 0 to 110 and the value 116 to 220.
  const float labelWidth = summarySize.x * 0.5f;
  const Vector2 valueSize{summarySize.x - labelWidth - 6, summarySize.y};
  RectTransform* goldGroup = group("Gold Value");
  label(goldGroup, "treasure_chest_building_value", labelWidth);
  RectTransform* goldValueRect = Placed("Value", goldGroup, {1, 0.5f}, valueSize, {-valueSize.x / 2, 0});
  goldValueRect->gameObject()->AddComponent<CultureMirroredRect>();
  o.goldValueGroup = goldGroup->gameObject();
  o.goldValueCurrencyView = BuildCurrencyBox(*goldValueRect, valueSize, summarySize.y - 6, FontSize::Size30, true);
  // Has the same caption as the gold group; the currency's icon is what tells the two apart.
  RectTransform* cashGroup = group("Cash Value");
  label(cashGroup, "treasure_chest_building_value", labelWidth);
  RectTransform* cashValueRect = Placed("Value", cashGroup, {1, 0.5f}, valueSize, {-valueSize.x / 2, 0});
  cashValueRect->gameObject()->AddComponent<CultureMirroredRect>();
  o.cashValueGroup = cashGroup->gameObject();
  o.cashValueCurrencyView = BuildCurrencyBox(*cashValueRect, valueSize, summarySize.y - 6, FontSize::Size30, true);
  RectTransform* rareGroup = group("Rare Buildings");
  label(rareGroup, "rarity_rare", labelWidth);
  o.rareBuildingsGroup = rareGroup->gameObject();
  RectTransform* rareAmountRect = Placed("Amount", rareGroup, {1, 0.5f}, valueSize, {-valueSize.x / 2, 0});
  rareAmountRect->gameObject()->AddComponent<CultureMirroredRect>();
  // A count has no currency icon, so it is a bare text instead of a currency box, left-aligned to
  // sit close to its label.
  o.rareBuildingsAmountText = popup_layout::StyledText(
      rareAmountRect, TextStyleType::Default_BlueDark,
      FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  // A fresh overview shows no totals until a reward with buildings fills them.
  o.goldValueGroup->SetActive(false);
  o.cashValueGroup->SetActive(false);
  o.rareBuildingsGroup->SetActive(false);

  // Sits on the wooden row's upper edge near its right end. The y is -314 + 90 + 30 = -194, so the
  // 60 high badge ends at 224, just where the row begins. It is a child of the overview and
  // created after both chest layouts, so it is drawn over the row and is not clipped by its mask.
  RectTransform* badge = Placed("Multiplier", overview, {1, 1}, badgeSize,
                                {-40 - badgeSize.x / 2, -woodenRowMiddle + woodenItemSize.y / 2 + badgeSize.y / 2});
  Picture(badge, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = Text(Stretched("Multiplier Text", badge, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size36);
  Tweener* badgeTweener = Scale(badge, nullptr, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.35f, Overshoot());
  auto* multiplier = badge->gameObject()->AddComponent<TextBadge>();
  multiplier->Configure(badge->gameObject(), badgeText, badgeTweener, nullptr);
  // Hidden from the start, so a fresh overview claims no multiplier.
  badge->gameObject()->SetActive(false);
  o.multiplierBadge = multiplier;

  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Green;
  videoLook.fontSize = FontSize::Size30;
  RectTransform* videoRect =
      Placed("Double", overview, {0.5f, 0}, buttonSize, {-buttonSize.x / 2 - 20, buttonBottom + buttonSize.y / 2});
  // The icon is 34 smaller than the button is high: 84 - 34 = 50. It spans 14 to 64 from the left,
  // and the padding of 50 + 30 = 80 keeps the caption 16 clear of it. The padding must grow with
  // the icon.
  const float videoIcon = buttonSize.y - 34;
  videoLook.textPadding = {videoIcon + 30, 14};
  o.watchVideoButton = BuildLumoButton(*videoRect, videoLook, Localization::Key("treasure_chest_double_with_video"));
  const Vector2 iconAt{14 + videoIcon / 2, 2};
  engine::GameObject* play =
      popup_layout::Decoration(Placed("Video Icon", videoRect, {0, 0.5f}, {videoIcon, videoIcon}, iconAt), "ui_sprites/Video")
          ->gameObject();
  engine::GameObject* spinner =
      popup_layout::Decoration(Placed("Spinner", videoRect, {0, 0.5f}, {videoIcon, videoIcon}, iconAt), "icons/timer")
          ->gameObject();
  // The spinner lies exactly on the video icon, so only one of them should be visible at a time;
  // the button starts with the icon.
  spinner->SetActive(false);
  o.watchVideo = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  o.watchVideo->Configure(o.watchVideoButton, play, spinner);
  // Beside the collect button, on the side where reading starts.
  videoRect->gameObject()->AddComponent<CultureMirroredRect>();

  LumoButtonLook collectLook;
  collectLook.fontSize = FontSize::Size36;
  // A child of the window and not of the overview, so the overview's fade does not touch it.
  RectTransform* collectRect =
      Placed("Collect", w.window, {0.5f, 0}, buttonSize, {buttonSize.x / 2 + 20, buttonBottom + buttonSize.y / 2});
  parts.collectButton = BuildLumoButton(*collectRect, collectLook, Localization::Key("collect"));
  parts.collectButton->onClick.Add([popup] { popup->OnCollectClicked(); });
  // The overview holds the same button as the popup, but its click goes to the popup, which hands
  // the rewards over.
  o.collectButton = parts.collectButton;

  o.makeCurrency = [woodenItemSize, woodenIconSize, currencySize, currencyIconSize, wooden = woodenRow.content](
                       RectTransform& at) {
    // The look is chosen by the parent's identity. The wooden row's own content gets the large box
    // with the amount under the icon, 160 x 180 with a 110 icon; any other parent gets the small
    // one with the amount beside it. Putting a container between the row and its items would
    // silently select the small box.
    return &at == wooden ? BuildCurrencyBox(at, woodenItemSize, woodenIconSize, FontSize::Size36, false)
                         : BuildCurrencyBox(at, currencySize, currencyIconSize, FontSize::Size30, true);
  };
  o.makeSpecialCurrency = [specialCurrencySize, specialCurrencyIconSize](RectTransform& at) {
    return BuildCurrencyBox(at, specialCurrencySize, specialCurrencyIconSize, FontSize::Size36, true);
  };
  o.makeBuilding = [buildingSize, buildingPictureSize](RectTransform& at) {
    return BuildBuildingItem(at, buildingSize, buildingPictureSize, false);
  };
  auto* contentOverview = overview->gameObject()->AddComponent<TreasureChestPopupContentOverview>();
  contentOverview->SetParts(std::move(o));
  // The parts were moved into the overview on the line before, so the pointers are read back from
  // there; o must not be used from here on.
  WatchVideoButton* watchVideo = contentOverview->GetParts().watchVideo;
  contentOverview->GetParts().watchVideoButton->onClick.Add([watchVideo] { watchVideo->OnClicked(); });
  parts.contentOverview = contentOverview;
  // Done last, once every field is filled: the popup takes its own copy, and later changes to
  // parts would not reach it.
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The factory keeps its own shared pointer to the style, so the style lives as long as the
// template does. Each call builds a complete new popup and reads the layout numbers again.
PopupManagerView::PopupTemplate TreasureChestPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(TreasureChestPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildTreasureChestPopup(parent, style); }};
}

}  // namespace isle::popup_builders
