// What the reward dialogs show of a reward, item by item: a building with its name and price, or a
// currency with its amount, and whether the player can be shown that currency now.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/economy/currencies/currency.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class Balance;
class BuildingReward;
class BuildingsManager;

class RewardItemData {
 public:
  static constexpr float CurrencyMaxImageWidth = 144;
  static constexpr float BuildingMaxImageWidth = 300;

  RewardItemData(std::shared_ptr<const isle::BuildingReward> buildingReward, const BuildingsManager* buildingsManager);
  // None, with a warning, for an amount of 0.
  static std::optional<RewardItemData> GetRewardItemData(const Currency& currency);

  const std::shared_ptr<const isle::BuildingReward>& BuildingReward() const { return _buildingReward; }
  isle::CurrencyType CurrencyType() const { return _currencyType; }
  const LocalizedString& Text() const { return _text; }
  const Currency& BuildingPrice() const { return _buildingPrice; }
  float MaxImageWidth() const { return _maxImageWidth; }
  // The building's flat picture, or the currency's special one.
  engine::Sprite GetSprite() const;

 private:
  RewardItemData(isle::CurrencyType currencyType, LocalizedString text);

  std::shared_ptr<const isle::BuildingReward> _buildingReward;
  isle::CurrencyType _currencyType = isle::CurrencyType::Unknown;
  LocalizedString _text;
  Currency _buildingPrice = Currency::Invalid;
  float _maxImageWidth = CurrencyMaxImageWidth;
};

class RewardDistributorView : public engine::Component {
 public:
  // The buildings manager may be null (a scene without islands): building items then have no price.
  void Initialize(const Balance& balance, const BuildingsManager* buildingsManager);

  RewardItemData GetRewardItemData(std::shared_ptr<const BuildingReward> buildingReward) const;
  // None for a currency the player cannot be shown, or an amount of 0.
  std::optional<RewardItemData> GetRewardItemData(const Currency& currency) const;
  // Before Initialize every currency shows.
  bool CanShowCurrency(const Currency& currency) const { return CanShowCurrency(currency.ToCurrencyType()); }
  bool CanShowCurrency(isle::CurrencyType type) const;

 private:
  const Balance* _balance = nullptr;
  const BuildingsManager* _buildingsManager = nullptr;
};

}  // namespace isle
