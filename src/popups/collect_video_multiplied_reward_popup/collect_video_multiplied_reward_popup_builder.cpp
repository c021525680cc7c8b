/*
 * Builds the object tree of the video-multiplied reward popup and hands its pieces to the popup
 * component. A shared helper makes the window, calling back to attach the component, and the rest
 * is placed inside it by the sizes in the reward style. The amount area joins a counting view and
 * a struck-through old one under a comparison view, with a scale punch and a badge on top. Below
 * it lie two alternative sets of buttons, which the popup switches between as the reward becomes
 * multiplied. SetParts comes last, once every piece exists, and the popup reaches them through it
 * from then on.
 */
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_builder.h"

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Adds a text to an existing rect. Bold is fixed here, so the callers vary only style, size range
// and alignment.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, FontSize minSize, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = minSize;
  look.alignment = alignment;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

Popup* BuildCollectVideoMultipliedRewardPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                              const RewardPopupsStyle& layout) {
  const auto& s = layout.videoReward;
  CollectVideoMultipliedRewardPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CollectVideoMultipliedRewardPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CollectVideoMultipliedRewardPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("reward_congratulations"));
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());

  // The amount: a big icon with the counting amount under it, the old amount struck through beside.
  const float top = shared->generic.headerSize.y / 2 + 20;
  RectTransform* amountRoot = Placed("Reward", w.window, {0.5f, 1}, s.amountSize, {0, -top - s.amountSize.y / 2});
  // The icon takes the top 62% of the area and the amount the bottom 36%, each centred at half its
  // own share from its edge. For an area 200 high that is an icon of 124 and a text row of 72,
  // with 4 left between them. Changing one share means changing its matching half, 0.31 or 0.18,
  // as well.
  RectTransform* iconRect = Placed("Icon", amountRoot, {0.5f, 1}, {s.amountSize.y * 0.62f, s.amountSize.y * 0.62f},
                                   {0, -s.amountSize.y * 0.31f});
  engine::Image* iconImage = Picture(iconRect, "currencies/Gold_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  RectTransform* amountRect = Placed("Amount", amountRoot, {0.5f, 0}, {s.amountSize.x, s.amountSize.y * 0.36f},
                                     {0, s.amountSize.y * 0.18f});
  LumoText* amountText = Text(amountRect, TextStyleType::Default_BlueDark, FontSize::Size50, FontSize::Size30,
                              engine::TextAnchor::MiddleCenter);
  auto* tweener = amountRect->gameObject()->AddComponent<NumberTweener>();
  // One count-up lasts 0.8 seconds unless told otherwise, and the popup's coroutine waits for it
  // before the punch and the badge.
  tweener->SetDefaultDuration(0.8f);
  tweener->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  auto* newIcon = amountRoot->gameObject()->AddComponent<CurrencyIconView>();
  newIcon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  // The popup looks for this animated type on the new view; with a plain amount view there the
  // number would jump instead of counting.
  auto* newAmount = amountRoot->gameObject()->AddComponent<AnimatedCurrencyAmountView>();
  // A zero is written out here, whereas the old amount below hides it.
  newAmount->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  newAmount->ConfigureAnimation(tweener, false);
  auto* newView = amountRoot->gameObject()->AddComponent<CurrencyView>();
  newView->SetCurrencyComponents({newIcon, newAmount});

  // Level with the main amount and to its right: 110 wide around 120, so it covers 65 to 175 from
  // the centre. A long main amount can reach into that space.
  RectTransform* oldRect = Placed("Old Amount", amountRoot, {0.5f, 0}, {110, 44}, {120, s.amountSize.y * 0.18f});
  LumoText* oldText = Text(oldRect, TextStyleType::Default_Black, FontSize::Size30, FontSize::Size20,
                           engine::TextAnchor::MiddleCenter);
  oldText->SetColor({0.45f, 0.42f, 0.5f, 1});
  RectTransform* strike = Placed("Strike", oldRect, {0.5f, 0.5f}, {80, 4});
  Picture(strike, "ui/panels/dark")->SetRaycastTarget(false);
  auto* oldAmount = oldRect->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  oldAmount->Configure(oldText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Hide);
  oldAmount->SetNewCurrencyAmountView(newAmount);
  auto* oldView = oldRect->gameObject()->AddComponent<CurrencyView>();
  oldView->SetCurrencyComponents({oldAmount});
  auto* comparison = amountRoot->gameObject()->AddComponent<ComparisonCurrencyViews>();
  // The new view comes first and the old one second; the popup asks this component for either of
  // them by role.
  comparison->Configure(newView, oldView);

  // A little punch of the amount when it lands and when it is collected.
  auto* collectTweener = amountRoot->gameObject()->AddComponent<Tweener>();
  auto* punch = amountRoot->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  punch->SetComponent(amountRoot->gameObject()->transform());
  // The curve below goes from 0 to 1 and back to 0, so the scale rises to 1.18 at 0.15 seconds and
  // is back to 1 at 0.3. Ending at 0 is what returns the amount to its normal size.
  punch->SetFromAndToScale({1, 1, 1}, {1.18f, 1.18f, 1});
  punch->SetDuration(0.3f);
  punch->SetCurve(engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  collectTweener->AddTrack(punch);

  // The multiplier badge at the icon's corner.
  RectTransform* badgeRect = Placed("Multiplier Badge", amountRoot, {0.5f, 1}, {100, 52}, {s.amountSize.y * 0.42f, -24});
  Picture(badgeRect, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = Text(Stretched("Text", badgeRect, {8, 8, 6, 6}), TextStyleType::Default_White, FontSize::Size30,
                             FontSize::Size20, engine::TextAnchor::MiddleCenter);
  auto* badge = badgeRect->gameObject()->AddComponent<TextBadge>();
  badge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  // Stays hidden until the popup shows it with the multiplier, after the count-up.
  badgeRect->gameObject()->SetActive(false);

  // Not multiplied: the offer line, the watch-video button and a small collect button side by side.
  RectTransform* videoGroup = Stretched("Watch Video", w.window);
  RectTransform* offerRect = Placed("Offer", videoGroup, {0.5f, 0}, {s.windowSize.x - 100, 50}, {0, 150});
  Text(offerRect, TextStyleType::Default_BlueDark, FontSize::Size30, FontSize::Size20, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("increase_reward_watch_ad"));
  // Together with the small collect button this makes a row: 260 wide at -140 and 140, they leave
  // 20 between them. They reach 120 above the window's bottom, just under the offer line, which
  // starts at 125.
  RectTransform* videoRect = Placed("Watch Video Button", videoGroup, {0.5f, 0}, {260, 90}, {-140, 75});
  // No click handler is given here, because the WatchVideoButton that handles it needs the
  // finished button first; it is added further down.
  LumoButton* videoButton = reward_popup_builders::BuildWideButton(
      *videoRect, {260, 90}, 0, ButtonStyleType::RectangleLarge_Green, Localization::Key("watch_video"), nullptr);
  if (LumoText* label = videoButton->mainText()) {
    RectTransform* labelRect = label->gameObject()->GetComponent<RectTransform>();
    // Moves only the label's left edge, to clear the 56 wide picture centred at 52, which ends at
    // 80. The lower edge keeps its value.
    labelRect->SetOffsetMin({84, labelRect->offsetMin().y});
  }
  RectTransform* playRect = Placed("Play", videoButton->gameObject()->GetComponent<RectTransform>(), {0, 0.5f}, {56, 56},
                                   {52, 2});
  Picture(playRect, "icons/experience")->SetPreserveAspect(true);
  // Centred on the same point as the play picture and slightly smaller, so the label's inset
  // clears this one too.
  RectTransform* spinnerRect = Placed("Spinner", videoButton->gameObject()->GetComponent<RectTransform>(), {0, 0.5f},
                                      {52, 52}, {52, 2});
  Picture(spinnerRect, "icons/timer")->SetPreserveAspect(true);
  auto* watchVideo = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  watchVideo->Configure(videoButton, playRect->gameObject(), spinnerRect->gameObject());
  videoButton->onClick.Add([watchVideo] { watchVideo->OnClicked(); });

  RectTransform* smallRect = Placed("Small Collect", w.window, {0.5f, 0}, {260, 90}, {140, 75});
  // Beside the green video offer, collecting without it is the quieter choice.
  reward_popup_builders::BuildWideButton(*smallRect, {260, 90}, 0, ButtonStyleType::RectangleLarge_Blue,
                                         Localization::Key("collect"), [popup] { popup->OnCollectClicked(); });
  // Takes the place of the two smaller buttons, with its lower edge at the same height: 78 - 48 =
  // 30, as 75 - 45 is for them.
  RectTransform* bigRect = Placed("Big Collect", w.window, {0.5f, 0}, {340, 96}, {0, 78});
  reward_popup_builders::BuildWideButton(*bigRect, {340, 96}, 0, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("collect"), [popup] { popup->OnCollectClicked(); });
  // Matches the look of a reward not yet multiplied; UpdateLook sets it anew on every opening.
  bigRect->gameObject()->SetActive(false);

  CollectVideoMultipliedRewardPopup::Parts parts;
  // The window may come without a close button. The part is then null, and the popup skips it on
  // opening.
  parts.closeButton = w.closeButton != nullptr ? w.closeButton->gameObject() : nullptr;
  parts.currencyViews = comparison;
  parts.collectTweener = collectTweener;
  parts.multiplierBadge = badge;
  parts.smallCollectButton = smallRect->gameObject();
  parts.bigCollectButton = bigRect->gameObject();
  parts.watchVideoGroup = videoGroup->gameObject();
  parts.watchVideoButton = watchVideo;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The factory keeps both styles alive through its shared pointers. The layout is dereferenced on
// each build, so it must not be null.
PopupManagerView::PopupTemplate CollectVideoMultipliedRewardPopupTemplate(
    std::shared_ptr<const PopupStyle> style, std::shared_ptr<const RewardPopupsStyle> layout) {
  return {std::string(CollectVideoMultipliedRewardPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) {
            return BuildCollectVideoMultipliedRewardPopup(parent, style, *layout);
          }};
}

}  // namespace isle::popup_builders
