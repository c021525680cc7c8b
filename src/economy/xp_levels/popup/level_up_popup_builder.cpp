/*
 * Builds the level-up popup's object tree and hands its pieces to the LevelUpPopup component that
 * fills them. The template function yields a type name and a build function. A build creates the
 * window first, since that step also creates the component, then places badge, title, cards and
 * reward row from top to bottom, and then the buttons. Vertical positions are derived from one
 * another, so moving one section shifts or resizes those computed from it. The parts are passed to
 * the popup only after the whole tree exists.
 */
#include "src/economy/xp_levels/popup/level_up_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/economy/xp_levels/popup/level_up_popup.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;

// Badge number, title, row label and amounts all go through here, which is what makes them bold
// alike.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, FontSize minSize) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = minSize;
  look.bold = true;
  return BuildLumoText(*rect, look);
}

// An icon and an amount side by side, as the row of the level's currency reward holds them.
CurrencyView* BuildRewardCurrency(RectTransform& parent, float height) {
  RectTransform* root = RectTransform::Create("Reward Currency", &parent);
  popup_layout::Sized(root, 190, height);
  RectTransform* iconRect = RectTransform::Create("Icon", root);
  // Anchor and pivot share the middle of the left edge, so the square icon keeps to the left and
  // takes the row height as its side.
  iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  iconRect->SetPivot({0, 0.5f});
  iconRect->SetSizeDelta({height, height});
  engine::Image* iconImage = Picture(iconRect, "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  RectTransform* amountRect = RectTransform::Create("Amount", root);
  // The amount stretches over the root, inset on the left by the icon's side plus a gap of 8: at
  // height 60 it starts at 68 and keeps 122 of the 190 width.
  amountRect->SetAnchors({0, 0}, {1, 1});
  amountRect->SetOffsetMin({height + 8, 0});
  amountRect->SetOffsetMax({0, 0});
  // The icon comes first as the row reads, so each amount stays beside its own icon.
  iconRect->gameObject()->AddComponent<CultureMirroredRect>();
  amountRect->gameObject()->AddComponent<CultureMirroredRect>();
  LumoText* amountText = Text(amountRect, TextStyleType::Default_BlueDark, FontSize::Size36, FontSize::Size24);
  amountText->SetDesignedAlignment(engine::TextAnchor::MiddleLeft);

  auto* icon = root->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  auto* amount = root->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(amountText, NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  view->SetCurrencyComponents({icon, amount});
  return view;
}

Popup* BuildLevelUpPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                         const RewardPopupsStyle& layout) {
  const auto& s = layout.levelUp;
  // Set by the callback given to BuildWindow, which has to run before BuildWindow returns. The
  // collect button copies the pointer, so it must be created after that.
  LevelUpPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LevelUpPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Square_LevelUp,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LevelUpPopup>();
        return popup;
      },
      false);
  w.popupWindow->SetTitle(Localization::Key("level_up"));

  // The level number on the level badge, below the ribbon.
  const float badgeTop = shared->generic.headerSize.y / 2 - shared->generic.headerOffset + 4;
  // Anchored to the window's top centre, where down is negative; half the badge size is added
  // because the offset names the centre, not the top edge.
  RectTransform* badge = Placed("Level Badge", w.window, {0.5f, 1}, {s.levelBadgeSize, s.levelBadgeSize},
                                {0, -badgeTop - s.levelBadgeSize / 2});
  engine::Image* badgeImage = Picture(badge, "currencies/LevelUp_default");
  badgeImage->SetPreserveAspect(true);
  badgeImage->SetRaycastTarget(false);
  RectTransform* levelRect = popup_layout::Stretched("Level", badge, {18, 18, 22, 14});
  LumoText* level = Text(levelRect, TextStyleType::Default_White, FontSize::Size50, FontSize::Size30);

  const float titleTop = badgeTop + s.levelBadgeSize;
  // The title takes what is left between badge and cards, so a larger badge shrinks it. With the
  // badge ending at 220 and the list starting at 300, it is 80 high and centred at -260.
  const float titleHeight = s.listTop - titleTop;
  RectTransform* titleRect = Placed("Title", w.window, {0.5f, 1}, {s.windowSize.x - 140, titleHeight},
                                    {0, -titleTop - titleHeight / 2});
  LumoText* title = Text(titleRect, TextStyleType::Default_BlueDark, FontSize::Size30, FontSize::Size20);

  auto* list = reward_popup_builders::BuildCardRow<LevelUpRewardRecyclerScrollRect>(*w.window, s.listTop, s.listHeight,
                                                                                    layout.cardSpacing);
  list->SetFollowsReadingDirection(true);
  list->SetPrefab([](engine::Transform& content) { return reward_view_builders::BuildRewardView(content); });

  // The level's currency reward, in a row under the cards.
  const float rowTop = s.listTop + s.listHeight + 6;
  RectTransform* row = Placed("Rewards", w.window, {0.5f, 1}, {s.windowSize.x - 140, s.rewardRowHeight},
                              {0, -rowTop - s.rewardRowHeight / 2});
  auto* rowLayout = row->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  rowLayout->SetSpacing(24);
  rowLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  rowLayout->SetChildControlWidth(true);
  rowLayout->SetChildControlHeight(true);
  // Without forced expansion the children stay a centred group at their own widths instead of
  // spreading over the row: label 220, gap 24 and one currency 190 take 434.
  rowLayout->SetChildForceExpandWidth(false);
  rowLayout->SetChildForceExpandHeight(false);
  RectTransform* rewardsLabelRect = RectTransform::Create("Rewards Label", row);
  popup_layout::Sized(rewardsLabelRect, 220, s.rewardRowHeight);
  LumoText* rewardsLabel = Text(rewardsLabelRect, TextStyleType::Default_BlueDark, FontSize::Size30, FontSize::Size20);
  rewardsLabel->SetLocalizedString(Localization::Key("level_up_rewards"));

  // The button only asks the popup to close; no reward is granted in this builder.
  reward_popup_builders::BuildWideButton(*w.window, {300, 84}, 12, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("collect"), [popup] { popup->OnCloseClicked(); });
  BuildNativeSharingButton(*w.window, NativeSharingButtonType::Levelup);

  LevelUpPopup::Parts parts;
  parts.window = w.popupWindow;
  parts.titleText = title;
  parts.levelText = level;
  parts.recyclerScrollRect = list;
  // The label is a child of the row, so acting on this root covers label and currencies together.
  parts.rewardRoots = {row->gameObject()};
  parts.rewardParent = row;
  // Copied so that the prefab, which is handed to the popup and outlasts this call, captures a
  // plain number and no reference to the layout.
  const float height = s.rewardRowHeight;
  parts.rewardPrefab = [height](RectTransform& parentRect) { return BuildRewardCurrency(parentRect, height); };
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The name comes from the request type, so request and template agree on one constant. Both shared
// pointers are captured by value and live as long as the build function; a build dereferences
// both, so neither may be null.
PopupManagerView::PopupTemplate LevelUpPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                     std::shared_ptr<const RewardPopupsStyle> layout) {
  return {std::string(LevelUpPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildLevelUpPopup(parent, style, *layout); }};
}

}  // namespace isle::popup_builders
