/*
 * Turns the service's override document into three numbers and lays them over the queue's built-in
 * defaults. Parse reads and checks all three members before it returns, so a bad document throws
 * before ApplyOverrides can be reached and no half of it takes effect. A member that is missing or
 * null becomes 0, and that 0 then overrides the default like any other number.
 */
#include "src/adsanalytics/analytics/quenby/event_queue_handler_properties.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "src/foundations/json/json_reader.h"

namespace isle::quenby {

namespace {

using nlohmann::json;

// Whole numbers in range only, written as integers or as integral reals.
std::int32_t IntMember(const json& document, const char* name) {
  const auto found = document.find(name);
  if (found == document.end() || found->is_null()) return 0;
  if (found->is_number_integer()) {
    // An unsigned value above INT64_MAX would wrap when read as signed: 18446744073709551615 would
    // come back as -1 and pass the range check. Capped at INT64_MAX it fails that check instead.
    const std::int64_t value = found->is_number_unsigned() && found->get<std::uint64_t>() > INT64_MAX
                                   ? INT64_MAX
                                   : found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      throw std::invalid_argument(std::string("'") + name + "' is out of range");
    }
    return static_cast<std::int32_t>(value);
  }
  if (found->is_number_float()) {
    const double value = found->get<double>();
    // 7.0 passes and 1.5 fails on trunc. The range is tested before the cast, because casting a
    // double that does not fit an int32 is undefined.
    if (std::trunc(value) != value || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      throw std::invalid_argument(std::string("'") + name + "' is not a whole number in range");
    }
    return static_cast<std::int32_t>(value);
  }
  throw std::invalid_argument(std::string("'") + name + "' is not a number");
}

float FloatMember(const json& document, const char* name) {
  const auto found = document.find(name);
  if (found == document.end() || found->is_null()) return 0;
  if (!found->is_number()) throw std::invalid_argument(std::string("'") + name + "' is not a number");
  const double value = found->get<double>();
  // 1e300 is finite as a double but beyond the largest float, so it is refused before the
  // narrowing cast.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    throw std::invalid_argument(std::string("'") + name + "' is out of range");
  }
  return static_cast<float>(value);
}

}  // namespace

std::optional<PropertyOverridesData> PropertyOverridesData::Parse(std::string_view text) {
  json document;
  try {
    document = Json::ReadJson(text);
  } catch (const Json::JsonReadError& error) {
    // Rethrown so that unreadable text and a wrong member reach the caller as the same exception
    // type.
    throw std::invalid_argument(error.what());
  }
  if (document.is_null()) return std::nullopt;
  if (!document.is_object()) throw std::invalid_argument("The overrides are not a JSON object");
  PropertyOverridesData data;
  data.ChunkSize = IntMember(document, "chunkSize");
  data.MaxQueueLength = IntMember(document, "maxQueueLength");
  data.SendIntervalSeconds = FloatMember(document, "sendIntervalSeconds");
  return data;
}

EventQueueHandlerProperties::EventQueueHandlerProperties(std::string tablePrefix) : TablePrefix(std::move(tablePrefix)) {
  if (TablePrefix.empty()) throw std::invalid_argument("The value for 'tablePrefix' is null or empty.");
}

void EventQueueHandlerProperties::ApplyOverrides(const PropertyOverridesData& data) {
  // All three are set each time, so a document holding only "maxQueueLength" moves the chunk size
  // from 100 to 0, not back to its default.
  SendIntervalSeconds.ApplyOverride(data.SendIntervalSeconds);
  MaxQueueLength.ApplyOverride(data.MaxQueueLength);
  ChunkSize.ApplyOverride(data.ChunkSize);
}

}  // namespace isle::quenby
