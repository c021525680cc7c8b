/*
 * Creates live events that discount or boost buildings, decides which buildings each one covers,
 * and saves and compares them. An event comes either from FromJson, which turns down incomplete
 * data, or from a storage constructor, which fills gaps with defaults. A subclass adds its own
 * keys to the dictionary its base has written, and its storage constructor reads those same keys
 * back, so the two must change together. Equality follows the same chain, base first. Multipliers
 * passed as arguments are brought into range in the constructors, while stored ones are taken as
 * they were saved.
 */
#include "src/liveops/events/building_live_ops_events.h"

#include <algorithm>

#include "src/buildings/building/building.h"
#include "src/buildings/properties/i_building_properties.h"

namespace isle {

namespace {

// Parsed once, on the first call, and handed out by reference from then on.
const engine::Decimal& MinimumDiscount() {
  static const engine::Decimal minimum = engine::Decimal::Parse("0.1");
  return minimum;
}

// E is deduced from the default, so the default must have the exact enum type of the field being
// restored.
template <class E>
E StoredEnum(const StorageDictionary& storage, const char* key, E defaultValue) {
  return storage.GetEnum<E>(key, defaultValue);
}

}  // namespace

// Both ends are inclusive: 0.05 becomes 0.1, 1.3 becomes 1, and 0.4 passes through unchanged.
engine::Decimal ClampDiscountMultiplier(engine::Decimal multiplier) {
  if (multiplier < MinimumDiscount()) return MinimumDiscount();
  if (multiplier > engine::Decimal::One) return engine::Decimal::One;
  return multiplier;
}

// ---- BuildingLiveOpsEvent

BuildingLiveOpsEvent::BuildingLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                           BuildingDiscountType discountType, engine::Decimal discountMultiplier)
    : LiveOpsEvent(common, dependencies),
      _discountType(discountType),
      _discountMultiplier(ClampDiscountMultiplier(discountMultiplier)) {}

// Without a saved type the event counts as a purchase price discount, and without a saved
// multiplier it gets one, the top of the clamped range. The clamp is not run here; Serialize
// writes the value the other constructor has already clamped.
BuildingLiveOpsEvent::BuildingLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _discountType(StoredEnum(storage, ActiveDiscountTypeKey, BuildingDiscountType::PurchasePrice)),
      _discountMultiplier(storage.Get<engine::Decimal>(DiscountMultiplierKey, engine::Decimal::One)) {}

bool BuildingLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // The cast checks nothing itself. It depends on the base comparison having returned false for
  // null and for events of another class, so it must stay below that call.
  const auto& sale = static_cast<const BuildingLiveOpsEvent&>(*other);
  return _discountType == sale._discountType && _discountMultiplier == sale._discountMultiplier;
}

StorageDictionary BuildingLiveOpsEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.SetEnum(ActiveDiscountTypeKey, _discountType);
  storage.Set(DiscountMultiplierKey, _discountMultiplier);
  return storage;
}

// The out parameter is cleared first, so a caller's earlier request cannot be mistaken for one
// from this event. ClassName is virtual, so the name passed on is that of the concrete sale.
bool BuildingLiveOpsEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return NoStartAnnouncementPopup(ClassName());
}

// ---- BuildingSaleEvent

BuildingSaleEvent::BuildingSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                     BuildingDiscountType discountType, engine::Decimal discountMultiplier,
                                     BuildingCostType costType, BuildingType buildingType)
    : BuildingLiveOpsEvent(common, dependencies, discountType, discountMultiplier),
      _costType(costType),
      _buildingType(buildingType) {}

// A save lacking these keys restores as a sale of residential buildings in the cash class.
BuildingSaleEvent::BuildingSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : BuildingLiveOpsEvent(storage, dependencies),
      _costType(StoredEnum(storage, ActiveBuildingCostTypeKey, BuildingCostType::Cash)),
      _buildingType(StoredEnum(storage, ActiveBuildingTypeKey, BuildingType::Residential)) {}

std::unique_ptr<BuildingSaleEvent> BuildingSaleEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                               const LiveOpsEventDependencies& dependencies,
                                                               const LiveOpsEventCommon& common) {
  const auto costType = json.TryGetEnum<BuildingCostType>("building_cost_type");
  const auto buildingType = json.TryGetEnum<BuildingType>("building_type");
  const auto discountType = json.TryGetEnum<BuildingDiscountType>("discount_type");
  const auto multiplier = json.TryGetValue<engine::Decimal>("discount_multiplier");
  // All four fields are required; one missing or unreadable value gives null rather than a sale
  // with guessed terms. Range is not checked here: a multiplier of 5 is accepted and then clamped
  // to 1 by the constructor.
  if (!costType || !buildingType || !discountType || !multiplier) return nullptr;
  // The shared data is const, so the cancelled flag is cleared on a copy. The new event starts as
  // not cancelled whatever the caller's data said.
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<BuildingSaleEvent>(running, dependencies, *discountType, *multiplier, *costType,
                                             *buildingType);
}

bool BuildingSaleEvent::MatchCostType(BuildingCostType costType, BuildingRarity rarity) {
  // The underlying number is needed because a scoped enum has no built-in bitwise operators.
  const auto bits = static_cast<std::int32_t>(costType);
  switch (rarity) {
    case BuildingRarity::Common:
      // Cash is 0 and has no bit to test, since masking with it would always give 0. Equality is
      // therefore the only way to recognise it.
      return costType == BuildingCostType::Cash;
    case BuildingRarity::Rare:
      // Gold is 1, so a cost type of 1 gives 1 & 1 = 1 and matches, while Cash gives 0 & 1 = 0 and
      // does not.
      return (bits & static_cast<std::int32_t>(BuildingCostType::Gold)) != 0;
    default:
      return false;
  }
}

// Both conditions must hold: a rare building of another type is left out even when the sale's cost
// class is gold.
bool BuildingSaleEvent::IsRelevantForBuilding(const IBuildingProperties& buildingProperties) const {
  return buildingProperties.BuildingType() == _buildingType &&
         MatchCostType(_costType, buildingProperties.BuildingRarity());
}

bool BuildingSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!BuildingLiveOpsEvent::Equals(other)) return false;
  const auto& sale = static_cast<const BuildingSaleEvent&>(*other);
  return _costType == sale._costType && _buildingType == sale._buildingType;
}

StorageDictionary BuildingSaleEvent::Serialize() const {
  StorageDictionary storage = BuildingLiveOpsEvent::Serialize();
  storage.SetEnum(ActiveBuildingCostTypeKey, _costType);
  storage.SetEnum(ActiveBuildingTypeKey, _buildingType);
  return storage;
}

// ---- UpgradeSaleEvent

UpgradeSaleEvent::UpgradeSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                   BuildingDiscountType discountType, engine::Decimal discountMultiplier,
                                   UpgradeSaleBuildingType buildingTypes)
    : BuildingLiveOpsEvent(common, dependencies, discountType, discountMultiplier), _buildingTypes(buildingTypes) {}

// This key has the same text as the one BuildingSaleEvent uses, but here it holds rarity flags
// instead of a building type. Saved data must therefore go back to the class that wrote it.
UpgradeSaleEvent::UpgradeSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : BuildingLiveOpsEvent(storage, dependencies),
      _buildingTypes(StoredEnum(storage, ActiveBuildingTypeKey, UpgradeSaleBuildingType::Cash)) {}

std::unique_ptr<UpgradeSaleEvent> UpgradeSaleEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                             const LiveOpsEventDependencies& dependencies,
                                                             const LiveOpsEventCommon& common) {
  const auto buildingTypes = json.TryGetEnum<UpgradeSaleBuildingType>("building_type");
  const auto discountType = json.TryGetEnum<BuildingDiscountType>("discount_type");
  const auto multiplier = json.TryGetValue<engine::Decimal>("discount_multiplier");
  // As with building sales, a partial definition yields no event. The names accepted for the
  // building type are those of the flag enum, such as "CashAndLandmark".
  if (!buildingTypes || !discountType || !multiplier) return nullptr;
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<UpgradeSaleEvent>(running, dependencies, *discountType, *multiplier, *buildingTypes);
}

// Tests that every bit of the wanted type is present, not just one of them. CashAndGold (3)
// contains Gold, as 3 & 2 = 2, but Cash (1) does not contain CashAndGold, as 1 & 3 = 1 and not 3.
bool UpgradeSaleEvent::Contains(UpgradeSaleBuildingType types, UpgradeSaleBuildingType type) {
  const auto t = static_cast<std::int32_t>(type);
  // Zero needs its own case: (types & 0) == 0 holds for any types, so Invalid would otherwise seem
  // to be contained in every sale.
  if (t == 0) return static_cast<std::int32_t>(types) == 0;
  return (static_cast<std::int32_t>(types) & t) == t;
}

// Each rarity maps to a single flag, so a sale of GoldAndLandmark (6) covers rare and legendary
// buildings but not common ones, as 6 & 1 = 0. Other rarities are never covered.
bool UpgradeSaleEvent::MatchBuildingType(UpgradeSaleBuildingType types, BuildingRarity rarity) {
  switch (rarity) {
    case BuildingRarity::Legendary:
      return Contains(types, UpgradeSaleBuildingType::Landmark);
    case BuildingRarity::Rare:
      return Contains(types, UpgradeSaleBuildingType::Gold);
    case BuildingRarity::Common:
      return Contains(types, UpgradeSaleBuildingType::Cash);
    default:
      return false;
  }
}

// Only the rarity counts; unlike a building sale, the building's type is not looked at.
bool UpgradeSaleEvent::IsRelevantForBuilding(const Building& building) const {
  return MatchBuildingType(_buildingTypes, building.BuildingProperties().BuildingRarity());
}

bool UpgradeSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!BuildingLiveOpsEvent::Equals(other)) return false;
  return _buildingTypes == static_cast<const UpgradeSaleEvent&>(*other)._buildingTypes;
}

StorageDictionary UpgradeSaleEvent::Serialize() const {
  StorageDictionary storage = BuildingLiveOpsEvent::Serialize();
  storage.SetEnum(ActiveBuildingTypeKey, _buildingTypes);
  return storage;
}

// ---- ExtraXPEvent

ExtraXPEvent::ExtraXPEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                           engine::Decimal multiplier)
    : LiveOpsEvent(common, dependencies), _multiplier(std::max(multiplier, MinimumMultiplier())) {}

// A save without a multiplier falls back to the minimum of 1.1, so the restored event still gives
// a bonus.
ExtraXPEvent::ExtraXPEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _multiplier(storage.Get<engine::Decimal>(MultiplierKey, MinimumMultiplier())) {}

std::unique_ptr<ExtraXPEvent> ExtraXPEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                     const LiveOpsEventDependencies& dependencies,
                                                     const LiveOpsEventCommon& common) {
  const auto multiplier = json.TryGetValue<engine::Decimal>("multiplier");
  // The multiplier is the only field read here. A value that is present but too low does not fail:
  // 1.0 is raised to 1.1 by the constructor.
  if (!multiplier) return nullptr;
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<ExtraXPEvent>(running, dependencies, *multiplier);
}

bool ExtraXPEvent::IsRelevantForBuilding(const Building* building, const IBuildingProperties& buildingProperties,
                                         BuildingObtainSource buildingObtainSource) const {
  // With no building there is nothing placed to judge, so the answer rests on the properties and
  // on how the building would be obtained. The obtain source plays no part in the checks below.
  if (building == nullptr) return buildingProperties.CanReceiveConstructionReward(buildingObtainSource);
  if (buildingProperties.BuildingType() != BuildingType::Commercial) return false;
  // The profit list belongs to the commercial interface, so the cast is checked and properties
  // that do not implement it are simply not relevant.
  const auto* commercial = dynamic_cast<const ICommercialBuildingProperties*>(&buildingProperties);
  if (commercial == nullptr) return false;
  const std::vector<Currencies>& profits = commercial->ProfitPerLevel();
  // The empty test must come first, because front() on an empty vector is undefined. Only the
  // first entry is examined, so experience that appears at later levels alone does not count.
  return !profits.empty() && profits.front().GetValue(CurrencyType::XP) > 0;
}

bool ExtraXPEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // As in the sales, the unchecked cast leans on the base comparison above it.
  return _multiplier == static_cast<const ExtraXPEvent&>(*other)._multiplier;
}

StorageDictionary ExtraXPEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.Set(MultiplierKey, _multiplier);
  return storage;
}

bool ExtraXPEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return NoStartAnnouncementPopup("ExtraXPEvent");
}

}  // namespace isle
