/*
 * Builds the object trees for the chest payment buttons in code. Each builder lays out two rows
 * from the bottom edge of the given rectangle, collects the created widgets in a Parts value and
 * hands it to a component on the group's root. Both groups start inactive and wait for the
 * component's Initialize to show them. BuildTreasureChestButtons puts the two in the same
 * rectangle and ties them together.
 */
#include "src/quests/treasure_chests/views/treasure_chest_buttons_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using popup_layout::Decoration;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

// The lower row's centre over the rectangle's bottom edge, and the upper row's.
float LowerRow(const TreasureChestButtonsLook& look) { return look.buttonSize.y / 2; }
// With a button height of 100 and a spacing of 10, the lower centre is at 50 and the upper at 160,
// so the buttons cover 0 to 100 and 110 to 210.
float UpperRow(const TreasureChestButtonsLook& look) { return LowerRow(look) + look.buttonSize.y + look.buttonSpacing; }

}  // namespace

KeysTreasureChestButtons* BuildKeysTreasureChestButtons(RectTransform& rect, const TreasureChestButtonsLook& look,
                                                        const KeysTreasureChestButtonsTaps& taps) {
  const float lower = LowerRow(look);
  const float upper = UpperRow(look);
  RectTransform* root = Stretched("Keys Buttons", &rect);
  KeysTreasureChestButtons::Parts parts;
  parts.root = root->gameObject();
  // Anchored to the middle of the bottom edge, so the rows keep their height above that edge
  // however tall the rectangle is.
  RectTransform* keysRect = Placed("Keys", root, {0.5f, 0}, look.buttonSize, {0, upper});
  LumoButtonLook keysLook;
  keysLook.style = ButtonStyleType::RectangleLarge_Green;
  LumoButton* keysButton = BuildLumoButton(*keysRect, keysLook, std::nullopt);
  CurrencyView* price = popup_layout::CurrencyChip(Stretched("Price", keysRect, {16, 16, 10, 10}), look.buttonSize.y - 26,
                                                   TextStyleType::Button_Green, FontSize::Size36);
  parts.currencyButton = keysRect->gameObject()->AddComponent<CurrencyButton>();
  parts.currencyButton->Configure(price, keysButton);
  RectTransform* storeRect = Placed("Store", root, {0.5f, 0}, look.buttonSize, {0, lower});
  // A look passed in by the caller is used as it is; PurchaseButtonLook::Load runs only when there
  // is none.
  parts.iapSaleButton = BuildIAPSaleButton(*storeRect, look.storeLook ? *look.storeLook : PurchaseButtonLook::Load());
  auto* keys = root->gameObject()->AddComponent<KeysTreasureChestButtons>();
  // SetParts stores a copy, so every part has to be filled in before this call.
  keys->SetParts(parts);
  // A caller's tap replaces the direct purchase, for instance to do something else before any keys
  // are spent. The default handler can hold a raw pointer because the component sits on the
  // button's parent.
  if (taps.keys) {
    keysButton->onClick.Add(taps.keys);
  } else {
    keysButton->onClick.Add([keys] { keys->OnCurrencyClicked(); });
  }
  if (taps.store) {
    // In place of the purchase the price button makes itself.
    if (auto* storeButton = storeRect->gameObject()->GetComponent<LumoButton>()) {
      // Without clearing, a tap would run both the button's own handlers and the caller's.
      storeButton->onClick.Clear();
      storeButton->onClick.Add(taps.store);
    }
  }
  // Keeps the unfilled buttons out of sight until Initialize finds the chest unlocked.
  root->gameObject()->SetActive(false);
  return keys;
}

VideoTreasureChestButtons* BuildVideoTreasureChestButtons(RectTransform& rect, const TreasureChestButtonsLook& look) {
  const float lower = LowerRow(look);
  const float upper = UpperRow(look);
  RectTransform* root = Stretched("Video Buttons", &rect);
  VideoTreasureChestButtons::Parts parts;
  parts.root = root->gameObject();
  const engine::Vector2 lineSize{look.buttonSize.x, 50};
  parts.buttonUpperText =
      Text(Placed("Upper Text", root, {0.5f, 0}, lineSize, {0, upper}), TextStyleType::Default_Green, FontSize::Size36);
  // Takes exactly the place of the upper text; UpdateVisuals shows one of the two and hides the
  // other.
  RectTransform* timerRect = Placed("Timer", root, {0.5f, 0}, lineSize, {0, upper});
  Decoration(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {24, 0}), "icons/timer");
  LumoText* timerText =
      Text(Stretched("Time Left", timerRect, {50, 0, 0, 0}), TextStyleType::Default_BlueDark, FontSize::Size30);
  parts.timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  parts.timer->SetTimerLabel(timerText);

  RectTransform* videoRect = Placed("Watch Video", root, {0.5f, 0}, look.buttonSize, {0, lower});
  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Green;
  videoLook.fontSize = FontSize::Size30;
  // The icon's size follows the button's height: at a height of 100 it is 70 wide, centred at x =
  // 51, and so covers 16 to 86.
  const float iconSize = look.buttonSize.y - 30;
  videoLook.textPadding = {16, 14};
  LumoButton* button = BuildLumoButton(*videoRect, videoLook, Localization::Key("watch_video"));
  // The label keeps clear of the icon on the icon's side only, which leaves a narrow button room for it.
  if (auto* label = videoRect->gameObject()->GetComponentInChildren<LumoText>()) {
    if (auto* labelRect = label->gameObject()->GetComponent<RectTransform>()) {
      // Left margin, icon and a gap of 10: with an icon of 70 the label starts at 96. The lower
      // offset is read back, so the vertical padding stays as built.
      labelRect->SetOffsetMin({16 + iconSize + 10, labelRect->offsetMin().y});
    }
  }
  engine::GameObject* play = Decoration(Placed("Video Icon", videoRect, {0, 0.5f}, {iconSize, iconSize}, {16 + iconSize / 2, 2}),
                                        "ui_sprites/Video")
                                 ->gameObject();
  // Same size and place as the video icon, so the two can stand in for each other. It starts
  // hidden, and the watch button receives both.
  engine::GameObject* spinner =
      Decoration(Placed("Spinner", videoRect, {0, 0.5f}, {iconSize, iconSize}, {16 + iconSize / 2, 2}), "icons/timer")
          ->gameObject();
  spinner->SetActive(false);
  auto* watch = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  watch->Configure(button, play, spinner);
  // The watch button's component does the work on a tap. It lives on the same object as the
  // clickable button, which is why the raw pointer can be captured.
  button->onClick.Add([watch] { watch->OnClicked(); });
  parts.watchVideoButton = watch;
  auto* video = root->gameObject()->AddComponent<VideoTreasureChestButtons>();
  video->SetParts(parts);
  root->gameObject()->SetActive(false);
  return video;
}

// The groups overlap on purpose, as only one is shown at a time. The joining component sits on the
// rectangle itself, not on a group's root, so hiding either group leaves it active.
TreasureChestButtons* BuildTreasureChestButtons(RectTransform& rect, const TreasureChestButtonsLook& look) {
  KeysTreasureChestButtons* keys = BuildKeysTreasureChestButtons(rect, look);
  VideoTreasureChestButtons* video = BuildVideoTreasureChestButtons(rect, look);
  auto* buttons = rect.gameObject()->AddComponent<TreasureChestButtons>();
  buttons->Configure(keys, video);
  return buttons;
}

}  // namespace isle
