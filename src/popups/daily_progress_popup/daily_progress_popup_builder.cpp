/*
 * Builds the daily-progress popup's object tree and hands the pieces to the views that drive it.
 * The template calls BuildDailyProgressPopup, which makes the window, a clipped viewport, an empty
 * strip and the close button. Cards are not made at that point: the popup receives a function that
 * builds one and calls it for the rewards when it opens. Sizes come from the layout file and
 * travel to the cards in a CardLook. The strip's left pivot, its gapless row and the card width
 * given to the popup must agree, because the popup centers a card by arithmetic alone.
 */
#include "src/popups/daily_progress_popup/daily_progress_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/daily_progress/daily_progress_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/daily_progress_popup/daily_progress_popup.h"
#include "src/popups/popup_views/popup_layout.h"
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

// The size covers the whole slot in the strip, while cardHeight is only the panel at its top. With
// 330 and 250, 80 units remain below the panel for the bar and milestone.
struct CardLook {
  Vector2 size;
  float cardHeight;
  float iconSize;
  float barHeight;
  float barBottom;
  float milestoneSize;
  Vector2 balloonSize;
};

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
}

// One bar piece: a background and a fill that grows from the left.
ProgressBar* BuildBar(RectTransform* rect, const std::string& piece) {
  auto* background = rect->gameObject()->AddComponent<engine::Image>();
  background->SetSprite(engine::SpriteLibrary::Load("ui/progress_bars/DailyProgress_" + piece + "_background"));
  background->SetType(engine::Image::Type::Sliced);
  // The bar is only a picture, so it does not catch taps meant for what lies around it.
  background->SetRaycastTarget(false);
  RectTransform* fillRect = Stretched("Fill", rect, {3, 3, 3, 3});
  auto* fill = fillRect->gameObject()->AddComponent<engine::Image>();
  fill->SetSprite(engine::SpriteLibrary::Load("ui/progress_bars/DailyProgress_" + piece + "_fill"));
  // Filled reveals part of the sprite instead of resizing the object, so the bar's shape is not
  // squeezed at low progress.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetRaycastTarget(false);
  auto* bar = rect->gameObject()->AddComponent<ProgressBar>();
  BaseProgressBar::Parts parts;
  parts.backgroundImage = background;
  // One image serves as both mask and fill, as no separate mask object is built.
  parts.fillMask = fill;
  parts.fillImage = fill;
  bar->SetParts(parts);
  bar->SetAnimationSpeed(1.5f);
  return bar;
}

CurrencyView* BuildCurrency(RectTransform* root, float iconSize, float width) {
  // The vertical offset keeps the icon's lower edge at -10 for any size: 96 / 2 - 10 = 38 is the
  // center, and 38 - 48 = -10. The amount, 44 high around -32, reaches up to the same -10, so the
  // two meet without overlapping.
  RectTransform* iconRect = Placed("Icon", root, {0.5f, 0.5f}, {iconSize, iconSize}, {0, iconSize / 2 - 10});
  engine::Image* icon = Picture(iconRect, "currencies/Cash_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  RectTransform* amountRect = Placed("Amount", root, {0.5f, 0.5f}, {width, 44}, {0, -32});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_BlueDark, FontSize::Size36);
  auto* iconView = root->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = root->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  // The view works through the components listed here, so both are created and configured before
  // it.
  view->SetCurrencyComponents({iconView, amountView});
  return view;
}

// Makes one card with its bar and wires its views, but shows no reward yet;
// DailyProgressRewardView::Initialize does that. Objects created later draw over earlier siblings,
// so the order of creation matters here.
DailyProgressRewardView* BuildCard(RectTransform& parent, const CardLook& look) {
  RectTransform* root = RectTransform::Create("Daily Progress Reward", &parent);
  root->SetSizeDelta(look.size);
  popup_layout::Sized(root, look.size.x, look.size.y);
  auto* view = root->gameObject()->AddComponent<DailyProgressRewardView>();
  DailyProgressRewardView::Parts parts;
  parts.width = look.size.x;

  // The bar runs under the cards, from the previous card's milestone to this one's.
  RectTransform* barRow = Placed("Progress", root, {0.5f, 0}, {look.size.x, look.barHeight},
                                 {0, look.barBottom + look.barHeight / 2});
  // The pieces stop at the milestones, so a later card's bar never covers an earlier milestone.
  const float half = (look.size.x - look.milestoneSize) / 2;
  // With a slot 210 wide and a milestone of 54, half is (210 - 54) / 2 = 78. The start piece
  // covers 0 to 78, from the slot's left edge to the milestone.
  RectTransform* startRect = Placed("Start", barRow, {0, 0.5f}, {half, look.barHeight}, {half / 2, 0});
  // Centered on the slot's left edge, so it reaches 78 into the previous slot and 78 into this
  // one, joining the two milestones. Its full width of 156 is one reward's whole span.
  RectTransform* centerRect = Placed("Center", barRow, {0, 0.5f}, {2 * half, look.barHeight}, {0, 0});
  // Covers 132 to 210, from the milestone to the slot's right edge; the bar view shows it only on
  // the last card.
  RectTransform* endRect = Placed("End", barRow, {1, 0.5f}, {half, look.barHeight}, {-half / 2, 0});
  DailyProgressBarView::Parts bar;
  bar.startRoot = startRect->gameObject();
  bar.startProgressBar = BuildBar(startRect, "Start");
  bar.centerRoot = centerRect->gameObject();
  bar.centerProgressBar = BuildBar(centerRect, "Center");
  bar.endRoot = endRect->gameObject();
  bar.endProgressBar = BuildBar(endRect, "End");
  // Created after the bar pieces so that it draws over their ends.
  RectTransform* milestone = Placed("Milestone", barRow, {0.5f, 0.5f}, {look.milestoneSize, look.milestoneSize});
  RectTransform* locked = Stretched("Locked", milestone);
  Picture(locked, "icons/lock")->SetPreserveAspect(true);
  RectTransform* unlocked = Stretched("Unlocked", milestone);
  Picture(unlocked, "icons/check")->SetPreserveAspect(true);
  bar.milestoneLocked = locked->gameObject();
  bar.milestoneUnlocked = unlocked->gameObject();
  // Anchored at the left, so that x = 0 means the start of the bar once the bar view has moved the
  // balloon under the piece it uses. The height adds half of each plus a gap of 2: 13 + 22 + 2 =
  // 37 above the bar's middle.
  RectTransform* balloon = Placed("Today", barRow, {0, 0.5f}, look.balloonSize, {0, look.barHeight / 2 + look.balloonSize.y / 2 + 2});
  Picture(balloon, "ui/tooltip")->SetRaycastTarget(false);
  bar.progressBalloonRoot = balloon;
  bar.progressBalloonText = Text(Stretched("Day", balloon, {4, 4, 2, 6}), TextStyleType::Default_BlueDark, FontSize::Size24);
  auto* barView = barRow->gameObject()->AddComponent<DailyProgressBarView>();
  barView->SetParts(bar);
  parts.progressBarView = barView;

  // Hangs from the top of the slot and is 16 narrower than it, which leaves 8 on each side and so
  // 16 between neighboring cards.
  RectTransform* card = Placed("Card", root, {0.5f, 1}, {look.size.x - 16, look.cardHeight}, {0, -look.cardHeight / 2});
  parts.backgroundImage = Picture(card, "ui/frames/InfoPanel_Green");
  parts.backgroundImage->SetRaycastTarget(false);
  RectTransform* dayRect = Placed("Day", card, {0.5f, 1}, {look.size.x - 40, 44}, {0, -32});
  parts.dayText = Text(dayRect, TextStyleType::Outline_WhiteOnBlack, FontSize::Size30);
  // Page and Reward use the same insets, so the currency lies exactly over the cream panel, which
  // is made first to stay behind it. The card view hides both together once the reward is
  // collected.
  RectTransform* page = Stretched("Page", card, {12, 12, 60, 12});
  Picture(page, "ui/panels/cream")->SetRaycastTarget(false);
  parts.pageRoot = page->gameObject();
  RectTransform* reward = Stretched("Reward", card, {12, 12, 60, 12});
  parts.rewardRoot = reward->gameObject();
  parts.currencyView = BuildCurrency(reward, look.iconSize, look.size.x - 50);
  RectTransform* collected = Placed("Collected", card, {0.5f, 0.5f}, {look.iconSize, look.iconSize}, {0, -16});
  Picture(collected, "icons/check")->SetPreserveAspect(true);
  parts.collectedRoot = collected->gameObject();
  // Over the card's lower edge, clear of the amount.
  RectTransform* collectRect = Placed("Collect", card, {0.5f, 0}, {look.size.x - 40, 60}, {0, 4});
  LumoButtonLook buttonLook;
  buttonLook.fontSize = FontSize::Size30;
  parts.collectButton = BuildLumoButton(*collectRect, buttonLook, Localization::Key("collect"));
  // Capturing the plain pointer works because the button sits inside the card that owns the view
  // and is destroyed with it.
  parts.collectButton->onClick.Add([view] { view->OnCollectClicked(); });
  // The title part is left null here; the card view checks for that and skips it.
  view->SetParts(parts);
  return view;
}

Popup* BuildDailyProgressPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(DailyProgressPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1160, 560});
  const float stripTop = layout.Number("window", "stripTop", 110);
  const float stripHeight = layout.Number("window", "stripHeight", 330);
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {320, 84});
  const float buttonBottom = layout.Number("window", "buttonBottom", 30);
  const CardLook look{layout.Size("card", "size", {210, 330}),       layout.Number("card", "cardHeight", 250),
                      layout.Number("card", "iconSize", 96),         layout.Number("card", "barHeight", 26),
                      layout.Number("card", "barBottom", 24),        layout.Number("card", "milestoneSize", 54),
                      layout.Size("card", "balloonSize", {64, 44})};

  // Filled in by the callback while BuildWindow runs. The callback holds this variable by
  // reference, and the code further down that uses the popup depends on it having been set.
  DailyProgressPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "DailyProgressPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<DailyProgressPopup>();
        return popup;
      },
      false);
  w.popupWindow->SetTitle(Localization::Key("daily_progress_title"));

  // The strip is wider than the window: the first reward to collect stands in the middle.
  RectTransform* viewport =
      Placed("Strip", w.window, {0.5f, 1}, {windowSize.x - 40, stripHeight}, {0, -stripTop - stripHeight / 2});
  // Clips the cards that slide past the viewport's sides. At a width of 1120 and 210 per card, a
  // little over five cards are visible.
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  RectTransform* strip = Placed("Rewards", viewport, {0.5f, 0.5f}, {look.size.x * 5, look.size.y});
  // Puts the strip's origin at its left edge, in the middle of the viewport.
  // DailyProgressPopup::OnPopupOpen counts card widths from there, so another pivot would shift
  // the card it centers.
  strip->SetPivot({0, 0.5f});
  auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // Cards start at the strip's left edge, whatever their number. The strip is five cards wide, but
  // that width does not limit how many are added.
  row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
  // The row must neither resize nor spread the cards. Three cards in a strip 1050 wide leave 420
  // spare, and sharing that out would break the rule that card i starts at i * cardWidth.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  RectTransform* closeRect =
      Placed("Days To Go", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  LumoButtonLook closeLook;
  closeLook.style = ButtonStyleType::RectangleLarge_Blue;
  closeLook.fontSize = FontSize::Size30;
  // This label is replaced by the days-to-go text when the popup opens with no reward pending.
  LumoButton* close = BuildLumoButton(*closeRect, closeLook, Localization::Key("continue"));
  // Copies the pointer, unlike the callback above, so this line has to come after BuildWindow has
  // set it.
  close->onClick.Add([popup] { popup->OnCloseButtonClicked(); });

  DailyProgressPopup::Parts parts;
  parts.rewardViewParent = strip;
  // Copies the look because the function runs when the popup opens, long after this call's locals
  // are gone.
  parts.rewardViewTemplate = [look](RectTransform& at) { return BuildCard(at, look); };
  // Has to match the width BuildCard gives a slot, since the popup multiplies it by the card's
  // index to find its place.
  parts.cardWidth = look.size.x;
  parts.closeButtonRoot = closeRect->gameObject();
  parts.closeButtonText = close->mainText();
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// Registers the builder under the request's own type name, which ties the two together. The lambda
// shares ownership of the style, so the style stays alive as long as the template can still build
// a popup.
PopupManagerView::PopupTemplate DailyProgressPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(DailyProgressPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildDailyProgressPopup(parent, style); }};
}

}  // namespace isle::popup_builders
