// The live events that touch buildings: sales of buying or finishing buildings of one kind and cost
// class, sales of upgrades by rarity, and extra experience.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

class Building;
class IBuildingProperties;

// Which prices of a building a sale lowers; flags.
enum class BuildingDiscountType : std::int32_t {
  None = 0,
  PurchasePrice = 1,
  InstantPrice = 2,
  PurchaseAndInstantPrice = 3,
  All = -1,
};

// Which cost class of building a building sale covers; CashAndGold shares Gold's number.
enum class BuildingCostType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 1 };

// Which rarities an upgrade sale covers; flags.
enum class UpgradeSaleBuildingType : std::int32_t {
  Invalid = 0,
  Cash = 1,
  Gold = 2,
  CashAndGold = 3,
  Landmark = 4,
  CashAndLandmark = 5,
  GoldAndLandmark = 6,
  CashAndGoldAndLandmark = 7,
};

template <>
struct EnumNames<BuildingDiscountType> {
  using E = BuildingDiscountType;
  static constexpr std::string_view kTypeName = "DiscountType";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"All", E::All},
                                                       {"None", E::None},
                                                       {"PurchasePrice", E::PurchasePrice},
                                                       {"InstantPrice", E::InstantPrice},
                                                       {"PurchaseAndInstantPrice", E::PurchaseAndInstantPrice}}};
};

template <>
struct EnumNames<BuildingCostType> {
  using E = BuildingCostType;
  static constexpr std::string_view kTypeName = "BuildingCostType";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Cash", E::Cash}, {"Gold", E::Gold}, {"CashAndGold", E::CashAndGold}}};
};

template <>
struct EnumNames<UpgradeSaleBuildingType> {
  using E = UpgradeSaleBuildingType;
  static constexpr std::string_view kTypeName = "BuildingType";
  static constexpr std::array<EnumName<E>, 8> kValues{{{"Invalid", E::Invalid},
                                                       {"Cash", E::Cash},
                                                       {"Gold", E::Gold},
                                                       {"CashAndGold", E::CashAndGold},
                                                       {"Landmark", E::Landmark},
                                                       {"CashAndLandmark", E::CashAndLandmark},
                                                       {"GoldAndLandmark", E::GoldAndLandmark},
                                                       {"CashAndGoldAndLandmark", E::CashAndGoldAndLandmark}}};
};

// Every flag of the wanted type is in the event's; a wanted None matches only an event of None.
constexpr bool ContainsDiscountType(BuildingDiscountType eventType, BuildingDiscountType wanted) {
  const auto e = static_cast<std::int32_t>(eventType);
  const auto w = static_cast<std::int32_t>(wanted);
  if (w == 0) return e == 0;
  return (e & w) == w;
}

// A discount multiplier from outside, kept within 0.1 to 1.
engine::Decimal ClampDiscountMultiplier(engine::Decimal multiplier);

class BuildingLiveOpsEvent : public LiveOpsEvent, public IDiscountEvent {
 public:
  static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
  static constexpr const char* DiscountMultiplierKey = "DiscountMultiplier";

  BuildingLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                       BuildingDiscountType discountType, engine::Decimal discountMultiplier);
  BuildingLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);

  BuildingDiscountType ActiveDiscountType() const { return _discountType; }
  engine::Decimal DiscountMultiplier() const override { return _discountMultiplier; }
  const IDiscountEvent* AsDiscountEvent() const override { return this; }
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;
  virtual std::string_view ClassName() const { return "BuildingLiveOpsEvent"; }

 private:
  BuildingDiscountType _discountType;
  engine::Decimal _discountMultiplier;
};

class BuildingSaleEvent final : public BuildingLiveOpsEvent {
 public:
  static constexpr const char* ActiveBuildingCostTypeKey = "ActiveBuildingCostType";
  static constexpr const char* ActiveBuildingTypeKey = "ActiveBuildingType";

  BuildingSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                    BuildingDiscountType discountType, engine::Decimal discountMultiplier, BuildingCostType costType,
                    BuildingType buildingType);
  BuildingSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  // None when one of its fields is missing or unreadable.
  static std::unique_ptr<BuildingSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                     const LiveOpsEventDependencies& dependencies,
                                                     const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::Building; }
  BuildingCostType ActiveBuildingCostType() const { return _costType; }
  BuildingType ActiveBuildingType() const { return _buildingType; }
  // The building's kind is the one on sale and its rarity fits the cost class.
  bool IsRelevantForBuilding(const IBuildingProperties& buildingProperties) const;
  // Common buildings are bought with cash, rare ones with gold; legendary ones never match.
  static bool MatchCostType(BuildingCostType costType, BuildingRarity rarity);
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  std::string_view ClassName() const override { return "BuildingSaleEvent"; }

 private:
  BuildingCostType _costType;
  BuildingType _buildingType;
};

class UpgradeSaleEvent final : public BuildingLiveOpsEvent {
 public:
  static constexpr const char* ActiveBuildingTypeKey = "ActiveBuildingType";

  UpgradeSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                   BuildingDiscountType discountType, engine::Decimal discountMultiplier,
                   UpgradeSaleBuildingType buildingTypes);
  UpgradeSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  static std::unique_ptr<UpgradeSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                    const LiveOpsEventDependencies& dependencies,
                                                    const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::Upgrade; }
  UpgradeSaleBuildingType ActiveBuildingType() const { return _buildingTypes; }
  bool IsRelevantForBuilding(const Building& building) const;
  // Legendary needs the landmark flag, rare the gold flag, common the cash flag.
  static bool MatchBuildingType(UpgradeSaleBuildingType types, BuildingRarity rarity);
  static bool Contains(UpgradeSaleBuildingType types, UpgradeSaleBuildingType type);
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  std::string_view ClassName() const override { return "UpgradeSaleEvent"; }

 private:
  UpgradeSaleBuildingType _buildingTypes;
};

class ExtraXPEvent final : public LiveOpsEvent {
 public:
  static constexpr const char* MultiplierKey = "Multiplier";
  static engine::Decimal MinimumMultiplier() { return engine::Decimal::Parse("1.1"); }

  // Multipliers below the minimum are raised to it.
  ExtraXPEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies, engine::Decimal multiplier);
  ExtraXPEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  static std::unique_ptr<ExtraXPEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                const LiveOpsEventDependencies& dependencies,
                                                const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::ExtraXP; }
  engine::Decimal Multiplier() const { return _multiplier; }
  // building is null for one being bought: then whether buying it gives a construction reward; a
  // placed building only when it is commercial and its first level's profit holds experience.
  bool IsRelevantForBuilding(const Building* building, const IBuildingProperties& buildingProperties,
                             BuildingObtainSource buildingObtainSource) const;
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;

 private:
  engine::Decimal _multiplier;
};

}  // namespace isle
