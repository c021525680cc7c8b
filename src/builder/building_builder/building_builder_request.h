// What the building builder is asked to place: the building, its price and construction time, the
// picture to show, where it comes from, and what happens once it stands. Each source of buildings
// has its own kind; a request may also make the next request of a quick-build chain.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/key_deals/i_key_deal.h"

namespace isle {

class IBuildingImageData;
class IBuildingProperties;
class IIslandBuilding;

class BuildingBuilderRequest {
 public:
  // The properties outlive the request.
  BuildingBuilderRequest(const IBuildingProperties& buildingProperties, Currency price, std::int32_t durationSeconds);
  virtual ~BuildingBuilderRequest() = default;

  const IBuildingProperties& BuildingProperties() const { return _buildingProperties; }
  const Currency& Price() const { return _price; }
  std::int32_t DurationSeconds() const { return _durationSeconds; }
  bool IsInstantBuild() const { return _durationSeconds < 1; }

  virtual std::shared_ptr<const IBuildingImageData> BuildingImageData() const = 0;
  virtual isle::BuildingSource BuildingSource() const = 0;
  virtual isle::BuildingObtainSource BuildingObtainSource() const = 0;
  virtual bool IsNewBuilding() const = 0;
  // How many more can follow in a row; none when there is nothing to count.
  virtual std::optional<std::int32_t> AmountRemaining() const { return std::nullopt; }
  virtual bool TryCreateNextRequest(std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const {
    buildingBuilderRequest = nullptr;
    return false;
  }
  virtual void OnBuildingBuilt(IIslandBuilding& /*building*/) {}

 private:
  const IBuildingProperties& _buildingProperties;
  Currency _price;
  std::int32_t _durationSeconds;
};

class BaseShopBuildingBuilderRequest : public BuildingBuilderRequest {
 public:
  BaseShopBuildingBuilderRequest(const IBuildingProperties& buildingProperties,
                                 std::shared_ptr<const IBuildingImageData> buildingImageData, Currency price,
                                 std::int32_t durationSeconds, isle::BuildingObtainSource buildingObtainSource);

  std::shared_ptr<const IBuildingImageData> BuildingImageData() const override { return _buildingImageData; }
  isle::BuildingSource BuildingSource() const override { return BuildingSource::Shop; }
  isle::BuildingObtainSource BuildingObtainSource() const override { return _buildingObtainSource; }
  bool IsNewBuilding() const override { return true; }

 private:
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
  isle::BuildingObtainSource _buildingObtainSource;
};

// What the shop's purchase buttons hand the request processor.
class ShopBuildingBuilderRequest final : public BaseShopBuildingBuilderRequest {
 public:
  // A null image data shows the building without accessory at its first level.
  ShopBuildingBuilderRequest(const IBuildingProperties& buildingProperties,
                             std::shared_ptr<const IBuildingImageData> buildingImageData, Currency price,
                             std::int32_t durationSeconds, bool isCashBuilding, bool allowBuildMore = false);

  // Decorations bought with allowBuildMore chain at the first one's price.
  bool TryCreateNextRequest(std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const override;

 private:
  bool _isCashBuilding;
  bool _allowBuildMore;
};

class KeyDealBuildingBuilderRequest final : public BaseShopBuildingBuilderRequest {
 public:
  // The request keeps the deal, which a renewal of the selection may drop meanwhile. keyDeal is not null.
  KeyDealBuildingBuilderRequest(std::shared_ptr<IKeyDeal> keyDeal, Currency price);

  const std::shared_ptr<IKeyDeal>& KeyDeal() const { return _keyDeal; }
  void OnBuildingBuilt(IIslandBuilding& building) override { _keyDeal->OnPurchased(building); }

 private:
  std::shared_ptr<IKeyDeal> _keyDeal;
};

// Moving a building that stands: never paid for and always instant.
class MoveBuildingBuilderRequest final : public BuildingBuilderRequest {
 public:
  // The building outlives the request.
  explicit MoveBuildingBuilderRequest(IIslandBuilding& building);

  IIslandBuilding& Building() const { return _building; }
  std::shared_ptr<const IBuildingImageData> BuildingImageData() const override { return _buildingImageData; }
  isle::BuildingSource BuildingSource() const override { return BuildingSource::Moving; }
  isle::BuildingObtainSource BuildingObtainSource() const override;
  bool IsNewBuilding() const override { return false; }

 private:
  IIslandBuilding& _building;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
};

}  // namespace isle
