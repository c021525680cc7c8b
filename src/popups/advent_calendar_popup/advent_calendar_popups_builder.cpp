#include "src/popups/advent_calendar_popup/advent_calendar_popups_builder.h"

#include <string>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/animation_sfx_trigger.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Shorthand for centred labels; those that need left or right alignment call StyledText
// themselves.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

// One day: a tappable present over its day number; an opened one shows what was in it.
AdventCalendarPresentItem BuildItem(RectTransform& parent, Vector2 cell) {
  RectTransform* root = RectTransform::Create("Present", &parent);
  root->SetSizeDelta(cell);
  engine::Image* card = Picture(Stretched("Card", root), "ui/panels/white");
  card->SetType(engine::Image::Type::Sliced);
  // The card fills the tile and takes the taps, while the picture above it is no raycast target,
  // so a tap anywhere on the tile counts.
  card->SetRaycastTarget(true);
  AdventCalendarPresentItem item;
  // The button belongs on the root, because the calendar removes a tile by destroying the object
  // that holds its button.
  item.button = root->gameObject()->AddComponent<LumoButton>();
  item.button->SetButtonImage(card);
  // Sizes follow the cell: at 80 by 80 the picture gets 64 by 49.6 and sits 8 above the middle,
  // and the reward label gets 72 by 24, centred 13.6 above the bottom edge.
  item.present = Placed("Picture", root, {0.5f, 0.5f}, {cell.x * 0.8f, cell.y * 0.62f}, {0, cell.y * 0.1f})
                     ->gameObject()
                     ->AddComponent<engine::Image>();
  item.present->SetPreserveAspect(true);
  item.present->SetRaycastTarget(false);
  item.rewardText = Text(Placed("Reward", root, {0.5f, 0}, {cell.x - 8, cell.y * 0.3f}, {0, cell.y * 0.17f}),
                         TextStyleType::Default_BlueDark, FontSize::Size24);
  // The index is still 0 here; the calendar sets it after calling the template.
  return item;
}

Popup* BuildCalendar(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared, const LayoutNumbers& layout) {
  // The worked figures below use the numbers passed in these calls; other layout values shift
  // them.
  const Vector2 windowSize = layout.Size("calendar", "size", {1100, 620});
  const Vector2 cell = layout.Size("calendar", "cellSize", {80, 80});
  const float spacing = layout.Number("calendar", "spacing", 10);
  const float columns = layout.Number("calendar", "columns", 12);
  const float gridTop = layout.Number("calendar", "gridTop", 130);
  const float footerHeight = layout.Number("calendar", "footerHeight", 80);
  const float bodyTop = layout.Number("calendar", "bodyTop", 80);

  AdventCalendarEventPopup* popup = nullptr;
  // BuildWindow has to run the callback before it returns, because popup is set through the
  // captured reference and the click handlers below copy it.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "AdventCalendarEventPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Event,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<AdventCalendarEventPopup>();
        return popup;
      },
      true);
  AdventCalendarEventPopup::Parts parts;
  parts.window = w.popupWindow;
  // The event's header art behind the line under the title; the help on its left, the countdown on its right.
  const float headerHeight = layout.Number("calendar", "headerHeight", 64);
  const float sideWidth = layout.Number("calendar", "headerSideWidth", 300);
  // The cream panel stands in until the popup opens and sets the header picture from the event's
  // content package.
  parts.headerImage = Picture(Placed("Header Art", w.window, {0.5f, 1}, {windowSize.x - 48, headerHeight}, {0, -bodyTop}),
                              "ui/panels/cream");
  parts.headerImage->SetType(engine::Image::Type::Sliced);
  parts.headerImage->SetRaycastTarget(false);
  // Art, text, help and countdown share the height bodyTop. The text leaves sideWidth free on both
  // sides: 1100 - 2 * 300 gives it 500.
  parts.body = Text(Placed("Body", w.window, {0.5f, 1}, {windowSize.x - 2 * sideWidth, 48}, {0, -bodyTop}),
                    TextStyleType::Default_BlueDark, FontSize::Size30);
  RectTransform* info = Placed("Info", w.window, {0, 1}, {52, 52}, {64, -bodyTop});
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::Misc_Info;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  parts.infoButton = BuildLumoButton(*info, infoLook, std::nullopt);
  parts.infoButton->onClick.Add([popup] { popup->OnInfoClicked(); });
  // With a sideWidth of 300 the countdown is 240 wide and centred 160 in from the right edge, so
  // it keeps to its own side of the text.
  LumoText* eventTimerText =
      popup_layout::StyledText(Placed("Event Timer", w.window, {1, 1}, {sideWidth - 60, 44}, {-sideWidth / 2 - 10, -bodyTop}),
                               TextStyleType::Default_Red, FontSize::Size24, engine::TextAnchor::MiddleCenter, true,
                               FontSize::Size18);
  auto* eventCountdown = eventTimerText->gameObject()->AddComponent<DateTimeFormatTimerView>();
  eventCountdown->SetTimerLabel(eventTimerText);
  // Label, countdown and event timer sit on one object, so the calendar hides all three when it
  // switches off the event timer's object.
  parts.eventTimer = eventTimerText->gameObject()->AddComponent<LiveOpsEventTimerView>();
  parts.eventTimer->SetTimerView(eventCountdown, Localization::Key("event_island_ends_in"));
  // Columns and the gaps between them: 12 * 80 + 11 * 10 = 1070, which fits the window's 1100.
  const float gridWidth = columns * cell.x + (columns - 1) * spacing;
  // What is left between the top part and the footer: 620 - 130 - 80 - 40 = 370. Four rows of
  // tiles need 4 * 80 + 3 * 10 = 350, so 48 days fit at these sizes.
  const float gridHeight = windowSize.y - gridTop - footerHeight - 40;
  // Positions refer to the middle of a rect, so half the height is added to gridTop: the centre
  // lies 130 + 185 = 315 below the window's top.
  RectTransform* grid = Placed("Presents", w.window, {0.5f, 1}, {gridWidth, gridHeight}, {0, -gridTop - gridHeight / 2});
  auto* layoutGroup = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layoutGroup->SetCellSize(cell);
  layoutGroup->SetSpacing({spacing, spacing});
  layoutGroup->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // The layout should give a whole number of columns, since the width above uses the value as it
  // is and the grid takes its integer part.
  layoutGroup->SetConstraintCount(static_cast<int>(columns));
  layoutGroup->SetChildAlignment(engine::TextAnchor::UpperCenter);
  parts.itemParent = grid;
  // Copies the cell size, because the popup calls the template when it opens, long after this
  // function has returned.
  parts.itemTemplate = [cell](RectTransform& at) { return BuildItem(at, cell); };

  // Centred 80 / 2 + 24 = 64 above the window's bottom, the footer reaches from 24 to 104. The
  // grid ends at 120, which leaves a gap of 16.
  RectTransform* footer = Placed("Footer", w.window, {0.5f, 0}, {windowSize.x - 80, footerHeight}, {0, footerHeight / 2 + 24});
  engine::Image* footerPanel = Picture(Stretched("Panel", footer), "ui/panels/cream");
  footerPanel->SetType(engine::Image::Type::Sliced);
  parts.footerImage = footerPanel;
  // The whole strip, panel included, so that the calendar can hide it in one step once all
  // presents are claimed.
  parts.footer = footer->gameObject();
  // Ready and Waiting fill the same space; the calendar switches them in opposite ways, so one
  // shows at a time.
  RectTransform* ready = Stretched("Ready", footer);
  parts.readyContainer = ready->gameObject();
  parts.readyText = Text(Stretched("Text", ready), TextStyleType::Default_BlueDark, FontSize::Size36);
  RectTransform* waiting = Stretched("Waiting", footer);
  parts.waitingContainer = waiting->gameObject();
  // Text and timer are each (1100 - 120) / 2 = 490 wide and meet at the middle. The text is
  // centred at -245 and right-aligned, so it ends at 0; the timer is centred at 257 and
  // left-aligned, so it starts at 12.
  parts.nextText = popup_layout::StyledText(Placed("Next", waiting, {0.5f, 0.5f}, {(windowSize.x - 120) / 2, 60}, {-(windowSize.x - 120) / 4, 0}),
                                            TextStyleType::Default_BlueDark, FontSize::Size30,
                                            engine::TextAnchor::MiddleRight, true, FontSize::Size18);
  RectTransform* timerRect = Placed("Timer", waiting, {0.5f, 0.5f}, {(windowSize.x - 120) / 2, 60}, {(windowSize.x - 120) / 4 + 12, 0});
  LumoText* timerText = popup_layout::StyledText(timerRect, TextStyleType::Default_BlueDark, FontSize::Size30,
                                                 engine::TextAnchor::MiddleLeft, true, FontSize::Size18);
  parts.nextTimer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  parts.nextTimer->SetTimerLabel(timerText);
  // Parts is moved from here, so any further widget has to be added above.
  popup->SetParts(std::move(parts));
  return popup;
}

// The box, the reward over it, the hints and the buttons are all built at once; the popup shows
// and hides them as the opening goes on.
Popup* BuildClaim(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared, const LayoutNumbers& layout,
                  engine::AnimationLibrary& animations) {
  const Vector2 windowSize = layout.Size("claim", "size", {640, 620});
  const Vector2 presentSize = layout.Size("claim", "presentSize", {260, 260});
  const Vector2 buttonSize = layout.Size("claim", "buttonSize", {300, 96});
  const float textWidth = windowSize.x - 80;

  AdventCalendarEventClaimRewardPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "AdventCalendarEventClaimRewardPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Event,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<AdventCalendarEventClaimRewardPopup>();
        return popup;
      },
      false);
  // This title is fixed, while the calendar's comes from the event's assets.
  w.popupWindow->SetTitle(Localization::Key("advent_calendar_title"));
  AdventCalendarEventClaimRewardPopup::Parts parts;
  // The animator's clips move "Box" and its lid "Box/Lid"; the two halves fill the same square.
  RectTransform* stage = Placed("Present", w.window, {0.5f, 0.5f}, presentSize, {0, 20});
  parts.openingAnimator = stage->gameObject()->AddComponent<engine::Animator>();
  stage->gameObject()->AddComponent<AnimationSfxTrigger>();
  RectTransform* box = Placed("Box", stage, {0.5f, 0.5f}, presentSize);
  parts.boxBottom = box->gameObject()->AddComponent<engine::Image>();
  parts.boxBottom->SetPreserveAspect(true);
  parts.boxBottom->SetRaycastTarget(true);
  // No tint: the opened box keeps its colours when the button turns off.
  parts.openButton = box->gameObject()->AddComponent<LumoButton>();
  parts.openButton->SetTransition(engine::Selectable::Transition::None);
  parts.openButton->onClick.Add([popup] { popup->OnOpenClicked(); });
  parts.boxTop = Stretched("Lid", box)->gameObject()->AddComponent<engine::Image>();
  parts.boxTop->SetPreserveAspect(true);
  // The lid lies over the box half that carries the button, so it lets taps through.
  parts.boxTop->SetRaycastTarget(false);
  // Set after Box and Lid have been made, so the paths that the clips move are already there.
  parts.openingAnimator->SetController(animations.GetController("advent_box"));

  RectTransform* reward = Placed("Reward", w.window, {0.5f, 0.5f}, {textWidth, presentSize.y + 40}, {0, 40});
  // One alpha covers the picture and both labels, which lets OpenRoutine fade the reward as a
  // whole.
  parts.rewardGroup = reward->gameObject()->AddComponent<engine::CanvasGroup>();
  // The reward is laid over the box and is there, though invisible, before the opening. If it
  // blocked raycasts, it would take the taps meant for the open button.
  parts.rewardGroup->SetBlocksRaycasts(false);
  parts.rewardPicture = Placed("Picture", reward, {0.5f, 0.5f}, {150, 150}, {0, 10})->gameObject()->AddComponent<engine::Image>();
  parts.rewardPicture->SetPreserveAspect(true);
  parts.rewardPicture->SetRaycastTarget(false);
  // Top and Bottom are both built, and the popup shows the one that suits the reward.
  parts.rewardTopText = Text(Placed("Top", reward, {0.5f, 1}, {textWidth, 56}, {0, -28}),
                             TextStyleType::Default_BlueDark, FontSize::Size36);
  // Under the box, clear of its ribbon.
  parts.rewardBottomText = Text(Placed("Bottom", reward, {0.5f, 0}, {textWidth, 56}, {0, -20}),
                                TextStyleType::Default_BlueDark, FontSize::Size36);

  RectTransform* collect = Placed("Tap", w.window, {0.5f, 0}, {textWidth, 60}, {0, 80});
  // The text does not change with the present, so it is set once and the popup only keeps the
  // object to switch it on and off.
  Text(collect, TextStyleType::Default_BlueDark, FontSize::Size30)
      ->SetLocalizedString(Localization::Key("advent_calendar_tap_to_open"));
  parts.collectText = collect->gameObject();
  // The two surprise lines are hidden by the popup's Initialize and shown on opening only for a
  // bonus gift.
  RectTransform* surprise = Placed("Surprise", w.window, {0.5f, 1}, {textWidth, 48}, {0, -100});
  Text(surprise, TextStyleType::Default_BlueDark, FontSize::Size30)
      ->SetLocalizedString(Localization::Key("advent_calendar_bonus_gift"));
  parts.surpriseText = surprise->gameObject();
  RectTransform* surpriseBody = Placed("Surprise Body", w.window, {0.5f, 0}, {textWidth, 44}, {0, 134});
  Text(surpriseBody, TextStyleType::Default_BlueDark, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("advent_calendar_bonus_gift_body"));
  parts.surpriseBodyText = surpriseBody->gameObject();
  // Holds both buttons, so that the popup can reveal them together after the reward is collected.
  RectTransform* group = Stretched("Buttons", w.window);
  reward_popup_builders::BuildWideButton(*group, buttonSize, 36, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("ok"), [popup] { popup->ClosePopupRequest(); });
  // Beside the button that shows with the opened present's reward.
  BuildNativeSharingButton(*group, NativeSharingButtonType::AdventCalendarReward);
  parts.buttonGroup = group->gameObject();
  // Last, so that the confetti falls over the whole window.
  parts.confettiParent = Stretched("Confetti", w.window);
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The layout is loaded once, and one animation library serves each claim popup built. The lambdas
// share ownership of them and of the style, so all three outlive this call for as long as the
// templates are kept.
std::vector<PopupManagerView::PopupTemplate> AdventCalendarPopupTemplates(std::shared_ptr<const PopupStyle> style) {
  auto layout = std::make_shared<const LayoutNumbers>(LayoutNumbers::Load(AdventCalendarPopupsLayoutPath));
  auto animations = std::make_shared<engine::AnimationLibrary>();
  // The keys are the type names of the requests themselves, so a template is found under the name
  // its request carries.
  return {{std::string(AdventCalendarEventPopupRequest::PopupTypeName),
           [style, layout](RectTransform& parent) { return BuildCalendar(parent, style, *layout); }},
          {std::string(AdventCalendarEventClaimRewardPopupRequest::PopupTypeName),
           [style, layout, animations](RectTransform& parent) { return BuildClaim(parent, style, *layout, *animations); }}};
}

}  // namespace isle::popup_builders
