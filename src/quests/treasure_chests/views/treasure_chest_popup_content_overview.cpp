/*
 * Fills the last page of the chest popup from a shared rewards object and keeps it in step with
 * that object. Show clears the previous content, then branches on the chest type. A wooden chest
 * also subscribes to the doubling event, while the other types go through SetOtherChestsContent,
 * which moves currencies one by one from a copy into their special places and lists what is left.
 * UpdateLook derives the video button, the badge and the collect button from the current rewards.
 * Initialize has to come before Show, because the wallet and the popup manager are used while the
 * items are made.
 */
#include "src/quests/treasure_chests/views/treasure_chest_popup_content_overview.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/base/decimal.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {

// Accepts null, so callers can pass a part that was never set straight through.
void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// 1 where text reads left to right, -1 where it reads right to left.
float ReadingSide() { return Localization::CurrentCulture().Info().IsRightToLeft() ? -1.0f : 1.0f; }

// The kind is told by the interface the properties implement, so a landmark needs no flag in the
// reward.
bool IsLandmark(const BuildingReward& reward) {
  return dynamic_cast<const ILandmarkBuildingProperties*>(&reward.BuildingProperties()) != nullptr;
}

// Only one crane kind gets a special place: the first of these the reward holds.
constexpr std::array CraneKinds{CurrencyType::Crane,    CurrencyType::Crane72h, CurrencyType::Crane48h,
                                CurrencyType::Crane24h, CurrencyType::Crane18h, CurrencyType::Crane12h};
// Tried in this order while special places are left. With a crane in the first of the two places,
// only one of these still fits.
constexpr std::array OtherSpecialKinds{CurrencyType::LevelUp, CurrencyType::DiamondKey, CurrencyType::Gold,
                                       CurrencyType::Token};

}  // namespace

// A null reward is stored too, which makes OnInfoClicked do nothing, but the picture and the name
// keep what they showed before.
void TreasureChestBuildingItemView::Initialize(std::shared_ptr<const BuildingReward> buildingReward,
                                               PopupManager* popupManager) {
  _buildingReward = std::move(buildingReward);
  _popupManager = popupManager;
  if (_buildingReward == nullptr) return;
  const IBuildingProperties& properties = _buildingReward->BuildingProperties();
  if (_parts.picture != nullptr) _parts.picture->Initialize(*_buildingReward, MaterialType::UI_Clip);
  if (_parts.name != nullptr) _parts.name->SetLocalizedString(properties.LocalizedName());
}

// Also runs on an item that never got a reward: the overview calls it for its landmark item on
// each Show. The name's text is left as it was.
void TreasureChestBuildingItemView::Deinitialize() {
  if (_parts.picture != nullptr) _parts.picture->Deinitialize();
  _buildingReward.reset();
  _popupManager = nullptr;
}

// The info popup needs the concrete BuildingProperties. Properties that implement the interface in
// another way open nothing.
void TreasureChestBuildingItemView::OnInfoClicked() {
  if (_popupManager == nullptr || _buildingReward == nullptr) return;
  const auto* properties = dynamic_cast<const BuildingProperties*>(&_buildingReward->BuildingProperties());
  if (properties == nullptr) return;
  // The image data lives in the reward, which the request keeps alive.
  std::shared_ptr<const IBuildingImageData> image(_buildingReward, &_buildingReward->BuildingImageData());
  _popupManager->RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      *properties, std::move(image), BuildingObtainSource::Chest, GameContext::Default));
}

// The video button is wired up only when both managers are given. Its callback holds a plain
// pointer to this component, so it may be pressed only while the component lives.
void TreasureChestPopupContentOverview::Initialize(BaseVideoAdsManager* videoAdsManager, PopupManager* popupManager,
                                                   const Balance* balance) {
  _videoAdsManager = videoAdsManager;
  _popupManager = popupManager;
  _balance = balance;
  if (_parts.watchVideo != nullptr && videoAdsManager != nullptr && popupManager != nullptr) {
    _parts.watchVideo->Initialize(*videoAdsManager, *popupManager, [this] { return OnMultiplyClicked(); });
  }
}

bool TreasureChestPopupContentOverview::CanShowCurrency(CurrencyType type) const {
  return _balance == nullptr || _balance->IsCurrencyAvailable(type);
}

// Takes a share in the rewards, so the event subscribed to below lives until Deinitialize lets go.
// Null simply leaves the page emptied.
void TreasureChestPopupContentOverview::Show(std::shared_ptr<TreasureChestRewards> rewards) {
  // Has to come first: the fill methods append to the item lists, and the new subscription
  // overwrites the old handle, which could then no longer be removed.
  Deinitialize();
  _treasureRewards = std::move(rewards);
  if (_treasureRewards == nullptr) return;
  // UpdateLook at the end brings the badge back when the rewards are already doubled.
  SetShown(_parts.multiplierBadge != nullptr ? _parts.multiplierBadge->gameObject() : nullptr, false);
  const bool wooden = _treasureRewards->TreasureChestType() == TreasureChestType::Wooden;
  SetShown(_parts.woodenChestRoot, wooden);
  SetShown(_parts.otherChestsRoot, !wooden);
  if (wooden) {
    // Only a wooden chest listens for doubling. The handle is kept so that Unsubscribe can remove
    // exactly this handler.
    _doubledHandle = _treasureRewards->RewardsDoubledEvent.Add([this] { OnRewardsDoubled(); });
    // Provisional: UpdateLook settles it within the same call, so a wooden chest that is already
    // doubled ends with the button hidden.
    ToggleVideoButton(true);
    FillCurrencies(_treasureRewards->Reward().Currencies(), _parts.woodenCurrencyParent);
    // The overview lists everything the chest gave: a wooden chest's buildings follow its currencies.
    FillBuildings(_treasureRewards->Reward().Buildings(), _parts.woodenCurrencyParent);
    // Puts the row at the end where reading starts: 0 for left to right, 1 for right to left.
    if (_parts.woodenChestScrollRect != nullptr) _parts.woodenChestScrollRect->SetHorizontalNormalizedPosition(ReadingSide() > 0 ? 0.0f : 1.0f);
  } else {
    ToggleVideoButton(false);
    SetOtherChestsContent(_treasureRewards->Reward());
  }
  UpdateLook();
}

// The look is brought up to date before the opening tween starts, so the page opens in its current
// state.
void TreasureChestPopupContentOverview::SetActive(bool active) {
  gameObject()->SetActive(active);
  if (!active) return;
  UpdateLook();
  if (_parts.openTweener != nullptr) _parts.openTweener->PlayFromStart();
}

// Skips amounts of zero or less and currencies the wallet can't show. The views made are recorded
// in _currencyItems, which serves both their removal and the count-up after doubling.
void TreasureChestPopupContentOverview::FillCurrencies(const Currencies& currencies, engine::RectTransform* parent) {
  if (parent == nullptr || !_parts.makeCurrency) return;
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    if (currency.Value() <= 0 || !CanShowCurrency(currency.ToCurrencyType())) continue;
    if (CurrencyView* view = _parts.makeCurrency(*parent)) {
      view->Initialize(currency);
      _currencyItems.push_back(view);
    }
  }
}

// Hands on the popup manager kept by Initialize; an item filled without one has an info button
// that does nothing.
void TreasureChestPopupContentOverview::FillBuildings(const std::vector<std::shared_ptr<const BuildingReward>>& buildings,
                                                      engine::RectTransform* parent) {
  if (parent == nullptr || !_parts.makeBuilding) return;
  for (const std::shared_ptr<const BuildingReward>& building : buildings) {
    if (building == nullptr) continue;
    if (TreasureChestBuildingItemView* item = _parts.makeBuilding(*parent)) {
      item->Initialize(building, _popupManager);
      _buildingItems.push_back(item);
    }
  }
}

// Moves one currency out of the caller's set into a special view. Taking it out is what keeps
// FillCurrencies from listing it again. When this returns false nothing was taken out, so the
// currency still reaches the ordinary list.
bool TreasureChestPopupContentOverview::TryShowSpecialCurrencyGroup(Currencies& currencies, CurrencyType type) {
  const std::int64_t amount = currencies.GetValue(type);
  if (amount < 1 || !CanShowCurrency(type) || _specialCurrencyItems.size() >= MaxSpecialCurrencies) return false;
  if (_parts.specialCurrencyParent == nullptr || !_parts.makeSpecialCurrency) return false;
  CurrencyView* view = _parts.makeSpecialCurrency(*_parts.specialCurrencyParent);
  if (view == nullptr) return false;
  view->Initialize(Currency(type, amount));
  _specialCurrencyItems.push_back(view);
  currencies.Remove(type);
  return true;
}

// Each step takes what it shows out of the local copy, so the order decides where a currency
// lands: gold stack, one crane, the other special kinds, then the ordinary list. The item lists
// must be empty on entry, because their contents decide below which areas are shown.
void TreasureChestPopupContentOverview::SetOtherChestsContent(const Reward& reward) {
  // A copy, so that the removals below leave the rewards themselves whole.
  Currencies currencies = reward.Currencies();
  Reward::BuildingRewardPtr landmark;
  // The first landmark gets the special area; further ones stay in the buildings' row.
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    if (building != nullptr && IsLandmark(*building)) {
      landmark = building;
      break;
    }
  }
  SetShown(_parts.landmarkRoot, landmark != nullptr);
  if (landmark != nullptr && _parts.landmarkBuildingImage != nullptr) {
    _parts.landmarkBuildingImage->Initialize(landmark, _popupManager);
  }
  const std::int64_t gold = currencies.GetValue(CurrencyType::Gold);
  // The stack needs a gold chest without a landmark. Such a chest with 500 gold shows the stack;
  // with a landmark as well, the 500 stay in the copy and compete for a special place below.
  const bool goldStack =
      landmark == nullptr && _treasureRewards->TreasureChestType() == TreasureChestType::Gold && gold > 0;
  // Filled even when the stack stays hidden, since only the root decides whether it is seen.
  if (_parts.goldStackCurrencyView != nullptr) _parts.goldStackCurrencyView->Initialize(CurrencyType::Gold, gold);
  SetShown(_parts.goldStackRoot, goldStack);
  // Left in, the same gold would be shown a second time through OtherSpecialKinds.
  if (goldStack) currencies.Remove(CurrencyType::Gold);
  const bool special = landmark != nullptr || goldStack;
  SetShown(_parts.specialItemsRoot, special);

  std::vector<Reward::BuildingRewardPtr> buildings;
  // Drops the landmark once, by pointer. Should the reward hold the same pointer twice, the second
  // one is still listed.
  bool landmarkLeftOut = false;
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    if (building == nullptr) continue;
    if (!landmarkLeftOut && building == landmark) {
      landmarkLeftOut = true;
      continue;
    }
    buildings.push_back(building);
  }
  // Decided by the filtered list: a reward whose only building is the landmark hides the whole
  // row.
  SetShown(_parts.buildingsRoot, !buildings.empty());
  FillBuildings(buildings, _parts.buildingParent);
  if (_parts.buildingScrollRect != nullptr) _parts.buildingScrollRect->SetHorizontalNormalizedPosition(ReadingSide() > 0 ? 0.0f : 1.0f);

  // A kind with no amount, or one that can't be shown, falls through to the next. With Crane48h
  // and Crane12h in the reward, the first gets the special place and the second goes to the
  // ordinary list.
  for (CurrencyType crane : CraneKinds) {
    if (TryShowSpecialCurrencyGroup(currencies, crane)) break;
  }
  // The result can be ignored, as the call itself refuses once two places are taken. After a
  // crane, LevelUp takes the second place and Token stays for the ordinary list.
  for (CurrencyType type : OtherSpecialKinds) TryShowSpecialCurrencyGroup(currencies, type);
  SetShown(_parts.specialCurrencyParent != nullptr ? _parts.specialCurrencyParent->gameObject() : nullptr,
       !_specialCurrencyItems.empty());
  FillCurrencies(currencies, _parts.currencyParent);
  // Goes by the views made, not by the currencies held, so a set the wallet can't show counts as
  // empty.
  SetShown(_parts.currencyParent != nullptr ? _parts.currencyParent->gameObject() : nullptr, !_currencyItems.empty());
  const bool anyCurrency = !_specialCurrencyItems.empty() || !_currencyItems.empty();
  // The special area stands where reading starts.
  const float side = ReadingSide();
  // Mirrors only the horizontal place: a shift of 150 becomes -150 in a right-to-left language,
  // while the height stays as laid out.
  const auto place = [side](engine::RectTransform* rect, float x) {
    if (rect != nullptr) rect->SetAnchoredPosition({side * x, rect->anchoredPosition().y});
  };
  place(_parts.currencyColumn, special ? _parts.currencyColumnShift : 0);
  if (_parts.specialItemsRoot != nullptr) {
    place(_parts.specialItemsRoot->GetComponent<engine::RectTransform>(), anyCurrency ? _parts.specialAreaShift : 0);
  }

  // A reward without buildings leaves the value groups as they were.
  if (!reward.HasBuildings()) return;
  // Sums over the whole reward, the landmark included, not over the row's filtered list. Costs of
  // 300 gold, 200 gold and 1000 cash give 500 gold and 1000 cash. A cost in another currency adds
  // to neither sum, but its building can still count as rare.
  std::int64_t goldValue = 0;
  std::int64_t cashValue = 0;
  std::int64_t rare = 0;
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    if (building == nullptr) continue;
    const IBuildingProperties& properties = building->BuildingProperties();
    const Currency& cost = properties.BaseConstructionCost();
    // The sum saturates, since a wrapped negative total would fail the test below and hide the
    // group.
    if (cost.ToCurrencyType() == CurrencyType::Gold) goldValue = SaturatingAdd(goldValue, cost.Value());
    if (cost.ToCurrencyType() == CurrencyType::Cash) cashValue = SaturatingAdd(cashValue, cost.Value());
    if (properties.BuildingRarity() == BuildingRarity::Rare) ++rare;
  }
  SetShown(_parts.goldValueGroup, goldValue > 0);
  if (goldValue > 0 && _parts.goldValueCurrencyView != nullptr) {
    _parts.goldValueCurrencyView->Initialize(CurrencyType::Gold, goldValue);
  }
  SetShown(_parts.cashValueGroup, cashValue > 0);
  if (cashValue > 0 && _parts.cashValueCurrencyView != nullptr) {
    _parts.cashValueCurrencyView->Initialize(CurrencyType::Cash, cashValue);
  }
  SetShown(_parts.rareBuildingsGroup, rare > 0);
  if (rare > 0 && _parts.rareBuildingsAmountText != nullptr) {
    _parts.rareBuildingsAmountText->SetLocalizedString(Localization::Integer(rare, NumberFormatting::None));
  }
}

// Works everything out afresh from the rewards and keeps no state of its own, so it can be called
// at any time and repeatedly.
void TreasureChestPopupContentOverview::UpdateLook() {
  if (_treasureRewards == nullptr) return;
  const bool wooden = _treasureRewards->TreasureChestType() == TreasureChestType::Wooden;
  const bool doubled = _treasureRewards->IsDoubled();
  // Nothing to double: a wooden chest that only gave buildings offers no video.
  const bool offerVideo = wooden && !doubled && _treasureRewards->Reward().HasCurrencies();
  ToggleVideoButton(offerVideo);
  if (_parts.multiplierBadge != nullptr) {
    if (wooden && doubled) {
      _parts.multiplierBadge->ShowMultiplier(engine::Decimal(2), true);
    } else {
      SetShown(_parts.multiplierBadge->gameObject(), false);
    }
  }
  if (_parts.collectButton != nullptr) {
    // Alone, the collect button takes the middle; beside the video button, the right.
    if (auto* rect = _parts.collectButton->gameObject()->GetComponent<engine::RectTransform>()) {
      const engine::Vector2 at = rect->anchoredPosition();
      // For a button 300 wide the centre goes to 300 / 2 + 20 = 170, which leaves 20 between the
      // middle and its near edge; right to left it goes to -170.
      rect->SetAnchoredPosition({offerVideo ? ReadingSide() * (rect->sizeDelta().x / 2 + 20) : 0, at.y});
    }
    _parts.collectButton->SetInteractableStyle(offerVideo ? ButtonStyleType::RectangleLarge_Blue
                                                          : ButtonStyleType::RectangleLarge_Green);
  }
}

// Doubles the amounts on show rather than reading the rewards again, so 150 counts up to 300, and
// it must run once per doubling. Views without an animated amount keep their number.
void TreasureChestPopupContentOverview::OnRewardsDoubled() {
  UpdateLook();
  // The shown amounts count up to the doubled ones.
  for (CurrencyView* view : _currencyItems) {
    auto* amount = view != nullptr ? view->GetCurrencyComponent<AnimatedCurrencyAmountView>() : nullptr;
    if (amount == nullptr) continue;
    amount->SetAmount(Currency::Multiply(amount->Amount(), engine::Decimal(2), Currency::RoundingMethod::Nearest));
  }
}

// Changes nothing on the page itself: that happens in OnRewardsDoubled, once the rewards fire
// their event.
bool TreasureChestPopupContentOverview::OnMultiplyClicked() {
  if (_treasureRewards == nullptr || _videoAdsManager == nullptr) return false;
  return _treasureRewards->MultiplyRewardsWithVideo(*_videoAdsManager);
}

// Switches the button's object and its video logic together; either part may be absent.
void TreasureChestPopupContentOverview::ToggleVideoButton(bool shown) {
  SetShown(_parts.watchVideoButton != nullptr ? _parts.watchVideoButton->gameObject() : nullptr, shown);
  if (_parts.watchVideo == nullptr) return;
  if (shown) {
    _parts.watchVideo->Show();
  } else {
    _parts.watchVideo->Hide();
  }
}

// A handle of 0 means no subscription, so a second call does nothing. The rewards must still be
// held here, as the event belongs to them.
void TreasureChestPopupContentOverview::Unsubscribe() {
  if (_treasureRewards != nullptr && _doubledHandle != 0) _treasureRewards->RewardsDoubledEvent.Remove(_doubledHandle);
  _doubledHandle = 0;
}

// Show calls this before each filling, so it has to work on a page that was never filled as well.
void TreasureChestPopupContentOverview::Deinitialize() {
  for (TreasureChestBuildingItemView* item : _buildingItems) engine::Destroy(item->gameObject());
  for (CurrencyView* view : _currencyItems) engine::Destroy(view->gameObject());
  for (CurrencyView* view : _specialCurrencyItems) engine::Destroy(view->gameObject());
  _buildingItems.clear();
  _currencyItems.clear();
  _specialCurrencyItems.clear();
  if (_parts.landmarkBuildingImage != nullptr) _parts.landmarkBuildingImage->Deinitialize();
  ToggleVideoButton(false);
  // Before the reset below, which would leave Unsubscribe without the event to remove its handler
  // from.
  Unsubscribe();
  _treasureRewards.reset();
}

// Others may hold the rewards for longer than this component lives, and the handler captured this,
// so the event must not keep it.
void TreasureChestPopupContentOverview::OnDestroy() { Unsubscribe(); }

}  // namespace isle
