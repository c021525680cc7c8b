/*
 * Builds the wheel of fortune popup's object tree in code and hands the popup the pointers it
 * works with. WheelOfFortunePopupTemplate, at the end, pairs the popup's type name with a builder.
 * That builder reads the layout numbers, opens a window around a WheelOfFortunePopup, and fills
 * one Parts value section by section: wheel, wallet, winnings, buttons, effects. Partitions and
 * winnings lines are not built here but passed on as templates that make one when called. Within a
 * parent, a later child is drawn over an earlier one, so the order of creation matters throughout.
 * SetParts comes last because it moves the filled Parts into the popup.
 */
#include "src/services/native_sharing/views/native_sharing_button_builder.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_builder.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/localizations/localization_cache.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/level_extra_xp_event_view.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud/pling_templates.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_popup_request.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_partition.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_currency_bars_view.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_winnings_element.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::CurrencyChip;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor anchor) {
  return popup_layout::StyledText(rect, style, size, anchor, true, FontSize::Size18);
}

// A chip whose amount counts to a new one over the seconds given, as the town's wallet bars do.
CurrencyView* CountingChip(CurrencyView* chip, float seconds) {
  // The counting view takes over the label that the still view was already writing to, so the chip
  // keeps its look. The label has to be read from the still view before that view is destroyed.
  auto* still = chip->GetCurrencyComponent<CurrencyAmountView>();
  auto* counting = chip->gameObject()->AddComponent<AnimatedCurrencyAmountView>();
  counting->Configure(still->AmountText(), NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  counting->ConfigureAnimation(NumberTweener::AddCounter(*chip->gameObject(), seconds), false);
  // Replaces the chip's component list with the same icon and the new counting amount. With the
  // still view out of the list before it is destroyed, the chip is not left pointing at it, and
  // two views do not write to one label.
  chip->SetCurrencyComponents({chip->GetCurrencyComponent<CurrencyIconView>(), counting});
  engine::Destroy(still);
  return chip;
}

// The player's level: its badge over the start of the bar towards the next one, as on the town's display.
LevelBarView* BuildLevelBar(RectTransform* parent, float height, float width, const HUDStyle& style) {
  RectTransform* rect = RectTransform::Create("Level Bar", parent);
  popup_layout::Sized(rect, width, height);
  RectTransform* track = RectTransform::Create("Progress", rect);
  track->SetAnchors({0, 0.5f}, {0, 0.5f});
  track->SetPivot({0, 0.5f});
  // The track starts under the middle of the badge and gives up the same length in width, so it
  // still ends at the right edge. With a height of 42 and a width of 110, it starts at 21 and is
  // 89 long.
  track->SetAnchoredPosition({height * 0.5f, 0});
  track->SetSizeDelta({width - height * 0.5f, height * 0.6f});
  popup_layout::Decoration(track, style.levelProgressBar + "_background");
  engine::Image* fill = popup_layout::Decoration(Stretched("Fill", track, {3, 3, 3, 3}), style.levelProgressBar + "_fill");
  // As a filled image, the bar shows progress by how much of the picture is uncovered from the
  // left, not by changing its size, so its ends are not squeezed at low progress.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  // Created after the track so that it covers the track's start.
  RectTransform* badge = RectTransform::Create("Badge", rect);
  badge->SetAnchors({0, 0.5f}, {0, 0.5f});
  badge->SetPivot({0, 0.5f});
  badge->SetSizeDelta({height, height});
  popup_layout::Decoration(badge, style.levelBadge)->SetPreserveAspect(true);
  LumoText* label = Text(Stretched("Level", badge), TextStyleType::HUD_Currency, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  auto* view = rect->gameObject()->AddComponent<LevelBarView>();
  LevelBarView::SceneObjects objects;
  // The target sits on the badge, so experience flying to the bar lands there and not in the
  // middle of the track.
  objects.currencyAnimationTarget = badge->gameObject()->AddComponent<CurrencyAnimationTarget>();
  objects.levelLabel = label;
  objects.levelProgressBar = fill;
  objects.numberTweener = NumberTweener::AddCounter(*rect->gameObject(), style.countSeconds);
  // The town's own bar celebrates a level-up once the wheel is closed.
  objects.showLevelup = false;
  objects.levelExtraXPEventView = LevelExtraXPEventView::AddToTrack(*track->gameObject(), fill, style);
  view->SetSceneObjects(objects);
  return view;
}

engine::Image* Slice(RectTransform* parent, const char* name) {
  // A full disc stretched over the whole partition, so the background, highlight and fade made
  // from it cover one another exactly. It ignores raycasts, so it does not catch clicks.
  engine::Image* image = Picture(Stretched(name, parent), "ui/wheel_of_fortune/disc");
  image->SetRaycastTarget(false);
  return image;
}

// One partition: the slice, its dimming and flash overlays, and the reward near the rim.
WheelOfFortunePartition* BuildPartition(RectTransform& parent, float diameter) {
  // The root fills the whole parent, so its centre is the wheel's centre. The contents are placed
  // straight up from there, towards the rim, and turning the root about its centre carries them
  // round the wheel together.
  RectTransform* root = Stretched("Partition", &parent);
  auto* partition = root->gameObject()->AddComponent<WheelOfFortunePartition>();
  WheelOfFortunePartition::Parts parts;
  parts.background = Slice(root, "Background");
  parts.highlightOverlay = Slice(root, "Highlight");
  parts.highlightOverlay->gameObject()->SetActive(false);
  // Lies over the highlight but under the reward, which is created next, so the glow appears
  // behind the icon and amount.
  RectTransform* shine = Placed("Shine", root, {0.5f, 0.5f}, {diameter * 0.3f, diameter * 0.3f}, {0, diameter * 0.33f});
  Picture(shine, "fx/glow")->SetRaycastTarget(false);
  shine->gameObject()->SetActive(false);
  parts.shine = shine->gameObject();
  // With a diameter of 520 the box is 124.8 by 156 and centred 166.4 above the middle. It reaches
  // from 88.4 to 244.4, inside the wheel's radius of 260.
  RectTransform* reward = Placed("Reward", root, {0.5f, 0.5f}, {diameter * 0.24f, diameter * 0.3f}, {0, diameter * 0.32f});
  auto* column = reward->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The column takes its children's sizes from what Sized gives them, and without forced expansion
  // it does not stretch them to fill the box. At a diameter of 520 the icon is 62.4 high and the
  // amount 41.6, together 104 of the 156 available, centred.
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  RectTransform* iconRect = RectTransform::Create("Icon", reward);
  const float icon = diameter * 0.12f;
  popup_layout::Sized(iconRect, icon, icon);
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  RectTransform* amountRect = RectTransform::Create("Amount", reward);
  popup_layout::Sized(amountRect, diameter * 0.24f, diameter * 0.08f);
  LumoText* amountText = Text(amountRect, TextStyleType::Outline_WhiteOnBlack, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  auto* iconView = reward->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  auto* amountView = reward->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amountText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  parts.currencyView = reward->gameObject()->AddComponent<CurrencyView>();
  parts.currencyView->SetCurrencyComponents({iconView, amountView});
  // The reward object is both the particle anchor and the animation source, so a burst and the
  // flying currency start from the same place, wherever the wheel has stopped.
  parts.particleAnchor = reward;
  parts.animationSource = reward->gameObject()->AddComponent<CurrencyAnimationSource>();
  // Sits between hub and reward. At a diameter of 520 it reaches from 65 to 101.4 above the
  // centre, while a hub of size 110 ends at 55.
  RectTransform* badge = Placed("Multiplier", root, {0.5f, 0.5f}, {diameter * 0.14f, diameter * 0.07f}, {0, diameter * 0.16f});
  Picture(badge, "ui/badges/text")->SetRaycastTarget(false);
  parts.textBadgeText = Text(Stretched("Text", badge, {6, 4, 6, 4}), TextStyleType::Default_White, FontSize::Size24,
                             engine::TextAnchor::MiddleCenter);
  badge->gameObject()->SetActive(false);
  parts.textBadge = badge->gameObject();
  // Created last so that it dims the reward and the badge too, not just the slice.
  parts.fadeOverlay = Slice(root, "Fade");
  parts.fadeOverlay->gameObject()->SetActive(false);
  partition->SetParts(parts);
  return partition;
}

// One of the wheel's own effects, kept for the popup's life and played by it; none when its file is
// missing or broken (the wheel turns without it).
SpawnedParticles* WheelParticles(RectTransform& parent, const char* path) {
  std::string error;
  const std::optional<SpawnedParticlesTemplate> effect = SpawnedParticlesTemplate::Load(path, &error);
  // A failed load is logged and gives null, so whoever uses the result has to check it, as
  // BuildWheelOfFortunePopup does before adjusting either effect.
  if (!effect) {
    engine::Log::Error("Wheel of fortune effect: " + error);
    return nullptr;
  }
  return effect->Instantiate(parent.transform());
}

LumoButton* Button(RectTransform* rect, ButtonStyleType style, const std::optional<LocalizedString>& label) {
  // Without a label the button stays bare for the caller to fill, as the spin buttons do with a
  // price and the free spin with an icon and its own text. The grey look while not interactable is
  // shared by the buttons made here.
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  look.fontSize = FontSize::Size30;
  return BuildLumoButton(*rect, look, label);
}

CurrencyButton* SpinButton(RectTransform* rect, ButtonStyleType style, TextStyleType text, float iconSize) {
  LumoButton* button = Button(rect, style, std::nullopt);
  CurrencyView* price = CurrencyChip(Stretched("Price", rect, {12, 12, 6, 6}), iconSize, text, FontSize::Size36);
  // CurrencyButton goes on the same object as the LumoButton. The click wiring further down
  // depends on this, since it finds the LumoButton through the CurrencyButton's GetComponent.
  auto* currencyButton = rect->gameObject()->AddComponent<CurrencyButton>();
  currencyButton->Configure(price, button);
  return currencyButton;
}

Popup* BuildWheelOfFortunePopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  // The last argument of each lookup is the fallback value, and the worked numbers in the comments
  // below use these fallbacks.
  const LayoutNumbers layout = LayoutNumbers::Load(WheelOfFortunePopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1040, 720});
  const float diameter = layout.Number("wheel", "diameter", 520);
  // The layout measures down from the window's top, while positions grow upwards from the top left
  // anchor, hence the minus sign. The wheel then spans 50 to 570 across and 130 to 650 down a
  // window of 1040 by 720, leaving the column to start at 620.
  const Vector2 wheelCentre{layout.Number("wheel", "centreX", 310), -layout.Number("wheel", "centreTop", 390)};
  const Vector2 arrowSize = layout.Size("wheel", "arrowSize", {72, 96});
  const float hubSize = layout.Number("wheel", "hubSize", 110);
  const float lampSize = layout.Number("wheel", "lampSize", 30);
  const float columnLeft = layout.Number("column", "left", 620);
  const float columnWidth = layout.Number("column", "width", 380);
  const float walletTop = layout.Number("column", "walletTop", 96);
  const float winningsTop = layout.Number("column", "winningsTop", 160);
  const float winningsHeight = layout.Number("column", "winningsHeight", 200);
  const Vector2 buttonSize = layout.Size("column", "buttonSize", {320, 92});
  const float buttonsBottom = layout.Number("column", "buttonsBottom", 40);
  const float buttonSpacing = layout.Number("column", "buttonSpacing", 16);
  const float iconSize = layout.Number("column", "iconSize", 44);
  const float walletIcon = layout.Number("column", "walletIconSize", 34);

  WheelOfFortunePopup* popup = nullptr;
  // The callback sets popup while the window is being built. It holds a reference to a local
  // variable, so it must not be kept and run later. The click handlers copy the pointer, so they
  // have to be added after this call.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "WheelOfFortunePopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Purple,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<WheelOfFortunePopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(LocalizationCache::WheelOfFortune());
  // Shown with the prize, for the player to share the win.
  engine::GameObject* share = BuildNativeSharingButton(*w.window, NativeSharingButtonType::WheelOfFortune)->gameObject();
  WheelOfFortunePopup::Parts parts;
  // The window may come without a close button, and the part is then null.
  parts.closeButton = w.closeButton != nullptr ? w.closeButton->gameObject() : nullptr;

  // The wheel: partitions and lamps turn together; the rim, hub and pointer stay.
  RectTransform* wheelArea = Placed("Wheel Area", w.window, {0, 1}, {diameter, diameter}, wheelCentre);
  RectTransform* wheel = Stretched("Wheel", wheelArea);
  parts.wheel = wheel;
  parts.partitionParent = Stretched("Partitions", wheel);
  // The negative insets let the rim stand out 6 beyond the wheel on each side. Created after the
  // wheel, it covers the partitions' outer edge.
  Picture(Stretched("Rim", wheelArea, {-6, -6, -6, -6}), "ui/wheel_of_fortune/rim")->SetRaycastTarget(false);
  // The lamps sit on the rim and turn with the partitions.
  RectTransform* lamps = Stretched("Lamps", wheelArea);
  // The lamps are drawn over the rim and the partitions under it, so they cannot share one parent.
  // The popup therefore gets two transforms and has to turn both by the same angle.
  parts.lamps = lamps;
  // Twelve lamps 30 degrees apart close the circle. Sine gives x and cosine gives y, so they run
  // clockwise from the top: with a radius of 247, lamp 0 is at (0, 247) and lamp 3 at (247, 0).
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * WheelOfFortunePopup::Degrees30 * 3.14159265f / 180;
    const float radius = diameter * 0.475f;
    RectTransform* lamp = Placed("Lamp", lamps, {0.5f, 0.5f}, {lampSize, lampSize},
                                 {std::sin(angle) * radius, std::cos(angle) * radius});
    Picture(lamp, "ui/wheel_of_fortune/lamp")->SetRaycastTarget(false);
  }
  Picture(Placed("Hub", wheelArea, {0.5f, 0.5f}, {hubSize, hubSize}, {0, 0}), "ui/wheel_of_fortune/hub")
      ->SetRaycastTarget(false);
  RectTransform* arrow = Placed("Arrow", wheelArea, {0.5f, 1}, arrowSize, {0, arrowSize.y * 0.05f});
  // Makes the arrow swing from a point near its top instead of its middle. For an arrow 96 high
  // the pivot is 78 above the lower edge and 18 below the upper one.
  arrow->SetPivot({0.5f, 0.8125f});
  Picture(arrow, "ui/wheel_of_fortune/arrow")->SetRaycastTarget(false);
  parts.arrow = arrow;
  // Copies the diameter, because the template is kept in the popup's parts and is called after
  // this function has returned.
  parts.partitionTemplate = [diameter](RectTransform& at) { return BuildPartition(at, diameter); };

  // The column: the wallet, the winnings, then the buttons from the bottom up.
  const float columnCentre = columnLeft + columnWidth / 2;
  RectTransform* wallet = Placed("Wallet", w.window, {0, 1}, {columnWidth, walletIcon + 8}, {columnCentre, -walletTop});
  auto* walletRow = wallet->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  walletRow->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  walletRow->SetSpacing(10);
  walletRow->SetChildControlWidth(true);
  walletRow->SetChildControlHeight(true);
  walletRow->SetChildForceExpandWidth(false);
  walletRow->SetChildForceExpandHeight(false);
  auto* bars = wallet->gameObject()->AddComponent<WheelOfFortunePopupCurrencyBarsView>();
  WheelOfFortunePopupCurrencyBarsView::Bars walletBars;
  // The level bar's tweener takes its time from the same style value, so the chips and the bar
  // count at the same pace.
  const float countSeconds = HUDStyle::Load().countSeconds;
  auto chip = [&](const char* name) {
    return CountingChip(
        CurrencyChip(RectTransform::Create(name, wallet), walletIcon, TextStyleType::Default_BlueDark, FontSize::Size24),
        countSeconds);
  };
  auto add = [&](const char* name, CurrencyType type) {
    RectTransform* rect = RectTransform::Create(name, wallet);
    popup_layout::Sized(rect, walletIcon, walletIcon);
    engine::Image* plus = Picture(rect, "icons/plus");
    plus->SetPreserveAspect(true);
    auto* button = rect->gameObject()->AddComponent<LumoButton>();
    button->SetButtonImage(plus);
    // The handler outlives this function, so it copies bars and type, while the surrounding lambda
    // may use references because it is only called here. Unlike the decorations, the plus picture
    // keeps its raycasts, as it has to receive the click.
    button->onClick.Add([bars, type] { bars->OnAddClicked(type); });
    return button;
  };
  // The row lays out its children in order of creation, so the order of these calls is the order
  // on screen: level, tokens, gold with its plus, cash with its plus. Moving a call moves its
  // element.
  walletBars.level = BuildLevelBar(wallet, walletIcon + 8, layout.Number("column", "levelWidth", 110), HUDStyle::Load());
  walletBars.token = chip("Tokens");
  walletBars.gold = chip("Gold");
  walletBars.addGold = add("Add Gold", CurrencyType::Gold);
  walletBars.cash = chip("Cash");
  walletBars.addCash = add("Add Cash", CurrencyType::Cash);
  bars->SetBars(walletBars);
  parts.currencyBars = bars;

  RectTransform* winnings = Placed("Winnings", w.window, {0, 1}, {columnWidth, winningsHeight},
                                   {columnCentre, -winningsTop - winningsHeight / 2});
  Picture(Stretched("Panel", winnings), "ui/panels/inset")->SetRaycastTarget(false);
  Text(Placed("Title", winnings, {0.5f, 1}, {columnWidth - 24, 40}, {0, -26}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("rewards.winnings_title"));
  // The title takes up 6 to 46 below the panel's top, and the list's inset of 52 starts it just
  // under that.
  RectTransform* list = Stretched("List", winnings, {16, 16, 52, 12});
  auto* listColumn = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  listColumn->SetChildAlignment(engine::TextAnchor::UpperCenter);
  listColumn->SetSpacing(6);
  // Unlike the wallet row, this group leaves its children's sizes alone, so each line keeps the
  // size that the template below sets, 340 by 44.
  listColumn->SetChildControlWidth(false);
  listColumn->SetChildControlHeight(false);
  listColumn->SetChildForceExpandWidth(false);
  listColumn->SetChildForceExpandHeight(false);
  parts.winningsPanel = winnings->gameObject();
  parts.winningsContainer = list;
  parts.winningsTemplate = [iconSize, columnWidth](RectTransform& at) {
    RectTransform* line = RectTransform::Create("Won", &at);
    line->SetSizeDelta({columnWidth - 40, iconSize});
    CurrencyView* chip = CurrencyChip(line, iconSize, TextStyleType::Default_BlueDark, FontSize::Size30);
    auto* element = line->gameObject()->AddComponent<WheelOfFortuneWinningsElement>();
    // The won currency lands on the line's icon.
    element->SetParts({.currencyView = chip,
                       .target = line->transform()->GetChild(0)->gameObject()->AddComponent<CurrencyAnimationTarget>(),
                       .plingTemplate = &BuildInterfacePling,
                       .plingOffset = {-iconSize * 1.3f, iconSize * 0.2f, 0}});
    return element;
  };
  parts.winningsTargetFinder = winnings->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // Above the town's display, which the popup hides.
  parts.winningsTargetFinder->SetPriority(10);

  // Spin buttons: premium at the bottom, then normal, then the free spin (or its timer) on top.
  const float step = buttonSize.y + buttonSpacing;
  auto buttonAt = [&](const char* name, int row) {
    // Rows count upwards from the window's bottom, 108 apart: the centres are at 86, 194 and 302.
    // Row 2 ends at 348, which leaves 12 below the winnings panel, whose lower edge is 360 from
    // the bottom.
    return Placed(name, w.window, {0, 0}, buttonSize, {columnCentre, buttonsBottom + buttonSize.y / 2 + step * row});
  };
  RectTransform* premium = buttonAt("Premium Spin", 0);
  parts.premiumSpinButton = SpinButton(premium, ButtonStyleType::RectangleLarge_Gold, TextStyleType::Button_Gold, iconSize);
  RectTransform* normal = buttonAt("Normal Spin", 1);
  parts.normalSpinButton = SpinButton(normal, ButtonStyleType::RectangleLarge_Green, TextStyleType::Button_Green, iconSize);
  RectTransform* free = buttonAt("Free Spin", 2);
  LumoButton* freeButton = Button(free, ButtonStyleType::RectangleLarge_Blue, std::nullopt);
  engine::GameObject* play = Placed("Video Icon", free, {0, 0.5f}, {44, 44}, {44, 0})->gameObject();
  Picture(play->GetComponent<RectTransform>(), "ui_sprites/Video")->SetRaycastTarget(false);
  // Takes the same place as the video icon and starts hidden. WatchVideoButton is given both, and
  // showing them together would draw one over the other.
  engine::GameObject* spinner = Placed("Spinner", free, {0, 0.5f}, {40, 40}, {44, 0})->gameObject();
  Picture(spinner->GetComponent<RectTransform>(), "icons/timer")->SetRaycastTarget(false);
  spinner->SetActive(false);
  Text(Stretched("Text", free, {76, 12, 12, 6}), TextStyleType::Button_Blue, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("free"));
  auto* watch = free->gameObject()->AddComponent<WatchVideoButton>();
  watch->Configure(freeButton, play, spinner);
  // This click goes to the WatchVideoButton, while the paid spin buttons call the popup directly.
  freeButton->onClick.Add([watch] { watch->OnClicked(); });
  parts.freeSpinRoot = free->gameObject();
  parts.freeSpinButton = watch;
  // Shares row 2 with the free spin button and starts hidden, so only one of the two should be
  // active at a time.
  RectTransform* timerRect = buttonAt("Free Spin Timer", 2);
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {36, 0}), "icons/timer")->SetRaycastTarget(false);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(Text(Stretched("Time", timerRect, {64, 6, 6, 6}), TextStyleType::Default_BlueDark,
                            FontSize::Size30, engine::TextAnchor::MiddleCenter));
  timerRect->gameObject()->SetActive(false);
  parts.freeSpinTimerRoot = timerRect->gameObject();
  parts.freeSpinTimer = timer;
  // An empty area with no picture of its own, used to mark out the three spin buttons. It is 344
  // by 332 and centred at 194, so it reaches from 28 to 360 and leaves 12 around the buttons on
  // every side.
  RectTransform* mask = Placed("Spin Buttons", w.window, {0, 0}, {buttonSize.x + 24, step * 3 + 8},
                               {columnCentre, buttonsBottom - buttonSpacing / 2 + step * 1.5f});
  parts.spinButtonsMask = mask;

  // Collect and the spinning text share row 1 with the normal spin, and Skip shares row 0 with the
  // premium spin. They start hidden to match the popup's first state, WaitingForSpin. Whatever
  // shows one of them has to hide the others in its row.
  RectTransform* collect = buttonAt("Collect", 1);
  LumoButton* collectButton = Button(collect, ButtonStyleType::RectangleLarge_Green, Localization::Key("collect"));
  collect->gameObject()->SetActive(false);
  parts.collectRoot = collect->gameObject();
  RectTransform* skip = buttonAt("Skip", 0);
  LumoButton* skipButton = Button(skip, ButtonStyleType::RectangleLarge_BlueGray, Localization::Key("dialog_skip"));
  skip->gameObject()->SetActive(false);
  parts.skipRoot = skip->gameObject();
  RectTransform* spinning = buttonAt("Spinning", 1);
  Text(spinning, TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("fortune_spinner.spinning"));
  spinning->gameObject()->SetActive(false);
  parts.spinningTextRoot = spinning->gameObject();

  parts.normalSpinButton->GetComponent<LumoButton>()->onClick.Add([popup] { popup->OnNormalSpinClicked(); });
  parts.premiumSpinButton->GetComponent<LumoButton>()->onClick.Add([popup] { popup->OnPremiumSpinClicked(); });
  collectButton->onClick.Add([popup] { popup->OnCollectClicked(); });
  skipButton->onClick.Add([popup] { popup->OnSkipSpinClicked(); });
  parts.shareRoot = share;
  share->SetActive(false);
  // Last, so that the bursts and the confetti fall over the whole window.
  parts.particleParent = Stretched("Currency Particles", w.window);
  parts.confettiParent = Stretched("Confetti", w.window);
  // Both effects hang from the wheel area and not from the wheel, so they stay in place while the
  // partitions turn beneath them.
  parts.spinningParticles = WheelParticles(*wheelArea, "particles/wheel_of_fortune_spinning.json");
  parts.successParticles = WheelParticles(*wheelArea, "particles/wheel_of_fortune_success.json");
  // The emission radius comes to 244.4 for a diameter of 520, close to the ring of lamps at 247.
  if (parts.spinningParticles != nullptr) {
    // Off the rim, whatever the wheel's size.
    for (engine::ParticleSystem* system : parts.spinningParticles->ParticleSystems()) system->shape.radius = diameter * 0.47f;
  }
  // The effect is raised 156 from the centre for a diameter of 520, a little below the middle of
  // the reward at 166.4.
  if (parts.successParticles != nullptr) {
    // Over the won partition, which stops under the pointer.
    parts.successParticles->transform()->SetLocalPosition({0, diameter * 0.3f, 0});
  }
  // Parts is moved from here, so each field must be set before this call, and parts must not be
  // read after it.
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate WheelOfFortunePopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The lambda holds its own share of the style, which keeps the style alive for as long as the
  // template can still build popups.
  return {std::string(WheelOfFortunePopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildWheelOfFortunePopup(parent, style); }};
}

}  // namespace isle::popup_builders
