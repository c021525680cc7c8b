// The balance data of an event-island event, read from the lines the live-operations server sends
// with it: the "eventIslandEvent" section, the event's own catalogue and building settings, its
// expansion prices and its pre-built buildings. Every value is checked here, so a malformed event is
// refused before it can build an island; an id that is not an event island's is refused too, since
// the event would otherwise lay its island over one of the player's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/eventislands/properties/event_island_building_properties_list.h"
#include "src/eventislands/properties/event_island_event_props.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/eventislands/properties/pre_built_building_properties.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/island/island_id.h"

namespace isle {

class BuildingPropertiesList;
class CurrencyConversionsProperties;
class IPropertyDictionaryRoot;
class MultiplierProperties;

class EventIslandEventProperties {
 public:
  static constexpr std::string_view SectionKey = "eventIslandEvent";

  // The values of the event-island event itself (the leaderboard island has its own).
  static const EventIslandEventProps& EventProps();

  // Throws PropertiesException for a missing required key or a bad value; mainList outlives the
  // properties.
  EventIslandEventProperties(const IPropertyDictionaryRoot& root, const BuildingPropertiesList& mainList,
                             const EventIslandEventProps& props)
      : EventIslandEventProperties(root, mainList, props, SectionKey, false) {}

  IslandId EventIslandId() const { return _eventIslandId; }
  std::int32_t UnlockLevel() const { return _unlockLevel; }
  std::int32_t BaseHappiness() const { return _baseHappiness; }
  const isle::Currencies& StartCurrencies() const { return _startCurrencies; }
  const std::vector<const EventIslandBuildingProperties*>& StartBuildings() const { return _startBuildings; }
  // The start currencies and buildings together, as they are paid.
  Reward StartReward() const;
  // Of the main town's catalogue: the final reward the event's help shows.
  const IBuildingProperties& HelpPanelRewardBuilding() const { return *_helpPanelRewardBuilding; }
  ExpansionDiscountType AllowedExpansionSaleDiscountType() const { return _allowedExpansionSaleDiscountType; }
  std::int32_t NotificationHoursBeforeEvent() const { return _notificationHoursBeforeEvent; }
  std::int32_t Notification1HoursBeforeEventEnd() const { return _notification1HoursBeforeEventEnd; }
  std::int32_t Notification2HoursBeforeEventEnd() const { return _notification2HoursBeforeEventEnd; }

  const EventIslandBuildingPropertiesList& BuildingPropertiesList() const { return *_buildings; }
  const std::vector<PreBuiltBuildingProperties<EventIslandBuildingProperties>>& PreBuiltBuildings() const {
    return *_preBuiltBuildings;
  }
  const EventIslandFeatureFlagsProperties& FeatureFlagsProperties() const { return *_featureFlags; }
  const isle::ExpansionCostProperties& ExpansionCostProperties() const { return *_expansionCost; }
  const EventIslandCutTimeInHalfProperties& CutTimeInHalfProperties() const { return *_cutTimeInHalf; }
  const EventIslandCraneManagerProperties& CraneManagerProperties() const { return *_craneManager; }
  const EventIslandVideoAdsProperties& VideoAdsProperties() const { return *_videoAds; }
  const EventIslandGoldCostBucketsProperties& GoldCostBuckets() const { return *_goldCostBuckets; }
  // Off on the event island; the leaderboard island reads its own.
  const isle::CurrencyConversionsProperties& CurrencyConversionsProperties() const { return *_currencyConversions; }

 protected:
  // For the kinds of event island that keep their values in a section of their own.
  EventIslandEventProperties(const IPropertyDictionaryRoot& root, const isle::BuildingPropertiesList& mainList,
                             const EventIslandEventProps& props, std::string_view sectionKey,
                             bool readCurrencyConversions);

 private:
  // Shared, so that the properties copy as the live event keeps them; the prices point into the
  // empty multiplier set, which therefore lives as long as they do.
  std::shared_ptr<const MultiplierProperties> _multipliers;
  IslandId _eventIslandId;
  std::int32_t _unlockLevel;
  std::int32_t _baseHappiness;
  isle::Currencies _startCurrencies;
  std::shared_ptr<const EventIslandBuildingPropertiesList> _buildings;
  std::vector<const EventIslandBuildingProperties*> _startBuildings;
  const IBuildingProperties* _helpPanelRewardBuilding = nullptr;
  ExpansionDiscountType _allowedExpansionSaleDiscountType = ExpansionDiscountType::None;
  std::int32_t _notificationHoursBeforeEvent = 0;
  std::int32_t _notification1HoursBeforeEventEnd = 0;
  std::int32_t _notification2HoursBeforeEventEnd = 0;
  std::shared_ptr<const std::vector<PreBuiltBuildingProperties<EventIslandBuildingProperties>>> _preBuiltBuildings;
  std::shared_ptr<const EventIslandFeatureFlagsProperties> _featureFlags;
  std::shared_ptr<const isle::ExpansionCostProperties> _expansionCost;
  std::shared_ptr<const EventIslandCutTimeInHalfProperties> _cutTimeInHalf;
  std::shared_ptr<const EventIslandCraneManagerProperties> _craneManager;
  std::shared_ptr<const EventIslandVideoAdsProperties> _videoAds;
  std::shared_ptr<const EventIslandGoldCostBucketsProperties> _goldCostBuckets;
  std::shared_ptr<const isle::CurrencyConversionsProperties> _currencyConversions;
};

}  // namespace isle
