// What the shop's building cards ask of the buildings manager (prices, unlock states, which buildings
// the player has seen) and where a picked building goes. Both are seams: the game scene hands the
// real ones to the popups through PopupViewModel; without a buildings service the shop reads the
// catalogue against the player's level (LevelShopBuildings), without a picker a pick is logged.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class BuildingProperties;
class BuildingPropertiesList;
class XPLevel;

// Whether a shop card can be bought now or waits for a level.
struct ShopBuildingUnlockStatus {
  enum class Type : std::int32_t { Unlocked = 0, LevelLocked = 1 };
  Type UnlockStatusType = Type::Unlocked;
  // 0 for an unlocked building.
  std::int32_t UnlockLevel = 0;
  friend bool operator==(const ShopBuildingUnlockStatus&, const ShopBuildingUnlockStatus&) = default;
};

class IShopBuildings {
 public:
  using UnlockStatus = ShopBuildingUnlockStatus;
  static constexpr UnlockStatus UnlockedStatus{};
  static constexpr std::int32_t NoUnlockLevel = std::numeric_limits<std::int32_t>::max();

  virtual ~IShopBuildings() = default;
  // Unlocked when the player may buy it now; otherwise locked at its next unlock level above the
  // player's (NoUnlockLevel when there is none).
  virtual UnlockStatus GetBuildingUnlockStatus(const BuildingProperties& building) const = 0;
  // A locked status at the next unlock level above the player's, when that level is within the game.
  virtual std::optional<UnlockStatus> TryGetNextBuildingUnlockStatus(const BuildingProperties& building) const = 0;
  // The price to pay now.
  virtual Currency GetConstructionCost(const BuildingProperties& building) const = 0;
  virtual bool HasViewedShopBuilding(const BuildingProperties& building) const = 0;
  // True when it was not seen before; raises ViewedShopBuildingHistoryChanged then.
  virtual bool AddViewedShopBuilding(const BuildingProperties& building) = 0;
  // Shop buildings of the type that are unlocked and not yet seen.
  virtual std::int32_t GetNewBuildingCount(BuildingType type) const = 0;
  virtual engine::Event<>& ViewedShopBuildingHistoryChanged() = 0;
};

// A building the player picked in the shop, with what placing and buying it need.
struct ShopBuildingPick {
  const BuildingProperties* building = nullptr;
  ManualBuildingImageData imageData{-1, 0};
  BuildingObtainSource obtainSource = BuildingObtainSource::ShopCash;
  Currency price = Currency::Invalid;
};

class IShopBuildingPicker {
 public:
  virtual ~IShopBuildingPicker() = default;
  virtual void OnShopBuildingPicked(const ShopBuildingPick& pick) = 0;
};

// The catalogue read against the player's level: a building is unlocked once its first unlock level
// is reached and costs its base price; what was seen is remembered for this run only.
class LevelShopBuildings final : public IShopBuildings {
 public:
  LevelShopBuildings(const XPLevel& xpLevel, const BuildingPropertiesList& buildings)
      : _xpLevel(xpLevel), _buildings(buildings) {}

  UnlockStatus GetBuildingUnlockStatus(const BuildingProperties& building) const override;
  std::optional<UnlockStatus> TryGetNextBuildingUnlockStatus(const BuildingProperties& building) const override;
  Currency GetConstructionCost(const BuildingProperties& building) const override;
  bool HasViewedShopBuilding(const BuildingProperties& building) const override;
  bool AddViewedShopBuilding(const BuildingProperties& building) override;
  std::int32_t GetNewBuildingCount(BuildingType type) const override;
  engine::Event<>& ViewedShopBuildingHistoryChanged() override { return _viewedChanged; }

 private:
  const XPLevel& _xpLevel;
  const BuildingPropertiesList& _buildings;
  std::set<std::string> _viewed;
  engine::Event<> _viewedChanged;
};

}  // namespace isle
