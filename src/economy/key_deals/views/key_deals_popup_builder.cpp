#include "src/economy/key_deals/views/key_deals_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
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
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

// A green price button with the currency's icon left of the amount.
LumoButton* PriceButton(RectTransform& rect, engine::Image*& icon) {
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Green;
  look.textPadding = {60, 12};
  LumoButton* button = BuildLumoButton(rect, look, Localization::Integer(std::int32_t{0}));
  icon = Picture(Placed("Currency", &rect, {0, 0.5f}, {48, 48}, {38, 2}), "currencies/SilverKey_default");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  return button;
}

KeyDealView* BuildCard(RectTransform& parent, Vector2 size, float imageSize) {
  RectTransform* card = Placed("Key Deal", &parent, {0.5f, 0.5f}, size);
  Sized(card, size.x, size.y);
  Picture(card, "ui/panels/cream")->SetRaycastTarget(false);
  BuildingImage* image = BuildingImageTemplates::BuildCardImage(
      Placed("Building", card, {0.5f, 1}, {imageSize, imageSize}, {0, -16 - imageSize / 2}), {});
  LumoText* name = Text(Placed("Name", card, {0.5f, 1}, {size.x - 20, 52}, {0, -imageSize - 42}),
                        TextStyleType::Default_BlueDark, FontSize::Size24);
  LumoText* level = Text(Placed("Unlock Level", card, {0.5f, 0}, {size.x - 20, 30}, {0, 107}),
                         TextStyleType::Default_Red, FontSize::Size24);
  RectTransform* priceRect = Placed("Price", card, {0.5f, 0}, {size.x - 30, 70}, {0, 16 + 35});
  engine::Image* priceIcon = nullptr;
  LumoButton* price = PriceButton(*priceRect, priceIcon);
  RectTransform* bought = Placed("Purchased", card, {0.5f, 0}, {size.x - 20, 56}, {0, 16 + 35});
  Picture(bought, "ui/badges/ribbon")->SetRaycastTarget(false);
  Text(Stretched("Text", bought, {20, 20, 4, 8}), TextStyleType::Default_White, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("key_deals_purchased"));
  auto* view = card->gameObject()->AddComponent<KeyDealView>();
  KeyDealView::Parts parts;
  parts.buildingImage = image;
  parts.nameText = name;
  parts.unlockLevelText = level;
  parts.priceButton = price;
  parts.priceIcon = priceIcon;
  parts.purchasedRoot = bought->gameObject();
  view->SetParts(parts);
  price->onClick.Add([view] { view->OnBuyPressed(); });
  return view;
}

Popup* BuildKeyDealsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(KeyDealsPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1000, 600});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {240, 80});
  const float buttonBottom = layout.Number("window", "buttonBottom", 28);
  const float timerTop = layout.Number("window", "timerTop", 96);
  const Vector2 cardSize = layout.Size("card", "size", {220, 330});
  const float spacing = layout.Number("card", "spacing", 18);
  const float cardTop = layout.Number("card", "top", 150);
  const float imageSize = layout.Number("card", "imageSize", 150);

  KeyDealsPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "KeyDealsPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<KeyDealsPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("key_deals_title"));

  RectTransform* timerRect = Placed("Timer", w.window, {0.5f, 1}, {420, 44}, {0, -timerTop});
  Picture(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {20, 0}), "icons/timer")->SetRaycastTarget(false);
  LumoText* timerText = popup_layout::StyledText(Stretched("Time Left", timerRect, {50, 0, 0, 0}),
                                                 TextStyleType::Default_BlueDark, FontSize::Size30,
                                                 engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);

  RectTransform* row = Placed("Deals", w.window, {0.5f, 1}, {windowSize.x - 40, cardSize.y}, {0, -cardTop - cardSize.y / 2});
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);

  RectTransform* refreshRect = Placed("Refresh", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  engine::Image* refreshIcon = nullptr;
  LumoButton* refresh = PriceButton(*refreshRect, refreshIcon);
  refreshIcon->SetSprite(engine::SpriteLibrary::Load("currencies/Gold_default"));
  Text(Placed("Refresh Label", w.window, {0.5f, 0}, {400, 36}, {0, buttonBottom + buttonSize.y + 22}),
       TextStyleType::Default_BlueDark, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("key_deals_refresh"));
  refresh->onClick.Add([popup] { popup->OnRefreshPressed(); });

  KeyDealsPopup::Parts parts;
  parts.cardParent = row;
  parts.timer = timer;
  parts.refreshButton = refresh;
  parts.makeCard = [cardSize, imageSize](RectTransform& at) { return BuildCard(at, cardSize, imageSize); };
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate KeyDealsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(KeyDealsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildKeyDealsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
