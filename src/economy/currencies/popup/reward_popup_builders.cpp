/*
 * Builds the objects of the reward popups in code. Helper functions make a window frame, a card
 * row and a wide button, and the receive-reward popup is put together from them: frame first, then
 * text, list and button, and last its parts are handed to the popup component. The template
 * functions at the end wrap such a build in a function taking the parent, so the receive-reward
 * objects are made when its template is called, not when it is listed.
 */
#include "src/economy/currencies/popup/reward_popup_builders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_builder.h"
#include "src/economy/currencies/popup/receive_reward_popup.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/economy/xp_levels/popup/level_up_popup_builder.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/recycler/recycler_scroll_rect_base.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_builder.h"
#include "src/popups/popup_views/base_popup.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle {

using engine::RectTransform;
using popup_layout::Label;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

namespace reward_popup_builders {

// style is read during the build, while shared goes into the window's parts and keeps the data
// alive afterwards; the receive-reward popup passes the same object for both. addPopup receives
// the root and may return null, in which case the window gets neither a close button nor an
// opening animation.
Window BuildWindow(const char* name, RectTransform& parent, const PopupStyle& style,
                   const std::shared_ptr<const PopupStyle>& shared, engine::Vector2 size,
                   PopupWindowStyleType windowStyle, const std::function<BasePopup*(RectTransform&)>& addPopup,
                   bool withCloseButton, bool withSubtitle) {
  const PopupStyle::Generic& g = style.generic;
  Window result;
  result.root = Stretched(name, &parent);
  auto* group = result.root->gameObject()->AddComponent<engine::CanvasGroup>();
  BasePopup* popup = addPopup(*result.root);

  result.window = Placed("Window", result.root, {0.5f, 0.5f}, size);
  engine::Image* windowImage = Picture(result.window, "ui/windows/Square_White");
  auto* window = result.window->gameObject()->AddComponent<PopupWindow>();

  RectTransform* header = Placed("Header", result.window, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  headerImage->SetRaycastTarget(false);
  LumoText* title = Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                      g.headerTextPadding.y, g.headerTextPadding.y}),
                          PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  title->SetMinFontSize(FontSize::Size24);

  PopupWindow::Parts parts;
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  if (withSubtitle) {
    // Where the generic popup has its subtitle, clear of the ribbon and the close button.
    const float subtitleTop = g.headerSize.y / 2 - g.headerOffset + 4;
    result.subtitle = Label(Placed("Subtitle", result.window, {0.5f, 1}, {size.x - 240, g.subtitleHeight},
                                   {0, -subtitleTop - g.subtitleHeight / 2}),
                            PopupTextLook{}, engine::TextAnchor::MiddleCenter);
    result.subtitle->gameObject()->SetActive(false);
    parts.subtitleText = result.subtitle;
  }
  if (withCloseButton && popup != nullptr) {
    RectTransform* close = RectTransform::Create("Close Button", result.window);
    close->SetAnchors({1, 1}, {1, 1});
    close->SetPivot({0.5f, 0.5f});
    close->SetSizeDelta({g.closeButtonSize, g.closeButtonSize});
    LumoButtonLook closeLook;
    closeLook.style = ButtonStyleType::Misc_CloseRound;
    closeLook.uninteractableStyle = ButtonStyleType::None;
    closeLook.clip = ClickClip::None;  // closing plays its own sound
    LumoButton* closeButton = BuildLumoButton(*close, closeLook, std::nullopt);
    // Holds a plain pointer, so the popup has to live as long as the button. A popup component
    // added to the root does, as the button sits below that root.
    closeButton->onClick.Add([popup] { popup->OnCloseClicked(); });
    parts.closeButtonRoot = close;
    result.closeButton = close;
  }
  // The parts carry the images and the style data, so they are set before a window style is
  // applied.
  window->SetParts(parts);
  window->ApplyStyle(windowStyle);
  result.popupWindow = window;
  if (popup != nullptr) popup_builders::AddOpenAnimation(*popup, *group, *result.window->gameObject()->transform(), style);
  popup_builders::FitWindowToScreen(*result.root, *result.window, style);
  return result;
}

// Makes the masked strip that the cards scroll in, stretched across the window less 60: a window
// 700 wide gets a strip of 640. It is returned inactive, so whoever completes the row has to
// switch it on.
RectTransform* CardRowViewport(RectTransform& window, float top, float height) {
  RectTransform* viewport = RectTransform::Create("Cards", &window);
  viewport->SetAnchors({0, 1}, {1, 1});
  viewport->SetPivot({0.5f, 1});
  viewport->SetSizeDelta({-60, height});
  viewport->SetAnchoredPosition({0, -top});
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  viewport->gameObject()->SetActive(false);
  return viewport;
}

void ConfigureCardRow(RecyclerScrollRectBase& list, RectTransform& viewport, float spacing) {
  list.SetHorizontal(true);
  list.SetVertical(false);
  list.SetScrollDirection(Enums::ScrollDirection::Horizontal);
  list.SetLayoutDirection(Enums::LayoutDirection::LeftToRight);
  list.SetContentAlignment(4);
  list.SetSpacing({spacing, 0});
  // Created below the viewport, so that its mask cuts off the cards outside it.
  list.SetContent(RectTransform::Create("Content", &viewport));
}

LumoButton* BuildWideButton(RectTransform& parent, engine::Vector2 size, float bottom, ButtonStyleType style,
                            const std::optional<LocalizedString>& label, std::function<void()> onClick) {
  // Half the height turns the gap at the bottom into the position of the centre: a gap of 26 and a
  // height of 90 give 71.
  RectTransform* rect = Placed("Button", &parent, {0.5f, 0}, size, {0, bottom + size.y / 2});
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::None;
  look.fontSize = FontSize::Size36;
  LumoButton* button = BuildLumoButton(*rect, look, label);
  // An empty function is left out, as calling one on a click would throw.
  if (onClick) button->onClick.Add(std::move(onClick));
  return button;
}

}  // namespace reward_popup_builders

namespace popup_builders {

namespace {

Popup* BuildReceiveRewardPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                               const RewardPopupsStyle& layout) {
  const auto& s = layout.receiveReward;
  // Filled by the function passed to BuildWindow, which runs during that call, so it is set by the
  // time the button and the parts below use it.
  ReceiveRewardPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "ReceiveRewardPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<ReceiveRewardPopup>();
        return popup;
      },
      false);
  w.popupWindow->SetTitle(Localization::Key("reward_congratulations"));

  // Places the text so that its lower edge ends 20 above the list: with the list at 200 and a
  // height of 60, the centre is at 150 and the edge at 180.
  RectTransform* bodyRect = Placed("Body", w.window, {0.5f, 1}, {s.windowSize.x - 120, s.bodyHeight},
                                   {0, -(s.listTop - s.bodyHeight / 2 - 20)});
  LumoTextLook bodyLook;
  bodyLook.style = TextStyleType::Default_BlueDark;
  bodyLook.fontSize = FontSize::Size30;
  bodyLook.minFontSize = FontSize::Size20;
  LumoText* body = BuildLumoText(*bodyRect, bodyLook);

  auto* list = reward_popup_builders::BuildCardRow<ReceiveRewardRecyclerScrollRect>(*w.window, s.listTop, s.listHeight,
                                                                                     layout.cardSpacing);
  // As many whole cards as the window holds, so that the row's ends never cut a card; the rest
  // scroll in.
  const float card = RewardElement::ElementSize().x;
  const float room = s.windowSize.x - 60;
  // n cards need n * card + (n - 1) * spacing, which fits when n is at most (room + spacing) /
  // (card + spacing). A room of 640 with cards of 200 and a spacing of 20 gives 660 / 220 = 3. The
  // lower bound keeps one card even when the room is narrower than that.
  const float shown = std::max(1.0f, std::floor((room + layout.cardSpacing) / (card + layout.cardSpacing)));
  if (auto* viewport = list->gameObject()->GetComponent<RectTransform>()) {
    // The row was stretched with the window, where a size delta is added to the parent's width.
    // Bringing both anchors to one point makes the delta the width itself.
    viewport->SetAnchors({0.5f, 1}, {0.5f, 1});
    viewport->SetSizeDelta({shown * card + (shown - 1) * layout.cardSpacing, s.listHeight});
  }
  list->SetFollowsReadingDirection(true);
  list->SetPrefab([](engine::Transform& content) { return reward_view_builders::BuildRewardView(content); });

  // The button only asks to close; the popup pays the reward as it closes.
  reward_popup_builders::BuildWideButton(*w.window, {300, 90}, 26, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("collect"), [popup] { popup->OnCloseClicked(); });

  ReceiveRewardPopup::Parts parts;
  parts.window = w.popupWindow;
  parts.bodyText = body;
  parts.recyclerScrollRect = list;
  // The popup skips parts that are null, so opening it before this call would show neither text
  // nor cards.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate ReceiveRewardPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                           std::shared_ptr<const RewardPopupsStyle> layout) {
  // Both pointers are captured by value, so style and layout live as long as the template does.
  return {std::string(ReceiveRewardPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildReceiveRewardPopup(parent, style, *layout); }};
}

std::vector<PopupManagerView::PopupTemplate> RewardPopupTemplates(const std::shared_ptr<const PopupStyle>& style) {
  // Loaded once and shared, so the popups listed here work from the same layout data.
  auto layout = std::make_shared<const RewardPopupsStyle>(RewardPopupsStyle::Load());
  return {ReceiveRewardPopupTemplate(style, layout), LevelUpPopupTemplate(style, layout),
          CollectVideoMultipliedRewardPopupTemplate(style, layout), RewardedInterstitialPopupTemplate(style, layout),
          NotEnoughCurrencyPopupTemplate(style, layout)};
}

}  // namespace popup_builders
}  // namespace isle
