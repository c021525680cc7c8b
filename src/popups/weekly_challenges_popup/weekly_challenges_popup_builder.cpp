/*
 * Builds the popup's object tree in code and hands the pieces it must drive to the popup through
 * Parts, once everything exists. The main sizes come from the layout file, with defaults beside
 * their keys, and the bar's width also depends on the room left by the buttons in the corner. Each
 * card holds three views laid over one another, and the popup later shows the one that fits its
 * slot. Buttons call back into the popup, those of a card with the card's index. The template at
 * the end wraps all this in a function that builds the popup under a given parent.
 */
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup_builder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/progress_bars/progress_bar_builder.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/services/localization/localization.h"
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// The style of the plain dark texts: the goal, the words for waiting and done, the slot timer and
// the points on the bar. Texts on buttons, chips and badges set their own.
LumoText* Text(RectTransform* rect, FontSize size) {
  return popup_layout::StyledText(rect, TextStyleType::Default_BlueDark, size, engine::TextAnchor::MiddleCenter, true,
                                  FontSize::Size18);
}

LumoButton* Button(RectTransform* parent, const char* name, Vector2 size, Vector2 position, ButtonStyleType style,
                   const std::optional<LocalizedString>& label, std::function<void()> onClick) {
  // The anchor is the parent's bottom centre and the position is that of the button's centre, so y
  // counts upwards: a button 64 high at 80 covers 48 to 112 above the card's lower edge.
  RectTransform* rect = Placed(name, parent, {0.5f, 0}, size, position);
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::None;
  look.fontSize = FontSize::Size24;
  // The half-width buttons of the bottom row fit their words by shrinking.
  look.minFontSize = FontSize::Size18;
  look.textPadding = {8, 6};
  LumoButton* button = BuildLumoButton(*rect, look, label);
  button->onClick.Add(std::move(onClick));
  return button;
}

// The kind's picture with the smaller one on its lower right corner.
QuestIconView* BuildQuestIcon(RectTransform* parent, float size, float top,
                              const std::shared_ptr<const QuestIconTable>& icons) {
  // The position is that of the centre, so half the size is added to the gap above: size 64 with a
  // gap of 12 puts the centre 44 and the lower edge 76 below the card's top.
  RectTransform* rect = Placed("Quest Icon", parent, {0.5f, 1}, {size, size}, {0, -top - size / 2});
  // Both pictures start with the same sprite; the popup passes the challenge's kind to the view
  // when it draws the card.
  engine::Image* main = popup_layout::Decoration(Stretched("Main", rect), "icons/experience");
  engine::Image* child = popup_layout::Decoration(Placed("Child", rect, {1, 0}, {size * 0.5f, size * 0.5f}, {-4, 8}),
                                                  "icons/experience");
  auto* view = rect->gameObject()->AddComponent<QuestIconView>();
  view->SetParts(main, child, icons);
  return view;
}

// The index is copied into each button's handler, so a card's buttons keep acting on their own
// slot. The views for holding, waiting and done all fill the card, and RefreshSlot chooses between
// them.
WeeklyChallengeSlotParts BuildCard(RectTransform* row, WeeklyChallengesEventPopup* popup, std::size_t index,
                                   Vector2 card, float x, const std::shared_ptr<const QuestIconTable>& icons) {
  WeeklyChallengeSlotParts parts;
  RectTransform* root = Placed("Challenge", row, {0.5f, 0.5f}, card, {x, 0});
  // The first challenge stands where the reading starts: on the right in a right-to-left language.
  root->gameObject()->AddComponent<CultureMirroredRect>();
  Picture(Stretched("Card", root), "ui/panels/white")->SetType(engine::Image::Type::Sliced);
  const Vector2 wide{card.x - 40, 64};
  RectTransform* challenge = Stretched("Holding", root);
  parts.challengeRoot = challenge->gameObject();
  parts.questIcon = BuildQuestIcon(challenge, 64, 12, icons);
  // The upper parts are measured down from the card's top: the goal covers 80 to 144, the track
  // 149 to 183 and the chips 190 to 238. The skip button reaches 150 up from the bottom, so a card
  // lower than 388 would make it run into the chips.
  parts.description = Text(Placed("Goal", challenge, {0.5f, 1}, {card.x - 32, 64}, {0, -112}), FontSize::Size24);
  RectTransform* track = Placed("Progress", challenge, {0.5f, 1}, {card.x - 60, 34}, {0, -166});
  parts.progressBar = BuildGreenProgressBar(*track);
  parts.progress = popup_layout::StyledText(Stretched("Amount", track), TextStyleType::Outline_WhiteOnBlack, FontSize::Size24,
                                            engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  // The two chips meet in the middle: a card 300 wide gives each 130, centred at -65 and 65.
  const float half = (card.x - 40) / 2;
  parts.reward = popup_layout::CurrencyChip(Placed("Reward", challenge, {0.5f, 1}, {half, 48}, {-half / 2, -214}), 40,
                                            TextStyleType::Default_BlueDark, FontSize::Size30);
  parts.points = popup_layout::CurrencyChip(Placed("Points", challenge, {0.5f, 1}, {half, 48}, {half / 2, -214}), 40,
                                            TextStyleType::Default_BlueDark, FontSize::Size30);
  // The skip's price sits in its button, after the word.
  parts.skip = Button(challenge, "Skip", {card.x - 60, 60}, {0, 120}, ButtonStyleType::RectangleSmall_Gold, std::nullopt,
                      [popup, index] { popup->OnSkipClicked(index); });
  // The button was built without a label, since its face is split in two. At a width of 240 the
  // word takes 12 to 120 and the price 120 to 228, so neither can cover the other.
  auto* skipRect = parts.skip->GetComponent<RectTransform>();
  popup_layout::StyledText(Stretched("Text", skipRect, {12, (card.x - 60) / 2, 6, 6}), TextStyleType::Button_Gold,
                           FontSize::Size24, engine::TextAnchor::MiddleCenter, true, FontSize::Size18)
      ->SetLocalizedString(Localization::Key("weekly_challenges_skip"));
  parts.skipPrice = popup_layout::CurrencyChip(Stretched("Price", skipRect, {(card.x - 60) / 2, 12, 8, 8}), 36,
                                               TextStyleType::Button_Gold, FontSize::Size24);
  // Discarding and going to the task share the bottom row.
  const float halfButton = (card.x - 72) / 2;
  parts.discard = Button(challenge, "Discard", {halfButton, 56}, {-(halfButton + 12) / 2, 44},
                         ButtonStyleType::RectangleSmall_Red, Localization::Key("weekly_challenges_discard"),
                         [popup, index] { popup->OnDiscardClicked(index); });
  parts.goTo = Button(challenge, "GoTo", {halfButton, 56}, {(halfButton + 12) / 2, 44}, ButtonStyleType::RectangleSmall_Blue,
                      Localization::Key("show_me"), [popup, index] { popup->OnGoToClicked(index); });
  // The extra experience of a live event, on the reward's corner.
  RectTransform* badgeRect = Placed("Extra XP Badge", challenge, {0.5f, 1}, {64, 30}, {-36, -192});
  // The badge is only for show, so it must not catch taps.
  Picture(badgeRect, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = popup_layout::StyledText(Stretched("Text", badgeRect, {6, 6, 3, 3}), TextStyleType::Default_White,
                                                 FontSize::Size24, engine::TextAnchor::MiddleCenter, false, FontSize::Size18);
  parts.extraXpBadge = badgeRect->gameObject()->AddComponent<TextBadge>();
  parts.extraXpBadge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  // Hidden until RefreshSlot finds an experience reward with a multiplier above one.
  badgeRect->gameObject()->SetActive(false);
  // This overlaps the skip button and the bottom row, which is fine only because RefreshSlot never
  // shows it together with them.
  parts.collect = Button(challenge, "Collect", {card.x - 60, 64}, {0, 80}, ButtonStyleType::RectangleSmall_Green,
                         Localization::Key("weekly_challenges_collect"), [popup, index] { popup->OnCollectClicked(index); });
  RectTransform* waiting = Stretched("Waiting", root);
  parts.waitingRoot = waiting->gameObject();
  Text(Placed("Next", waiting, {0.5f, 1}, {card.x - 32, 80}, {0, -80}), FontSize::Size24)
      ->SetLocalizedString(Localization::Key("weekly_challenges_next_in"));
  RectTransform* timerRect = Placed("Timer", waiting, {0.5f, 1}, wide, {0, -150});
  parts.timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  // The label is put on the timer's own object, so one rect places both.
  parts.timer->SetTimerLabel(Text(timerRect, FontSize::Size30));
  // Belongs to the waiting view, so it is on offer only while the slot cools down.
  parts.video = Button(waiting, "Video", {card.x - 60, 64}, {0, 60}, ButtonStyleType::RectangleSmall_Green,
                       Localization::Key("weekly_challenges_watch_video"), [popup, index] { popup->OnVideoClicked(index); });
  RectTransform* done = Stretched("Done", root);
  parts.doneRoot = done->gameObject();
  Text(Placed("Done", done, {0.5f, 0.5f}, {card.x - 32, 120}, {0, 0}), FontSize::Size30)
      ->SetLocalizedString(Localization::Key("weekly_challenges_all_done"));
  return parts;
}

Popup* BuildWeeklyChallengesPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(WeeklyChallengesPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1040, 620});
  const Vector2 card = layout.Size("window", "cardSize", {300, 420});
  const float barTop = layout.Number("window", "barTop", 96);

  // The callback below fills this in while BuildWindow runs. It holds a reference to this local,
  // whereas the button handlers further down copy the pointer, so they have to be made after the
  // window.
  WeeklyChallengesEventPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "WeeklyChallengesEventPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Event,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<WeeklyChallengesEventPopup>();
        return popup;
      },
      true);
  WeeklyChallengesEventPopup::Parts parts;
  parts.window = w.popupWindow;
  // The event's countdown under the title, its help left of the points bar.
  const float timerTop = layout.Number("window", "timerTop", 52);
  LumoText* timerText = popup_layout::StyledText(Placed("Timer", w.window, {0.5f, 1}, {420, 36}, {0, -timerTop}),
                                                 TextStyleType::Default_Red, FontSize::Size24,
                                                 engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  auto* countdown = timerText->gameObject()->AddComponent<DateTimeFormatTimerView>();
  countdown->SetTimerLabel(timerText);
  // Two views share the text's object: the inner one writes the countdown into the label, and the
  // outer one is given the event when the popup opens and adds the words around the time.
  parts.timer = timerText->gameObject()->AddComponent<LiveOpsEventTimerView>();
  parts.timer->SetTimerView(countdown, Localization::Key("event_island_ends_in"));
  // The cards fill the bottom. In the top corner the share button, then the help beside it, level
  // with the points bar, which starts past both with its icon.
  const RectTransform* share = BuildNativeSharingButton(*w.window, NativeSharingButtonType::ChallengeReward, {0, 1});
  constexpr float kInfoSize = 56;
  constexpr float kGap = 12;
  // The help button begins one gap past the share button's right edge. With the share button's
  // centre at 40 and a width of 56, that is 40 + 28 + 12 = 80, and the help button's centre lies
  // at 108.
  const float infoLeft = share->anchoredPosition().x + share->sizeDelta().x / 2 + kGap;
  RectTransform* info = Placed("Info", w.window, {0, 1}, {kInfoSize, kInfoSize}, {infoLeft + kInfoSize / 2, -barTop});
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::Misc_Info;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  parts.infoButton = BuildLumoButton(*info, infoLook, std::nullopt);
  parts.infoButton->onClick.Add([popup] { popup->OnInfoClicked(); });
  const float iconSize = layout.Number("window", "scoreIconSize", 72);
  // The bar is centred, so the room taken on the left is taken off on both sides. Half the icon
  // counts too, as it sticks out past the bar's start. With infoLeft at 80 and an icon of 72, each
  // side loses 184, and a window 1040 wide leaves 672, enough for a bar of 600; a window 900 wide
  // leaves 532, which then wins.
  const float barRoom = windowSize.x - 2 * (infoLeft + kInfoSize + kGap + iconSize / 2);
  const float barWidth = std::min(layout.Number("window", "barWidth", 600), barRoom);
  RectTransform* bar = Placed("Points Bar", w.window, {0.5f, 1}, {barWidth, 44}, {0, -barTop});
  Picture(Stretched("Track", bar), "ui/progress_bars/Default_Green_background")->SetType(engine::Image::Type::Sliced);
  RectTransform* fill = Placed("Fill", bar, {0, 0.5f}, {0, 44}, {0, 0});
  // With the pivot on the left edge, a change of width lets the fill grow to the right only. It
  // starts with no width, and ShowProgress sets it.
  fill->SetPivot({0, 0.5f});
  Picture(Stretched("Picture", fill), "ui/progress_bars/Default_Green_fill")->SetType(engine::Image::Type::Sliced);
  parts.progressFill = fill;
  // ShowProgress multiplies this by the share reached, so it has to match the track's real width
  // for a full bar to end at its edge.
  parts.progressWidth = barWidth;
  parts.progress = Text(Stretched("Points", bar), FontSize::Size24);
  parts.progressTutorialMaskArea = bar;
  // The points' icon at the bar's start: where collected points land.
  RectTransform* icon = Placed("Score Icon", bar, {0, 0.5f}, {iconSize, iconSize}, {0, 0});
  popup_layout::Decoration(icon, "currencies/WeeklyChallengeEventScore_default");
  parts.scoreTarget = icon->gameObject()->AddComponent<CurrencyAnimationTarget>();
  parts.scaleTweener = icon->gameObject()->AddComponent<Tweener>();
  // Unscaled like the bar's fill, so both keep the same pace when the game's time is slowed.
  parts.scaleTweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
  auto* pop = icon->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  pop->SetComponent(icon->transform());
  // The icon jumps to 1.3 times its size and settles back to 1, so a finished pop leaves it at its
  // normal scale.
  pop->SetFromAndToScale({1.3f, 1.3f, 1}, {1, 1, 1});
  pop->SetDuration(0.3f);
  pop->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  parts.scaleTweener->AddTrack(pop);
  parts.targetFinder = w.window->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // Above the town's display, which the popup hides.
  parts.targetFinder->SetPriority(10);
  // Only this currency is given a target here; the challenge's own reward is not sent to the bar's
  // icon.
  parts.targetFinder->SetCurrencyAnimationTargets({{CurrencyType::WeeklyChallengeEventScore, parts.scoreTarget}});
  const Vector2 rewardSize = layout.Size("window", "rewardSize", {96, 96});
  // Stands 16 past the bar's right end: for a bar of 600 and a picture of 96 the centre is at 300
  // + 48 + 16 = 364. It follows the bar when that has to be narrower.
  RectTransform* reward = Placed("Reward", w.window, {0.5f, 1}, rewardSize, {barWidth / 2 + rewardSize.x / 2 + 16, -barTop});
  parts.rewardPicture = BuildingImageTemplates::BuildCardImage(Stretched("Building", reward), {});
  // The whole box takes the tap, not only the building's parts.
  engine::Image* tapArea = popup_layout::Decoration(reward, "ui/panels/white");
  // The image is fully transparent and there only to receive the pointer, which is why it is made
  // a raycast target.
  tapArea->SetColor({1, 1, 1, 0});
  tapArea->SetRaycastTarget(true);
  auto* rewardButton = reward->gameObject()->AddComponent<LumoButton>();
  // The button has no look of its own to change between its states.
  rewardButton->SetTransition(engine::Selectable::Transition::None);
  rewardButton->onClick.Add([popup] { popup->OnRewardInfoClicked(); });
  parts.weeklyRewardTutorialMaskArea = reward;
  // The row's lower edge sits 40 above the window's. With cards 420 high in a window of 620, its
  // top lies 160 below the window's top, just under the reward picture, which ends at 144; taller
  // cards need a taller window.
  RectTransform* row = Placed("Challenges", w.window, {0.5f, 0}, {windowSize.x - 40, card.y}, {0, card.y / 2 + 40});
  parts.tasksTutorialMaskArea = row;
  // Loaded once and shared by all the cards' icons.
  const std::shared_ptr<const QuestIconTable> icons = QuestIconTable::Load();
  const float step = card.x + 24;
  for (std::size_t i = 0; i < parts.slots.size(); ++i) {
    // Index 0, 1 and 2 give -1, 0 and 1 steps from the row's middle. With cards 300 wide the step
    // is 324, so the cards span 948 of a row of 1000. Taking off 1 centres exactly three cards;
    // another count needs another offset.
    parts.slots[i] = BuildCard(row, popup, i, card, (static_cast<float>(i) - 1) * step, icons);
  }
  // Comes last, because parts is moved from and the popup receives the slots only as they stand
  // now.
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The function keeps its own shared pointer to the style, so the style lives as long as the
// template does. The template carries the request's type name, which has to be the same for both.
PopupManagerView::PopupTemplate WeeklyChallengesPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(WeeklyChallengesEventPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildWeeklyChallengesPopup(parent, style); }};
}

}  // namespace isle::popup_builders
