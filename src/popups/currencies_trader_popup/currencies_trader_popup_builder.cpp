/*
 * Turns a popup style into a template whose callback builds the whole trader popup under a given
 * parent. The build reads its sizes, makes the window, hangs the balloon, timer, deal and list of
 * missing currencies in it, and ends by handing pointers to them to the popup in one Parts struct.
 * Currency rows are not built here: Parts carries three functions that build a row when the popup
 * calls them. Clicks go from the buttons to the popup or the balloon through handlers that hold
 * plain pointers, so those components must exist before the handlers are added.
 */
#include "src/popups/currencies_trader_popup/currencies_trader_popup_builder.h"

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_type.h"
#include "src/tutorials/characters/character_views.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

// Width is the whole row with the icon in it, so it must exceed the icon by more than the gap of
// 8, or no room is left for the amount.
struct CurrencyLook {
  float icon;
  float width;
  FontSize font;
};

// An icon with its amount to the right, counting when its amount changes.
CurrencyView* BuildCurrency(RectTransform& parent, const CurrencyLook& look, const char* name) {
  RectTransform* root = Placed(name, &parent, {0.5f, 0.5f}, {look.width, look.icon});
  Sized(root, look.width, look.icon);
  // Offsets are measured to the centre of a rect, so half the icon's width puts its left edge
  // flush with the row's.
  engine::Image* iconImage = Picture(Placed("Icon", root, {0, 0.5f}, {look.icon, look.icon}, {look.icon / 2, 0}),
                                     "currencies/Cash_default");
  // The box is square, and a sprite of another shape keeps its proportions inside it.
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  auto* icon = root->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  // What the icon and a gap of 8 leave goes to the amount. With an icon of 60 and a width of 200
  // the text is 132 wide and centred at 60 + 8 + 66 = 134, so it runs from 68 to 200, the row's
  // right edge.
  const float textWidth = look.width - look.icon - 8;
  RectTransform* amountRect = Placed("Amount", root, {0, 0.5f}, {textWidth, look.icon}, {look.icon + 8 + textWidth / 2, 0});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_Black, look.font, engine::TextAnchor::MiddleLeft);
  // The tweener sits on the text's own object, while the views sit on the row's root. The amount
  // view is given it below and counts through it.
  auto* tweener = amountRect->gameObject()->AddComponent<NumberTweener>();
  tweener->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  auto* amount = root->gameObject()->AddComponent<AnimatedCurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  amount->ConfigureAnimation(tweener, false);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  // Both views are registered here so that they can be looked up by type later, as BuildMissing
  // does to reach the amount's text.
  view->SetCurrencyComponents({icon, amount});
  return view;
}

// What one currency of the price lacks: its icon with the amount owned, then the amount required.
MissingCurrencyView* BuildMissing(RectTransform& parent, float iconSize) {
  // The width is the sum of the parts: a margin of 20, 220 for the owned amount, a gap of 10, 150
  // for the required amount and a margin of 20. Change one of them and the others must follow.
  const float width = 420;
  RectTransform* root = Placed("Missing Currency", &parent, {0.5f, 0.5f}, {width, iconSize + 10});
  Sized(root, width, iconSize + 10);
  Picture(root, "ui/panels/cream")->SetRaycastTarget(false);
  RectTransform* currentRect = Placed("Current", root, {0, 0.5f}, {220, iconSize}, {20 + 110, 0});
  // The row is as wide as its holder, so it fills it exactly. With an icon of 60 the owned amount
  // gets 220 - 60 - 8 = 152.
  CurrencyView* current = BuildCurrency(*currentRect, CurrencyLook{iconSize, 220, FontSize::Size36}, "Owned");
  // BuildCurrency styles each amount black, so the red has to be applied after it returns. The row
  // stays black if the view or its text is not there.
  if (auto* owned = current->GetCurrencyComponent<AnimatedCurrencyAmountView>()) {
    if (LumoText* text = owned->AmountText()) text->ApplyStyle(TextStyleType::Default_Red);
  }
  // Anchored to the right edge, hence the negative offset: the centre lies at 420 - 95 = 325 and
  // the text spans 250 to 400.
  RectTransform* requiredRect = Placed("Required", root, {1, 0.5f}, {150, iconSize}, {-20 - 75, 0});
  LumoText* requiredText = Text(requiredRect, TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleRight);
  // The required amount is a plain view without a tweener, unlike the owned one beside it.
  auto* required = root->gameObject()->AddComponent<CurrencyAmountView>();
  required->Configure(requiredText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<MissingCurrencyView>();
  view->Configure(current, required);
  return view;
}

// The position is the balloon's centre, measured from the lower left corner of the root.
SpeechBalloonView* BuildBalloon(RectTransform* root, Vector2 at, Vector2 size) {
  RectTransform* balloonRect = Placed("Speech Balloon", root, {0, 0}, size, at);
  // Unlike the other pictures here the balloon takes pointer hits, so a tap on it does not go
  // through to what lies behind.
  Picture(balloonRect, "ui/tooltip")->SetRaycastTarget(true);
  auto* group = balloonRect->gameObject()->AddComponent<engine::CanvasGroup>();
  // The inset of 108 keeps the text clear of the button, which is 76 high.
  LumoText* body = Text(Stretched("Body", balloonRect, {34, 34, 30, 108}), TextStyleType::Default_Black, FontSize::Size30,
                        engine::TextAnchor::MiddleCenter);
  // No click handler is passed because the balloon view it has to call does not exist yet. It is
  // added below, once the view is there.
  LumoButton* button = reward_popup_builders::BuildWideButton(*balloonRect, {230, 76}, 24, ButtonStyleType::RectangleLarge_Green,
                                                              Localization::Key("ok"), nullptr);
  auto* balloon = balloonRect->gameObject()->AddComponent<SpeechBalloonView>();
  button->onClick.Add([balloon] { balloon->OnButtonClicked(); });
  // The fade works on the canvas group added above, so text and button fade together with the
  // picture.
  balloon->SetShowAnimation(popup_layout::FadeIn(balloonRect, *group, 0.2f));
  SpeechBalloonView::Parts parts;
  parts.bodyText = body;
  parts.button = button;
  parts.buttonText = button->mainText();
  balloon->SetParts(parts);
  return balloon;
}

// The window comes first, since nearly everything else is placed in it, and SetParts comes last,
// when every part exists. Worked numbers in the comments below use the values written in these
// layout reads.
Popup* BuildCurrenciesTraderPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(CurrenciesTraderPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {760, 500});
  const Vector2 windowOffset = layout.Offset("window", "offset", {190, -10});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {240, 84});
  const float buttonBottom = layout.Number("window", "buttonBottom", 34);
  const float columnWidth = layout.Number("window", "columnWidth", 300);
  const float columnTop = layout.Number("window", "columnTop", 150);
  const float timerTop = layout.Number("window", "timerTop", 92);
  // The small look serves the costs, and its icon size the missing rows as well. The large look is
  // for what the player gets.
  const CurrencyLook small{layout.Number("currency", "smallIcon", 60), layout.Number("currency", "smallWidth", 200),
                           FontSize::Size36};
  const CurrencyLook large{layout.Number("currency", "largeIcon", 96), layout.Number("currency", "largeWidth", 230),
                           FontSize::Size50};
  const float rowHeight = layout.Number("currency", "rowHeight", 100);
  const float arrowSize = layout.Number("currency", "arrowSize", 96);
  // In this builder the value sets only the length of the pulse on the gains.
  const float dealSeconds = layout.Number("currency", "dealSeconds", 1.2f);
  const Vector2 characterSize = layout.Size("character", "size", {300, 380});
  const Vector2 balloonSize = layout.Size("character", "balloonSize", {420, 270});

  // The callback below fills this in while BuildWindow runs, which is why it may capture the
  // variable by reference. The click handlers further down run after this function has returned,
  // so they copy the pointer instead.
  CurrenciesTraderPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CurrenciesTraderPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CurrenciesTraderPopup>();
        return popup;
      },
      true);
  // The shift to the right makes room for the trader. The character and its balloon hang on the
  // root, not on the window, so they do not move with it.
  w.window->SetAnchoredPosition(windowOffset);
  w.popupWindow->SetTitle(Localization::Key("currenciesTrader.title"));

  // The trader stands at the lower left, its balloon above it.
  RectTransform* characterRect = Placed("Character", w.root, {0, 0}, characterSize,
                                        {30 + characterSize.x / 2, characterSize.y / 2});
  // With a size of 300 by 380 the rect above is centred at 180, 190: the trader spans 30 to 330
  // across and stands on the bottom edge.
  engine::Image* character = Picture(characterRect, "characters/" + std::string(NameOf(CharacterType::CurrencyTrader)));
  character->SetPreserveAspect(true);
  character->SetRaycastTarget(false);
  // The balloon is centred at 20 + 210 = 230 and 380 + 10 + 135 = 525, so its lower edge is at
  // 390, 10 above the trader's box. A taller character pushes it up by itself.
  SpeechBalloonView* balloon =
      BuildBalloon(w.root, {20 + balloonSize.x / 2, characterSize.y + 10 + balloonSize.y / 2}, balloonSize);

  // The timer under the ribbon.
  RectTransform* timerRect = Placed("Timer", w.window, {0.5f, 1}, {windowSize.x - 160, 44}, {22, -timerTop});
  // The clock covers the first 40 of the row and the label starts at 48, which leaves a gap of 8.
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {20, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = Text(Stretched("Time Left", timerRect, {48, 0, 0, 0}), TextStyleType::Default_BlueDark,
                             FontSize::Size30, engine::TextAnchor::MiddleLeft);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeFormatTimerView>();
  // Only the label is set here; the builder gives the timer no end time.
  timer->SetTimerLabel(timerText);

  // The deal: what the player gives on the left, what they get on the right.
  RectTransform* deal = Stretched("Deal", w.window);
  // A quarter of the window's width puts each column in the middle of its half. At 760 the centres
  // lie 190 either side of the middle, so columns of 300 leave 80 between them.
  const float halfGap = windowSize.x / 4;
  Text(Placed("Give Label", deal, {0.5f, 1}, {columnWidth, 44}, {-halfGap, -columnTop}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("currenciesTrader.you_give"));
  Text(Placed("Get Label", deal, {0.5f, 1}, {columnWidth, 44}, {halfGap, -columnTop}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("currenciesTrader.you_get"));
  // Columns start one label height below the label's centre: 150 + 44 = 194 from the top of the
  // window, while the label itself ends at 172.
  const float rowsTop = columnTop + 44;
  // The column is two rows high and placed by its centre, so one row height is added to its top:
  // 194 + 100 = 294, which spans 194 to 394.
  RectTransform* costColumn = Placed("Cost", deal, {0.5f, 1}, {columnWidth, rowHeight * 2}, {-halfGap, -rowsTop - rowHeight});
  Picture(costColumn, "ui/panels/inset")->SetRaycastTarget(false);
  RectTransform* costs = Stretched("Cost Currencies", costColumn, {10, 10, 10, 10});
  // The group only positions the rows. It neither controls nor stretches them, so they keep the
  // size BuildCurrency gave them. Two small rows take 60 + 6 + 60 = 126 of the 180 inside the
  // insets.
  auto* costLayout = costs->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  costLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  costLayout->SetSpacing(6);
  costLayout->SetChildControlWidth(false);
  costLayout->SetChildControlHeight(false);
  costLayout->SetChildForceExpandWidth(false);
  costLayout->SetChildForceExpandHeight(false);

  // The same vertical centre as both columns keeps the arrow level with them when the row height
  // changes.
  engine::Image* arrow = Picture(Placed("Arrow", deal, {0.5f, 1}, {arrowSize, arrowSize}, {0, -rowsTop - rowHeight}),
                                 "icons/trade");
  arrow->SetPreserveAspect(true);
  arrow->SetRaycastTarget(false);

  RectTransform* gainColumn = Placed("Gain", deal, {0.5f, 1}, {columnWidth, rowHeight * 2}, {halfGap, -rowsTop - rowHeight});
  // The background is an object of its own beside the gains, not a picture on the column as with
  // the costs. The popup can thus switch it off without hiding the currencies.
  RectTransform* inset = Stretched("Inset", gainColumn);
  Picture(inset, "ui/panels/inset")->SetRaycastTarget(false);
  RectTransform* gains = Stretched("Offered Currencies", gainColumn, {10, 10, 10, 10});
  auto* gainLayout = gains->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  gainLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  gainLayout->SetChildControlWidth(false);
  gainLayout->SetChildControlHeight(false);
  gainLayout->SetChildForceExpandWidth(false);
  gainLayout->SetChildForceExpandHeight(false);

  // The deal pulses what the player gets while the costs count down.
  auto* dealTweener = gainColumn->gameObject()->AddComponent<Tweener>();
  auto* pulse = gainColumn->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  // The tweener sits on the column but scales only the gains, so the inset behind them keeps
  // still.
  pulse->SetComponent(gains->transform());
  pulse->SetFromAndToScale({1, 1, 1}, {1.12f, 1.12f, 1});
  pulse->SetDuration(dealSeconds);
  // The curve rises from 0 to 1 at half time and falls back to 0. Over 1.2 seconds the scale goes
  // from 1 to 1.12 at 0.6 seconds and is 1 again at the end, so nothing has to reset it.
  pulse->SetCurve(engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  // The track is only added here. The popup gets the tweener through its parts and decides when to
  // play it.
  dealTweener->AddTrack(pulse);

  LumoButtonLook refuseLook;
  refuseLook.style = ButtonStyleType::RectangleLarge_Blue;
  refuseLook.fontSize = FontSize::Size30;
  // Both buttons are children of the deal, so they disappear with it when the deal is hidden. With
  // a bottom of 34 and a height of 84 the centre is at 76.
  RectTransform* refuseRect = Placed("Refuse", deal, {0.5f, 0}, buttonSize, {-halfGap, buttonBottom + buttonSize.y / 2});
  LumoButton* refuse = BuildLumoButton(*refuseRect, refuseLook, Localization::Key("currenciesTrader.refuse"));
  refuse->onClick.Add([popup] { popup->OnRefuseClicked(); });
  LumoButtonLook acceptLook;
  // The style is left at the look's default; only the font is set, larger than on the refuse
  // button.
  acceptLook.fontSize = FontSize::Size36;
  RectTransform* acceptRect = Placed("Accept", deal, {0.5f, 0}, buttonSize, {halfGap, buttonBottom + buttonSize.y / 2});
  LumoButton* accept = BuildLumoButton(*acceptRect, acceptLook, Localization::Key("currenciesTrader.accept"));
  accept->onClick.Add([popup] { popup->OnPurchaseClicked(); });

  // What the wallet lacks, in place of the deal.
  RectTransform* missing = Placed("Missing Currencies", w.window, {0.5f, 0.5f}, {windowSize.x - 80, windowSize.y - 200},
                                  {0, -20});
  // The list hangs on the window rather than on the deal, so it can be shown while the deal is
  // hidden. Rows are 60 + 10 = 70 high, and three with their spacing take 234 of the 300
  // available.
  auto* missingLayout = missing->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  missingLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  missingLayout->SetSpacing(12);
  missingLayout->SetChildControlWidth(false);
  missingLayout->SetChildControlHeight(false);
  missingLayout->SetChildForceExpandWidth(false);
  missingLayout->SetChildForceExpandHeight(false);
  // A new popup starts with the list hidden.
  missing->gameObject()->SetActive(false);

  CurrenciesTraderPopup::Parts parts;
  // These functions run after this one has returned, so each copies its look or icon size instead
  // of referring to the locals.
  parts.currencySmallTemplate = [small](RectTransform& at) { return BuildCurrency(at, small, "Cost Currency"); };
  parts.currencyLargeTemplate = [large](RectTransform& at) { return BuildCurrency(at, large, "Offered Currency"); };
  const float missingIcon = small.icon;
  parts.currencyMissingTemplate = [missingIcon](RectTransform& at) { return BuildMissing(at, missingIcon); };
  // These are the buttons the popup can switch off together. The close button joins them only if
  // the window has one and it carries a LumoButton; otherwise the list holds just these two.
  parts.buttons = {refuse, accept};
  if (w.closeButton != nullptr) {
    if (auto* close = w.closeButton->gameObject()->GetComponent<LumoButton>()) parts.buttons.push_back(close);
  }
  parts.speechBalloonView = balloon;
  parts.dealView = deal->gameObject();
  parts.timerView = timer;
  parts.offeredCurrenciesInsetBackground = inset->gameObject();
  parts.offeredCurrenciesParent = gains;
  parts.costCurrenciesParent = costs;
  parts.missingCurrencyContainer = missing;
  parts.dealTweener = dealTweener;
  // The parts are moved into the popup, so every field must be set above this line and none read
  // below it.
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The name must equal the type name the request passes to its base class, as both take it from the
// same constant. The callback holds a share of the style, which therefore lives at least as long
// as the template, and each call builds a new popup.
PopupManagerView::PopupTemplate CurrenciesTraderPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CurrenciesTraderPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCurrenciesTraderPopup(parent, style); }};
}

}  // namespace isle::popup_builders
