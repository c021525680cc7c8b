/*
 * Turns the root dictionary into one settings object. The protected constructor does the work in a
 * fixed order: plain values from the section named by sectionKey, then the event's building
 * catalogue and the lookups made in it, then the parts that read from the root themselves. The
 * helpers above it throw with the full key in the message, and a throw ends construction, so
 * callers get either a complete object or none.
 */
#include "src/eventislands/properties/event_island_event_properties.h"

#include <array>
#include <string>
#include <utility>

#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Zero passes; only values below it are refused. The full key in the message names the section as
// well.
std::int32_t NonNegative(const IPropertyDictionary& section, std::string_view key) {
  const auto value = section.GetProperty<std::int32_t>(key);
  if (value < 0) throw PropertiesException("Invalid property key '" + section.GetFullKey(key) + "': must not be negative");
  return value;
}

// Notification times are date arithmetic: hours beyond a year would leave the calendar.
std::int32_t NotificationHours(const IPropertyDictionary& section, std::string_view key) {
  // The lower bound comes from NonNegative, the upper one is 24 * 366 = 8784 hours: 8784 is still
  // accepted and 8785 throws.
  const std::int32_t hours = NonNegative(section, key);
  if (hours > 24 * 366) throw PropertiesException("Invalid property key '" + section.GetFullKey(key) + "': over a year");
  return hours;
}

// The match is exact and case-sensitive, so "Cash" gives Cash while "cash" throws. A new discount
// type needs a row here and a larger array size.
ExpansionDiscountType ReadDiscountType(const IPropertyDictionary& section, std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, ExpansionDiscountType>, 4> Names{{
      {"None", ExpansionDiscountType::None},
      {"Cash", ExpansionDiscountType::Cash},
      {"Gold", ExpansionDiscountType::Gold},
      {"CashAndGold", ExpansionDiscountType::CashAndGold},
  }};
  const std::string text = section.GetProperty<std::string>(key);
  for (const auto& [name, value] : Names) {
    if (text == name) return value;
  }
  throw PropertiesException("Invalid property key '" + section.GetFullKey(key) + "': unknown discount type '" + text +
                            "'");
}

// Forwards its arguments, so a reference such as *_multipliers reaches the constructor of T as a
// reference and not as a copy.
template <class T, class... Args>
std::shared_ptr<const T> Make(Args&&... args) {
  return std::make_shared<const T>(std::forward<Args>(args)...);
}

}  // namespace

// Built on the first call and shared by all later ones, so the returned reference stays valid
// until the program shuts down. The crane and cash currencies appear twice on purpose: once in the
// list of event currencies and once by role.
const EventIslandEventProps& EventIslandEventProperties::EventProps() {
  static const EventIslandEventProps props{{CurrencyType::EventIsland_Crane, CurrencyType::EventIsland_Currency1},
                                           CurrencyType::EventIsland_Crane,
                                           CurrencyType::EventIsland_Currency1,
                                           BuildingObtainSource::EventIslandEvent,
                                           GameContext::EventIslandEvent};
  return props;
}

// _multipliers is set before the body runs because the expansion costs and gold buckets below take
// a reference to it.
EventIslandEventProperties::EventIslandEventProperties(const IPropertyDictionaryRoot& root,
                                                       const isle::BuildingPropertiesList& mainList,
                                                       const EventIslandEventProps& props,
                                                       std::string_view sectionKey, bool readCurrencyConversions)
    : _multipliers(std::make_shared<const MultiplierProperties>(MultiplierProperties::CreateEmpty())) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(sectionKey);
  // A missing id falls back to EventIsland01, and the check below covers the fallback too.
  _eventIslandId = section.GetOptionalProperty<IslandId>("eventIslandId", IslandId::EventIsland01);
  if (!IslandEnumExtensions::IsEventIsland(_eventIslandId)) {
    throw PropertiesException("Invalid property key '" + section.GetFullKey("eventIslandId") +
                              "': not an event island");
  }
  _unlockLevel = NonNegative(section, "unlockLevel");
  _baseHappiness = NonNegative(section, "baseHappiness");
  _startCurrencies = section.GetProperty<isle::Currencies>("startCurrencies");
  // An empty set of currencies passes, and so does an amount of zero.
  for (const std::string& name : _startCurrencies.Keys()) {
    if (_startCurrencies.GetValue(name) < 0) {
      throw PropertiesException("Invalid property key '" + section.GetFullKey("startCurrencies") +
                                "': must not be negative");
    }
  }
  // Must come before the start buildings and the pre-built buildings, since both dereference this
  // catalogue.
  _buildings = std::make_shared<const EventIslandBuildingPropertiesList>(root, mainList, props);
  _startBuildings = BuildingPropertyDictionaryExtensions::GetBuildingPropertiesAmountList(section, *_buildings,
                                                                                          "startBuildings");
  // Looked up in mainList, not in the event's catalogue, and kept as an address, which is why
  // mainList has to outlive this object.
  _helpPanelRewardBuilding =
      &BuildingPropertyDictionaryExtensions::GetBuildingProperties(section, mainList, "helpPanelRewardBuilding");
  _allowedExpansionSaleDiscountType = ReadDiscountType(section, "allowedExpansionSaleDiscountType");
  _notificationHoursBeforeEvent = NotificationHours(section, "notificationHoursBeforeEvent");
  _notification1HoursBeforeEventEnd = NotificationHours(section, "notification1HoursBeforeEventEnd");
  _notification2HoursBeforeEventEnd = NotificationHours(section, "notification2HoursBeforeEventEnd");

  _preBuiltBuildings = Make<std::vector<PreBuiltBuildingProperties<EventIslandBuildingProperties>>>(
      PreBuiltBuildingProperties<EventIslandBuildingProperties>::CreateAll(root, *_buildings));
  _featureFlags = Make<EventIslandFeatureFlagsProperties>(root);
  _expansionCost = Make<isle::ExpansionCostProperties>(root, *_multipliers);
  _cutTimeInHalf = Make<EventIslandCutTimeInHalfProperties>(root);
  _craneManager = Make<EventIslandCraneManagerProperties>(root);
  _videoAds = Make<EventIslandVideoAdsProperties>(root);
  _goldCostBuckets = Make<EventIslandGoldCostBucketsProperties>(root, *_multipliers);
  // Without conversions a disabled set is stored instead of a null pointer, so the getter can
  // dereference it in either case.
  _currencyConversions = readCurrencyConversions
                             ? Make<isle::CurrencyConversionsProperties>(root)
                             : Make<isle::CurrencyConversionsProperties>(
                                   isle::CurrencyConversionsProperties::CreateDisabled());
}

// Builds a new Reward on each call. The pointers are copied through iterators because a vector of
// derived pointers does not convert to a vector of base pointers, though each pointer does.
Reward EventIslandEventProperties::StartReward() const {
  return Reward(_startCurrencies, std::vector<const IBuildingProperties*>(_startBuildings.begin(), _startBuildings.end()),
                {});
}

}  // namespace isle
