/*
 * Sends each building event twice: first to RecordedAnalytics as flat "name=value" strings, then
 * to Analytics as typed name and value pairs. The two warehouse events differ only in the event
 * name and share one helper, so their parameters cannot drift apart. Nothing is kept between calls
 * here.
 */
#include "src/buildings/dependencies/building_analytics_events.h"

#include <string>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

namespace {

// One event with its parameters as "name=value", sent to both services.
template <class... Parameters>
void LogEvent(std::string_view eventName, const Parameters&... parameters) {
  constexpr bool sendToPlatform = true;
  constexpr bool sendToMakersService = true;
  // The order is the event name, the parameters, then the two flags, and the tests read the
  // arguments by these positions. A level of 2 becomes the single argument "level=2".
  RecordedAnalytics::Record("Analytics.LogEvent", eventName, parameters..., sendToPlatform, sendToMakersService);
}

std::string Parameter(std::string_view name, std::string_view value) { return std::string(name) + "=" + std::string(value); }

void LogWarehouseEvent(std::string_view eventName, std::string_view buildingName, std::int32_t level,
                       BuildingObtainSource source) {
  LogEvent(eventName, Parameter("building_name", buildingName), Parameter("level", std::to_string(level)),
           Parameter("warehouse_source", NameOf(source)));
  // The level goes out as a 64-bit integer here, while the record above holds it as text. The
  // source passes through ToAnalyticsValue instead of NameOf, so a change to one spelling does not
  // change the other.
  Analytics::LogEvent(eventName, {{"building_name", std::string(buildingName)},
                                  {"level", std::int64_t{level}},
                                  {"warehouse_source", ToAnalyticsValue(source)}});
}

}  // namespace

void BuildingAnalyticsEvents::BuildingDemolished(std::string_view buildingName) {
  LogEvent("demolish_building", Parameter("building_name", buildingName));
  Analytics::LogEvent("demolish_building", {{"building_name", std::string(buildingName)}});
}

void BuildingAnalyticsEvents::BuildingMovedToWarehouse(std::string_view buildingName, std::int32_t level,
                                                       BuildingObtainSource source) {
  LogWarehouseEvent("building_to_warehouse", buildingName, level, source);
}

void BuildingAnalyticsEvents::BuildingMovedFromWarehouse(std::string_view buildingName, std::int32_t level,
                                                         BuildingObtainSource source) {
  LogWarehouseEvent("building_from_warehouse", buildingName, level, source);
}

}  // namespace isle
