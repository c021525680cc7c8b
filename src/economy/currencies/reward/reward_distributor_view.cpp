/*
 * Turns a building reward or a currency amount into one item for a dialog: a text, a picture and a
 * maximum image width. The view keeps the two pointers given to Initialize; it passes the
 * buildings manager to building items and asks the balance whether a currency may show at all. A
 * currency that passes goes on to the static factory, which can still refuse it. An item with a
 * building reward is drawn as a building, any other as a currency.
 */
#include "src/economy/currencies/reward/reward_distributor_view.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/views/currency_asset_settings.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Cranes and the level-up token are counted one by one; their name says more than "1".
bool ShowsNameInsteadOfAmount(CurrencyType type) {
  switch (type) {
    case CurrencyType::Crane:
    case CurrencyType::LevelUp:
    case CurrencyType::Crane12h:
    case CurrencyType::Crane18h:
    case CurrencyType::Crane24h:
    case CurrencyType::Crane48h:
    case CurrencyType::Crane72h: return true;
    default: return false;
  }
}

}  // namespace

// A null reward leaves the text at its default, the price invalid and the currency type Unknown;
// only the image width is that of a building.
RewardItemData::RewardItemData(std::shared_ptr<const isle::BuildingReward> buildingReward,
                               const BuildingsManager* buildingsManager)
    : _buildingReward(std::move(buildingReward)), _maxImageWidth(BuildingMaxImageWidth) {
  if (_buildingReward == nullptr) return;
  const IBuildingProperties& building = _buildingReward->BuildingProperties();
  _text = building.LocalizedName();
  if (buildingsManager != nullptr) _buildingPrice = buildingsManager->GetConstructionCost(building);
}

RewardItemData::RewardItemData(isle::CurrencyType currencyType, LocalizedString text)
    : _currencyType(currencyType), _text(std::move(text)) {}

std::optional<RewardItemData> RewardItemData::GetRewardItemData(const Currency& currency) {
  if (currency.Value() == 0) {
    engine::Log::WarningFormat("Cannot show currency with a value of 0: {0}", currency.ToString());
    return std::nullopt;
  }
  const isle::CurrencyType type = currency.ToCurrencyType();
  // The plain number is the fallback: it stays when a crane or level-up token has no settings to
  // take a name from.
  LocalizedString text = Localization::Integer(currency.Value(), NumberFormatting::None);
  if (ShowsNameInsteadOfAmount(type)) {
    if (const auto settings = CurrencySpriteAssetCollection::GetAsset(currency)) text = settings->SingularName();
  }
  return RewardItemData(type, std::move(text));
}

engine::Sprite RewardItemData::GetSprite() const {
  if (_buildingReward != nullptr) {
    return engine::SpriteLibrary::Load("buildings/" + _buildingReward->BuildingProperties().PrefabName());
  }
  return CurrencySpriteAssetCollection::GetCurrencySprite(_currencyType, CurrencySpriteType::Special);
}

void RewardDistributorView::Initialize(const Balance& balance, const BuildingsManager* buildingsManager) {
  // Only the address is kept, so the balance must outlive this view or be replaced by another
  // Initialize.
  _balance = &balance;
  _buildingsManager = buildingsManager;
}

RewardItemData RewardDistributorView::GetRewardItemData(std::shared_ptr<const BuildingReward> buildingReward) const {
  return RewardItemData(std::move(buildingReward), _buildingsManager);
}

std::optional<RewardItemData> RewardDistributorView::GetRewardItemData(const Currency& currency) const {
  // Availability comes first, so a hidden currency with an amount of 0 is dropped without the
  // warning.
  if (!CanShowCurrency(currency)) return std::nullopt;
  return RewardItemData::GetRewardItemData(currency);
}

bool RewardDistributorView::CanShowCurrency(isle::CurrencyType type) const {
  return _balance == nullptr || _balance->IsCurrencyAvailable(type);
}

}  // namespace isle
